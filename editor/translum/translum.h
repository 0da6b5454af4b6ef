// SPDX-License-Identifier: MIT
#pragma once
// The editor's transcription unit, TransLum: glyph text (the key codes of
// the Tengwar font) to Latin text and back. Both routines are pure, accept
// every input of any length and never fail.

#include <string>
#include <string_view>

namespace lumic::editor {

// Reads one line of glyph text back as Latin text (upper case, long vowels
// with an apostrophe, QU and X joined again).
std::string GlyphLineToLatin(std::string_view glyphs);

// Writes one line of Latin text as glyph text: every vowel on a carrier,
// every consonant, consonant group or digit 1 to 8 as one code, a doubled
// consonant as the letter and the doubling sign, a blank for each blank or
// hyphen; every other character is dropped.
std::string LatinToGlyphLine(std::string_view latin);

// The same, appended to `out`: lumic writes each line's result straight
// into its output buffer, with no string of the line's own.
void GlyphLineToLatinInto(std::string_view glyphs, std::string& out);
void LatinToGlyphLineInto(std::string_view latin, std::string& out);

// Where a line may be cut so that a long line is transcribed in pieces: the
// length of the longest start of the text whose result, followed by the
// result of the rest, is the whole line's result however the line goes on;
// 0 when no such start is found. LatinToGlyphLine's pieces end after a
// blank; GlyphLineToLatin's after a blank glyph followed by a code that
// writes something and is not the doubling sign.
std::size_t LatinPieceEnd(std::string_view latin);
std::size_t GlyphPieceEnd(std::string_view glyphs);

}  // namespace lumic::editor
