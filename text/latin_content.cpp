// SPDX-License-Identifier: MIT
#include "text/latin_content.h"

#include <utility>

#include "text/utf8.h"

namespace lumic::text {

namespace {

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

struct Utf16Nuls {
  ReadableLatin& result;
  const std::string& out;
};

// The UTF-16 text after its byte-order mark as UTF-8, with the line of its
// first NUL character found from the text before it.
void FromUtf16(std::string_view content, bool bigEndian, ReadableLatin& result) {
  result.bytes.reserve(content.size() / 2 * 3);
  Utf16Nuls nuls{result, result.bytes};
  Utf16ToUtf8 converter(
      bigEndian,
      [](void* context) {
        auto& n = *static_cast<Utf16Nuls*>(context);
        if (n.result.nulBytes++ > 0) return;
        LineCounter lines;
        for (const char ch : n.out) lines.see(ch);
        n.result.firstNulLine = lines.line();
      },
      &nuls);
  converter.Feed(content, result.bytes);
  converter.Finish(result.bytes);
}

}  // namespace

bool IsUtf16WithMark(std::string_view content) {
  // UTF-16 comes in pairs of bytes: a Windows-1252 file that merely starts
  // with "ÿþ" (the letters ÿþ) is rarely of even length as well.
  return content.size() >= 2 && content.size() % 2 == 0 &&
         (content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF"));
}

void Utf16ToUtf8::Feed(std::string_view bytes, std::string& out) {
  std::size_t at = 0;
  if (oddByte_ >= 0 && !bytes.empty()) {
    const auto first = static_cast<unsigned char>(oddByte_);
    const auto second = static_cast<unsigned char>(bytes[0]);
    oddByte_ = -1;
    at = 1;
    Unit(static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first), out);
  }
  for (; at + 1 < bytes.size(); at += 2) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    Unit(static_cast<char16_t>(bigEndian_ ? (first << 8) | second : (second << 8) | first), out);
  }
  if (at < bytes.size()) oddByte_ = static_cast<unsigned char>(bytes[at]);
}

void Utf16ToUtf8::Unit(char16_t unit, std::string& out) {
  char32_t code = unit;
  if (highSurrogate_ != 0) {
    const char16_t high = std::exchange(highSurrogate_, 0);
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
      return;
    }
    AppendUtf8(out, 0xFFFD);
  }
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    highSurrogate_ = unit;
    return;
  }
  if (unit >= 0xDC00 && unit <= 0xDFFF) code = 0xFFFD;
  if (code == 0) {
    if (onNul_ != nullptr) onNul_(context_);
    return;
  }
  AppendUtf8(out, code);
}

void Utf16ToUtf8::Finish(std::string& out) {
  if (std::exchange(highSurrogate_, 0) != 0) AppendUtf8(out, 0xFFFD);
  oddByte_ = -1;
}

ReadableLatin MakeLatinReadable(std::string_view content) {
  ReadableLatin result;
  if (IsUtf16WithMark(content)) {
    result.fromUtf16 = true;
    FromUtf16(content.substr(2), content[0] == '\xFE', result);
    return result;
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
