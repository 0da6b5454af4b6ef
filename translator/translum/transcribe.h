// SPDX-License-Identifier: MIT
#pragma once
// The translator's transcription of one line of Latin text into glyph text.

#include <string>
#include <string_view>

namespace lumic::translator {

// Upper-cases the line, rewrites X, KH, QU, Q, W and C, writes numbers in
// base 12, scans the working line against the rule tables into a raw glyph
// line and finishes it with ChooseRVariant and CleanUpGlyphLine.
// Throws ConversionError for a number over 2,147,483,647.
std::string TranscribeLine(std::string_view latin);

// The first stage alone: the upper-cased line after the letter rewrites,
// before the numbers are rewritten.
std::string RewriteLetters(std::string_view latin);

// The scan alone: a working line to its raw glyph line.
std::string ScanWorkingLine(std::string_view working);

}  // namespace lumic::translator
