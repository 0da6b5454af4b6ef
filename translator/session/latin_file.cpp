// SPDX-License-Identifier: MIT
#include "translator/session/latin_file.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/line_ends.h"
#include "text/textfile.h"
#include "text/utf8.h"

namespace lumic::translator {

namespace {

// The last character of valid UTF-8 `text`; 0 when it is empty.
char32_t LastCharacter(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return 0;
  --start;
  text::Utf8Decoder decoder;
  char32_t last = 0;
  for (std::size_t i = start; i < text.size(); ++i)
    if (decoder.Feed(static_cast<unsigned char>(text[i])) == text::Utf8Decoder::Step::kCodePoint)
      last = decoder.CodePoint();
  return last;
}

// Calls `take` with every character of the UTF-8 `text`; malformed bytes
// are left out.
template <typename Take>
void ForEachCharacter(std::string_view text, Take take) {
  text::Utf8Decoder decoder;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (decoder.Feed(static_cast<unsigned char>(text[i]))) {
      case text::Utf8Decoder::Step::kCodePoint: take(decoder.CodePoint()); break;
      case text::Utf8Decoder::Step::kBrokenSequence: --i; break;  // the byte begins anew
      default: break;
    }
  }
}

// Appends Windows-1252 `bytes` to `out` as UTF-8; ASCII bytes are their
// own UTF-8 and go over as they are.
void AppendWin1252AsUtf8(std::string& out, std::string_view bytes) {
  const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
  for (auto at = bytes.begin(); at != bytes.end();) {
    // A run of ASCII in one append: most Latin text is nothing else.
    const auto runEnd = std::find_if_not(at, bytes.end(), isAscii);
    out.append(at, runEnd);
    if (runEnd == bytes.end()) break;
    text::AppendUtf8(out, text::Win1252ToUnicode(static_cast<unsigned char>(*runEnd)));
    at = runEnd + 1;
  }
}

}  // namespace

std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendWin1252AsUtf8(out, bytes);
  return out;
}

std::string Utf8ToWin1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  text::Utf8ToWin1252().Feed(utf8, out);
  return out;
}

bool FitsWin1252(std::string_view text) {
  bool fits = true;
  ForEachCharacter(text, [&](char32_t c) {
    if (!text::UnicodeToWin1252(c)) fits = false;
  });
  return fits;
}

LatinText DecodeLatinFile(std::string_view content) {
  if (const auto nul = content.find('\0'); nul != std::string_view::npos)
    content = content.substr(0, nul);
  LatinText latin;
  latin.encoding = text::DetectLatinEncoding(content);
  bool first = true;
  bool lastEmpty = false;
  bool lastEndsInBreak = false;
  latin.text.reserve(content.size());
  text::ForEachTextLine(content, [&](std::string_view line) {
    if (!first) latin.text.push_back('\n');
    first = false;
    const std::size_t start = latin.text.size();
    if (latin.encoding == text::LatinEncoding::Utf8)
      latin.text.append(line);
    else
      AppendWin1252AsUtf8(latin.text, line);
    const std::string_view decoded = std::string_view(latin.text).substr(start);
    lastEmpty = decoded.empty();
    // A line ends at a line or paragraph separator or a NEL too: a line
    // that ends in one and then at a line end is followed by an empty line.
    lastEndsInBreak = !decoded.empty() && text::IsUnicodeLineEnd(LastCharacter(decoded));
  });
  if (lastEndsInBreak && (content.back() == '\r' || content.back() == '\n')) lastEmpty = true;
  // A final line break starts no line, so an empty last line needs one more
  // break after it to stay a line.
  if (lastEmpty) latin.text.push_back('\n');
  return latin;
}

text::LatinEncoding SaveEncoding(std::string_view text, text::LatinEncoding cameIn) {
  if (cameIn == text::LatinEncoding::Windows1252 && FitsWin1252(text))
    return text::LatinEncoding::Windows1252;
  return text::LatinEncoding::Utf8;
}

std::string EncodeLatinFile(std::string_view text, text::LatinEncoding cameIn) {
  std::string withCrLf;
  withCrLf.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') withCrLf.push_back('\r');
    withCrLf.push_back(c);
  }
  if (SaveEncoding(text, cameIn) == text::LatinEncoding::Windows1252)
    return Utf8ToWin1252(withCrLf);
  return withCrLf;
}

}  // namespace lumic::translator
