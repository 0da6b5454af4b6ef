// SPDX-License-Identifier: MIT
#pragma once
// Unicode Tengwar: glyph text rewritten as the private-use code points of the
// Free Tengwar Font Project layout (U+E000 up), which Tengwar Telcontar,
// FreeMonoTengwar, Alcarin Tengwar and the CSUR build of GNU Unifont share.
// Such text shows as Tengwar in a web page, a chat or a word processor with
// one of those fonts, where glyph text only shows as Latin letters.
//
// The conversion is byte by byte: a vowel sign or a mark below already
// follows the letter it sits on in glyph text, and that is also where Unicode
// Tengwar wants it.

#include <string>
#include <string_view>

namespace lumic::unicode {

// `glyphs` as UTF-8. Each byte becomes exactly one character: its Tengwar
// code point when the glyph has one, a blank stays a blank, and any other
// byte (line ends included) keeps its Windows-1252 character, so nothing
// vanishes. Never fails.
std::string GlyphTextToUnicode(std::string_view glyphs);

// The same appended to `out`, with no string of its own.
void GlyphTextToUnicodeInto(std::string_view glyphs, std::string& out);

}  // namespace lumic::unicode
