#pragma once
// Unicode facts from a library other than Lumic's own, so that the tests
// check Lumic's tables and encoder against an independent source: Qt's
// Unicode tables, or on Windows the system's.

#include <string>

namespace lumic::testsupport {

// The simple (one character) upper case of `character`; the character
// itself when it has none.
char32_t UpperCaseOf(char32_t character);

// The code points of a UTF-8 text; a malformed sequence shows as U+FFFD
// (one or more), so that it fails any comparison with the intended text.
std::u32string CodePointsOfUtf8(const std::string& utf8);

}  // namespace lumic::testsupport
