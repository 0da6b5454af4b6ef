// SPDX-License-Identifier: MIT
#pragma once
// Accented vowels as Quenya is printed ("Namárië", "Lóriendessë", "Ñoldor"),
// folded into the input convention both transcribers read: a long vowel is
// the vowel followed by an apostrophe.
//
//   á é í ó ú and â ê î ô û (either case)   the vowel and an apostrophe
//   ä ë ï ö ü (either case)                 the plain vowel
//   ñ, Ñ                                    "ng", "NG"
//
// Every other byte stays as it is. Windows-1252 bytes in and out: the
// windows and lumic fold the Latin text after it has become Windows-1252
// and before it reaches a transcriber.

#include <string>
#include <string_view>

namespace lumic::text {

std::string FoldAccents(std::string_view latin);

// Whether `latin` holds a letter FoldAccents would change: with the option
// off, such a letter has no rule in either transcriber and is dropped, which
// the windows point out.
bool HasFoldableAccents(std::string_view latin);

}  // namespace lumic::text
