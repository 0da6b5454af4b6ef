// SPDX-License-Identifier: MIT
#include "testsupport/unicode_oracle.h"

#include <windows.h>

namespace lumic::testsupport {

namespace {

// Answers from the Windows API, which works in UTF-16: UTF-8 is first converted by the system,
// then surrogate pairs are joined here into single code points.
std::u32string FromUtf16(const std::wstring& utf16) {
  std::u32string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const auto unit = static_cast<char32_t>(utf16[i]);
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < utf16.size()) {
      const auto low = static_cast<char32_t>(utf16[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        out += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        ++i;
        continue;
      }
    }
    // A surrogate without its partner is kept as its own value.
    out += unit;
  }
  return out;
}

}  // namespace

char32_t UpperCaseOf(char32_t character) {
  if (character > 0xFFFF) return character;  // the tests ask about one code page's characters
  wchar_t in = static_cast<wchar_t>(character), out = in;
  // The call returns the number of units written, 0 on failure; the character then stays as it
  // was.
  if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &in, 1, &out, 1, nullptr, nullptr, 0) !=
      1)
    return character;
  return static_cast<char32_t>(out);
}

std::u32string CodePointsOfUtf8(const std::string& utf8) {
  // MultiByteToWideChar treats a length of 0 as an error.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // Without MB_ERR_INVALID_CHARS a malformed sequence becomes U+FFFD.
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  // The first call only measured; the second fills exactly that many units.
  std::wstring utf16(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), count);
  return FromUtf16(utf16);
}

}  // namespace lumic::testsupport
