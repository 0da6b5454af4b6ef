// SPDX-License-Identifier: MIT
// The UTF-8 decoder against a plain reference, over every sequence of one
// to four bytes where the bytes after the first are taken by class: every
// lead byte, and after it the ends of every range a continuation byte's
// validity turns on. So every overlong, surrogate and out-of-range form of
// every length is met, along with every stray and truncated one. The
// encoder against the same reference over every scalar value. And the
// byte-order mark, which counts only at the very start.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/byte_order_mark.h"
#include "text/latin_encoding.h"

namespace lumic::text {
namespace {

// A text decoded: each character, or nothing for each malformed part.
using Decoded = std::vector<std::optional<char32_t>>;

// --- The reference: the standard's definition, by arithmetic ----------------

// How many bytes a sequence with this lead byte has by its high bits, or 0.
int LengthByBits(unsigned char lead) {
  if ((lead & 0x80) == 0x00) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Whether the `count` bytes at `p` begin some valid encoding of a character:
// the bits they fix leave a value of the right size for the length that is
// no surrogate and no more than U+10FFFF.
bool CanBeCompleted(const unsigned char* p, int count) {
  const int length = LengthByBits(p[0]);
  if (length < 2) return false;
  std::uint32_t low = p[0] & (0x7Fu >> length);
  for (int i = 1; i < count; ++i) {
    if ((p[i] & 0xC0) != 0x80) return false;
    low = (low << 6) | (p[i] & 0x3Fu);
  }
  std::uint32_t high = low;
  for (int i = count; i < length; ++i) {
    low <<= 6;
    high = (high << 6) | 0x3Fu;
  }
  constexpr std::array<std::uint32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  const std::uint32_t from = std::max(low, kSmallest[static_cast<std::size_t>(length)]);
  const std::uint32_t to = std::min<std::uint32_t>(high, 0x10FFFF);
  if (from > to) return false;
  return !(from >= 0xD800 && to <= 0xDFFF);  // nothing but surrogates
}

// Decodes by the definition: a character wherever a whole valid sequence
// stands, else one malformed part of the longest beginning that could still
// have been completed (at least the one byte).
Decoded Reference(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto size = static_cast<int>(text.size());
  Decoded out;
  int i = 0;
  while (i < size) {
    const int length = LengthByBits(p[i]);
    if (length == 1) {
      out.emplace_back(p[i++]);
      continue;
    }
    if (length == 0) {  // a continuation byte, or a lead byte beyond four
      out.emplace_back(std::nullopt);
      ++i;
      continue;
    }
    int taken = 0;
    while (taken < length && i + taken < size && CanBeCompleted(p + i, taken + 1)) ++taken;
    if (taken == length) {
      char32_t value = p[i] & (0x7Fu >> length);
      for (int k = 1; k < length; ++k) value = (value << 6) | (p[i + k] & 0x3Fu);
      out.emplace_back(value);
    } else {
      out.emplace_back(std::nullopt);
    }
    i += std::max(taken, 1);
  }
  return out;
}

// --- The decoder, fed byte by byte -------------------------------------------

Decoded Decode(const std::string& text) {
  Decoded out;
  Utf8Decoder decoder;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (decoder.Feed(static_cast<unsigned char>(text[i]))) {
      case Utf8Decoder::Step::kCodePoint: out.emplace_back(decoder.CodePoint()); break;
      case Utf8Decoder::Step::kMore: break;
      case Utf8Decoder::Step::kBadLead: out.emplace_back(std::nullopt); break;
      case Utf8Decoder::Step::kBrokenSequence:
        out.emplace_back(std::nullopt);
        --i;  // the byte begins the next character
        break;
    }
  }
  if (decoder.InSequence()) out.emplace_back(std::nullopt);
  return out;
}

std::string Hex(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

// The bytes after a lead byte by class: both ends of ASCII, of the
// continuation ranges that E0, ED, F0 and F4 narrow (80-8F, 90-9F, A0-BF),
// and of the bytes that are no continuation at all, and lead bytes that
// may begin a character after a broken one.
constexpr std::array<unsigned char, 14> kFollowers = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F,
                                                      0xA0, 0xBF, 0xC0, 0xC2, 0xE1, 0xF4, 0xFF};

// Every sequence of `length` bytes: each lead byte, then followers by class.
std::vector<std::string> Sequences(int length) {
  std::vector<std::string> all;
  for (int lead = 0; lead < 256; ++lead) all.emplace_back(1, static_cast<char>(lead));
  for (int n = 1; n < length; ++n) {
    std::vector<std::string> longer;
    for (const std::string& s : all)
      for (const unsigned char b : kFollowers) longer.push_back(s + static_cast<char>(b));
    all = std::move(longer);
  }
  return all;
}

class Utf8DecoderTest : public ::testing::TestWithParam<int> {};

TEST_P(Utf8DecoderTest, AgreesWithTheDefinitionOnEverySequence) {
  int failures = 0;
  std::size_t valid = 0;
  for (const std::string& bytes : Sequences(GetParam())) {
    const Decoded expected = Reference(bytes);
    const bool wellFormed =
        std::all_of(expected.begin(), expected.end(), [](const auto& c) { return c.has_value(); });
    valid += wellFormed;
    if (Decode(bytes) != expected || IsValidUtf8(bytes) != wellFormed) {
      ADD_FAILURE() << "bytes " << Hex(bytes);
      if (++failures == 10) return;
    }
  }
  EXPECT_GT(valid, 0u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, Utf8DecoderTest, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "_bytes"; });

// Every pair of bytes, not by class: all 65,536.
TEST(Utf8DecoderPairsTest, AgreesWithTheDefinitionOnEveryPairOfBytes) {
  int failures = 0;
  for (int first = 0; first < 256; ++first)
    for (int second = 0; second < 256; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      if (Decode(bytes) != Reference(bytes)) {
        ADD_FAILURE() << "bytes " << Hex(bytes);
        if (++failures == 10) return;
      }
    }
}

// The reference itself, on the forms the decoder must refuse.
TEST(Utf8ReferenceTest, RefusesOverlongSurrogateAndOutOfRangeForms) {
  for (const char* bytes : {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF",
                            "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xED\xBF\xBF",
                            "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF"}) {
    SCOPED_TRACE(Hex(bytes));
    EXPECT_FALSE(IsValidUtf8(bytes));
    const Decoded decoded = Reference(bytes);
    EXPECT_TRUE(
        std::none_of(decoded.begin(), decoded.end(), [](const auto& c) { return c.has_value(); }));
  }
  EXPECT_EQ(Reference("\xF4\x8F\xBF\xBF"), Decoded{U'\U0010FFFF'});
  EXPECT_EQ(Reference("\xEE\x80\x80"), Decoded{U'\uE000'});
}

// --- The encoder ---------------------------------------------------------------

// Every scalar value is encoded as the shortest form, which the reference
// reads back as that one character, in as many bytes as the standard gives
// its range.
TEST(Utf8EncoderTest, EveryScalarValueReadsBackInItsLength) {
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    AppendUtf8(bytes, c);
    const std::size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (bytes.size() != length || Reference(bytes) != Decoded{c}) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": " << Hex(bytes);
      if (++failures == 10) return;
    }
  }
}

// --- The byte-order mark -----------------------------------------------------

struct MarkCase {
  const char* name;
  std::string text;
  std::size_t length;
};

class ByteOrderMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarkTest, CountsOnlyAtTheVeryStart) {
  EXPECT_EQ(ByteOrderMarkLength(GetParam().text), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ByteOrderMarkTest,
    ::testing::Values(MarkCase{"alone", "\xEF\xBB\xBF", 3},
                      MarkCase{"before_text",
                               "\xEF\xBB\xBF"
                               "a",
                               3},
                      MarkCase{"only_the_first_of_two", "\xEF\xBB\xBF\xEF\xBB\xBF", 3},
                      MarkCase{"empty", "", 0}, MarkCase{"after_a_byte", "a\xEF\xBB\xBF", 0},
                      MarkCase{"after_a_blank", " \xEF\xBB\xBF", 0},
                      MarkCase{"cut_short", "\xEF\xBB", 0},
                      MarkCase{"utf16",
                               "\xFF\xFE"
                               "a",
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
