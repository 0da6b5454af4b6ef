// SPDX-License-Identifier: MIT
#include "text/latin_encoding.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/line_ends.h"

namespace lumic::text {

// Both loops work on a copy of the decoder, which the compiler can keep in
// registers (stores to the member could alias the text's bytes), and pass
// ASCII between characters straight through: lumic runs them over every
// byte of its Latin input.
void Utf8Check::Feed(std::string_view piece) {
  if (!valid_) return;
  Utf8Decoder decoder = decoder_;
  bool nonAscii = false;
  for (const char c : piece) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80 && !decoder.InSequence()) continue;  // the common case, in short
    nonAscii |= b >= 0x80;
    const Utf8Decoder::Step step = decoder.Feed(b);
    if (step == Utf8Decoder::Step::kBadLead || step == Utf8Decoder::Step::kBrokenSequence) {
      valid_ = false;
      break;
    }
  }
  decoder_ = decoder;
  nonAscii_ |= nonAscii;
}

void Utf8ToWin1252::Feed(std::string_view piece, std::string& out) {
  Utf8Decoder decoder = decoder_;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const auto b = static_cast<unsigned char>(piece[i]);
    if (b < 0x80 && !decoder.InSequence()) {  // the common case, in short
      out.push_back(piece[i]);
      continue;
    }
    switch (decoder.Feed(b)) {
      case Utf8Decoder::Step::kCodePoint: break;
      case Utf8Decoder::Step::kMore:
      case Utf8Decoder::Step::kBadLead: continue;
      case Utf8Decoder::Step::kBrokenSequence: --i; continue;  // the byte begins the next one
    }
    const char32_t code = decoder.CodePoint();
    if (code < 0x80)
      out.push_back(static_cast<char>(code));
    else if (IsUnicodeLineEnd(code))
      out.push_back('\n');
    else if (const auto byte = UnicodeToWin1252(code))
      out.push_back(static_cast<char>(*byte));
  }
  decoder_ = decoder;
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
