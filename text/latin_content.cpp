// SPDX-License-Identifier: MIT
#include "text/latin_content.h"

namespace lumic::text {

namespace {

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Follows the text-file line rule (a line ends at CR LF, CR or LF) to
// number the line of each byte that goes by.
class LineCounter {
 public:
  void see(char ch) {
    if (ch == '\n' && lastWasCr_) {
      lastWasCr_ = false;
      return;
    }
    lastWasCr_ = ch == '\r';
    if (ch == '\r' || ch == '\n') ++line_;
  }
  std::size_t line() const { return line_; }

 private:
  std::size_t line_ = 1;
  bool lastWasCr_ = false;
};

// The UTF-16 text after its byte-order mark as UTF-8; NUL characters are
// left out and counted, an unpaired surrogate becomes U+FFFD.
void FromUtf16(std::string_view content, bool bigEndian, ReadableLatin& result) {
  std::string& out = result.bytes;
  out.reserve(content.size() / 2 * 3);
  LineCounter lines;
  const auto unit = [&](std::size_t at) -> char16_t {
    const auto first = static_cast<unsigned char>(content[at]);
    const auto second = static_cast<unsigned char>(content[at + 1]);
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  for (std::size_t at = 0; at + 1 < content.size(); at += 2) {
    char32_t code = unit(at);
    if (code >= 0xD800 && code <= 0xDBFF && at + 3 < content.size() && unit(at + 2) >= 0xDC00 &&
        unit(at + 2) <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    if (code == 0) {
      if (result.nulBytes++ == 0) result.firstNulLine = lines.line();
      continue;
    }
    if (code < 0x80) lines.see(static_cast<char>(code));
    AppendUtf8(code, out);
  }
}

}  // namespace

ReadableLatin MakeLatinReadable(std::string_view content) {
  ReadableLatin result;
  // UTF-16 comes in pairs of bytes: a Windows-1252 file that merely starts
  // with "ÿþ" (the letters ÿþ) is rarely of even length as well.
  if (content.size() >= 2 && content.size() % 2 == 0) {
    const auto b0 = static_cast<unsigned char>(content[0]);
    const auto b1 = static_cast<unsigned char>(content[1]);
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
      result.fromUtf16 = true;
      FromUtf16(content.substr(2), b0 == 0xFE, result);
      return result;
    }
  }
  std::size_t nul = content.find('\0');
  if (nul == std::string_view::npos) {
    result.bytes.assign(content);
    return result;
  }
  LineCounter lines;
  for (const char ch : content.substr(0, nul)) lines.see(ch);
  result.firstNulLine = lines.line();
  result.bytes.reserve(content.size());
  std::size_t start = 0;
  while (nul != std::string_view::npos) {
    result.bytes.append(content.substr(start, nul - start));
    ++result.nulBytes;
    start = nul + 1;
    nul = content.find('\0', start);
  }
  result.bytes.append(content.substr(start));
  return result;
}

}  // namespace lumic::text
