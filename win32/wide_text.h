// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 (the programs' own texts and paths) <-> UTF-16 (the Win32 API's
// wide-character calls). Ill-formed input becomes U+FFFD rather than being
// dropped, so a bad name shows as such instead of vanishing.

#include <string>
#include <string_view>

namespace lumic::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// `text` with '\n' between lines made CR LF, as Windows programs give text
// to the clipboard.
std::wstring WithCrLf(std::wstring_view text);

}  // namespace lumic::win32
