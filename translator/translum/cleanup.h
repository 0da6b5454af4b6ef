// SPDX-License-Identifier: MIT
#pragma once
// Clean-up of a raw glyph line: the R variant, short vowels moved onto the
// letter before them, and the letter of Y dropped after consonants.

#include <string>
#include <string_view>

namespace lumic::translator {

// `7` stays `7` only directly before a carrier (short or long); elsewhere it
// becomes `6`. Same length as the input.
std::string ChooseRVariant(std::string_view glyphs);

// 1..5 for the carrier forms C, V, B, N, M (A, E, I, O, U); 0 otherwise.
int TehtaIndex(char code);

// Three passes, each over the previous one's result:
//  1. a short carrier after a letter (not after a blank or a vowel sign, and
//     not two places behind another short carrier) is deleted;
//  2. a vowel sign not standing on a carrier takes its letter form;
//  3. `h` (the letter of Y) is deleted after anything but a blank or a vowel
//     sign.
// A pass does not test the character that moves into the place of one it
// has just deleted. The result is never longer than the input.
std::string CleanUpGlyphLine(std::string_view glyphs);

}  // namespace lumic::translator
