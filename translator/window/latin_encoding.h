// SPDX-License-Identifier: MIT
#pragma once
// Which encoding a Latin text file is in. Latin files are either UTF-8 or
// the 8-bit Windows-1252 text files of older tools; the bytes decide.

#include <string_view>

namespace lumic::translator {

enum class LatinEncoding { Windows1252, Utf8 };

// True when `bytes` is well-formed UTF-8: no stray continuation bytes, no
// truncated or overlong sequences, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// UTF-8 when `content` is valid UTF-8 and holds at least one byte above
// 0x7F; otherwise (plain ASCII included) Windows-1252.
LatinEncoding DetectLatinEncoding(std::string_view content);

}  // namespace lumic::translator
