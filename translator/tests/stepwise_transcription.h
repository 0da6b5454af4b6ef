// SPDX-License-Identifier: MIT
#pragma once
// The stages of TranscribeLine one by one, each over a whole string: the
// reference that the tests and the fuzzer hold TranscribeLine to, as
// CleanUpGlyphLine(ChooseRVariant(ScanWorkingLine(NumbersToDuodecimal(
// RewriteLetters(line))))). TranscribeLine itself runs none of them.

#include <string>
#include <string_view>

namespace lumic::translator {

// The upper-cased line after the letter rewrites, before the numbers are
// rewritten.
std::string RewriteLetters(std::string_view latin);

// A working line to its raw glyph line, scanned through the window that
// TranscribeLine scans its working line through.
std::string ScanWorkingLine(std::string_view working);

}  // namespace lumic::translator
