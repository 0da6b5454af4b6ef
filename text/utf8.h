// SPDX-License-Identifier: MIT
#pragma once
// The one UTF-8 decoder of the programs and the tool, and the one encoder.
// The decoder takes a byte at a time, so that a sequence may be split
// between the pieces of a stream, and it is inline because lumic runs it
// over every byte of a Latin input.
//
// Valid UTF-8 is the Unicode standard's: a lead byte C2-DF, E0-EF or F0-F4
// with one, two or three continuation bytes 80-BF, where the second byte's
// range is narrower after E0 (no overlong form below U+0800), ED (no
// surrogates), F0 (no overlong form below U+10000) and F4 (nothing above
// U+10FFFF). Every other lead byte (80-C1, F5-FF) begins nothing.

#include <array>
#include <cstdint>
#include <string>

namespace lumic::text {

class Utf8Decoder {
 public:
  enum class Step : std::uint8_t {
    kCodePoint,  // a character is complete: CodePoint() holds it
    kMore,       // the byte began or continued a sequence still open
    kBadLead,    // the byte can begin no character; it is consumed
    // The byte cannot continue the open sequence, which is malformed and
    // dropped; the byte itself is not consumed and may begin the next
    // character (the "maximal subpart" rule: feed it again).
    kBrokenSequence,
  };

  Step Feed(unsigned char b) {
    if (pending_ == 0) {
      if (b < 0x80) {
        code_ = b;
        return Step::kCodePoint;
      }
      return Lead(b);
    }
    const bool continues = b >= low_ && b <= high_;
    low_ = 0x80;
    high_ = 0xBF;
    if (!continues) {
      pending_ = 0;
      return Step::kBrokenSequence;
    }
    code_ = (code_ << 6) | (b & 0x3Fu);
    return --pending_ == 0 ? Step::kCodePoint : Step::kMore;
  }

  // The character that the last kCodePoint completed.
  char32_t CodePoint() const { return code_; }
  // Whether a sequence is open: begun, not yet complete.
  bool InSequence() const { return pending_ > 0; }

 private:
  Step Lead(unsigned char b) {
    // The length of the sequence and the range its second byte must lie in.
    if (b >= 0xC2 && b <= 0xDF) {
      pending_ = 1;
      code_ = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending_ = 2;
      code_ = b & 0x0Fu;
      if (b == 0xE0) low_ = 0xA0;
      if (b == 0xED) high_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending_ = 3;
      code_ = b & 0x07u;
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;
    } else {
      return Step::kBadLead;
    }
    return Step::kMore;
  }

  char32_t code_ = 0;
  int pending_ = 0;           // continuation bytes still due
  unsigned char low_ = 0x80;  // the range the next continuation byte must lie in
  unsigned char high_ = 0xBF;
};

// A character's UTF-8 bytes: `bytes[0, size)`. constexpr, so that tables of
// them are built at compile time.
struct Utf8Bytes {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
};

// The UTF-8 form of `c`, a Unicode scalar value (no surrogate, at most
// U+10FFFF).
constexpr Utf8Bytes EncodeUtf8(char32_t c) {
  const auto byte = [](char32_t value) {
    return static_cast<char>(static_cast<unsigned char>(value));
  };
  if (c < 0x80) return {{byte(c)}, 1};
  if (c < 0x800) return {{byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))}, 2};
  if (c < 0x10000)
    return {{byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))}, 3};
  return {{byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
           byte(0x80 | (c & 0x3F))},
          4};
}

inline void AppendUtf8(std::string& out, char32_t c) {
  const Utf8Bytes encoded = EncodeUtf8(c);
  out.append(encoded.bytes.data(), encoded.size);
}

}  // namespace lumic::text
