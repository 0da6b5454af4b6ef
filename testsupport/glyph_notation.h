// SPDX-License-Identifier: MIT
#pragma once
// Glyph lines in tests are written as codes separated by blanks, the way a
// reader lists them: a printable code as its character, anything else in
// hexadecimal ("0x60" for the short carrier, "0x20" for a blank, "0xCD").
// Glyphs("5 0x60 C") is the three bytes '5', 0x60, 'C'.

#include <string>
#include <string_view>

namespace lumic::testsupport {

std::string Glyphs(std::string_view notation);

// The reverse, for readable failure messages: Glyphs(Notation(g)) == g.
std::string Notation(std::string_view glyphs);

}  // namespace lumic::testsupport
