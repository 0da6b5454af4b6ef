// SPDX-License-Identifier: MIT
#include "text/latin_encoding.h"

#include <algorithm>

#include "text/cp1252.h"

namespace lumic::text {

void Utf8Check::Feed(std::string_view piece) {
  for (const char c : piece) {
    if (!valid_) return;
    const auto b = static_cast<unsigned char>(c);
    if (pending_ > 0) {
      if (b < low_ || b > high_) {
        valid_ = false;
        return;
      }
      low_ = 0x80;
      high_ = 0xBF;
      --pending_;
      continue;
    }
    if (b < 0x80) continue;
    nonAscii_ = true;
    // The length of the sequence and the range its second byte must lie in,
    // which rules out overlong forms, surrogates and values over U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
      pending_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending_ = 2;
      if (b == 0xE0) low_ = 0xA0;
      if (b == 0xED) high_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending_ = 3;
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;
    } else {
      valid_ = false;
    }
  }
}

void Utf8ToWin1252::Feed(std::string_view piece, std::string& out) {
  for (const char c : piece) {
    const auto b = static_cast<unsigned char>(c);
    if (pending_ > 0) {
      code_ = (code_ << 6) | (b & 0x3Fu);
      if (--pending_ > 0) continue;
    } else if (b < 0x80) {
      out.push_back(c);
      continue;
    } else if (b >= 0xF0) {
      code_ = b & 0x07u;
      pending_ = 3;
      continue;
    } else if (b >= 0xE0) {
      code_ = b & 0x0Fu;
      pending_ = 2;
      continue;
    } else {
      code_ = b & 0x1Fu;
      pending_ = 1;
      continue;
    }
    if (code_ == 0x2028 || code_ == 0x2029 || code_ == 0x85)
      out.push_back('\n');
    else if (const auto byte = UnicodeToWin1252(code_))
      out.push_back(static_cast<char>(*byte));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  Utf8Check check;
  check.Feed(bytes);
  return check.ValidAtEnd();
}

LatinEncoding DetectLatinEncoding(std::string_view content) {
  Utf8Check check;
  check.Feed(content);
  return check.SawNonAscii() && check.ValidAtEnd() ? LatinEncoding::Utf8
                                                   : LatinEncoding::Windows1252;
}

std::string LatinFileToWin1252(std::string_view content) {
  if (const auto nul = content.find('\0'); nul != std::string_view::npos)
    content = content.substr(0, nul);
  if (DetectLatinEncoding(content) == LatinEncoding::Windows1252) return std::string(content);
  std::string out;
  out.reserve(content.size());
  Utf8ToWin1252 decoder;
  decoder.Feed(content, out);
  return out;
}

}  // namespace lumic::text
