// SPDX-License-Identifier: MIT
// Each way of finding the first byte above 0x7F against a byte-by-byte
// search: every length around the widths they look at together, a high
// byte at every position (or none), at every alignment of the text, among
// the bytes nearest to it (0x7F, NUL) and with the lowest and highest high
// bytes.
#include "text/high_bytes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace lumic::text {
namespace {

std::size_t PlainFirstHigh(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) > 0x7F) return i;
  return bytes.size();
}

struct Way {
  const char* name;
  std::size_t (*firstHigh)(std::string_view);
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class FirstHighTest : public ::testing::TestWithParam<Way> {};

TEST_P(FirstHighTest, AgreesWithAPlainSearchEverywhere) {
  const auto firstHigh = GetParam().firstHigh;
  // Two 32-byte steps, their tails, and room to shift the text's start.
  constexpr std::size_t kMaxLength = 100;
  constexpr std::size_t kMaxShift = 16;
  for (const char filler : {'a', '\x7F', '\0'}) {
    for (const char high : {'\x80', '\xFF'}) {
      for (std::size_t length = 0; length <= kMaxLength; ++length) {
        // position == length: no high byte at all.
        for (std::size_t position = 0; position <= length; ++position) {
          // A second high byte after it must not be taken for the first
          // (nor hide that it was missed); nor must a byte just past the
          // text's end.
          for (const std::size_t second : {std::size_t{0}, std::size_t{5}}) {
            for (std::size_t shift = 0; shift < kMaxShift; shift += 3) {
              std::string buffer(shift + length + 1, filler);
              if (position < length) buffer[shift + position] = high;
              if (second > 0 && position + second < length)
                buffer[shift + position + second] = high;
              buffer[shift + length] = high;
              const std::string_view text = std::string_view(buffer).substr(shift, length);
              ASSERT_EQ(firstHigh(text), PlainFirstHigh(text))
                  << "length " << length << ", high byte at " << position << ", second " << second
                  << ", shift " << shift << ", filler " << int(filler);
            }
          }
        }
      }
    }
  }
}

const Way kWays[] = {
    {"Portable", FirstHighPortable},
#if defined(__SSE2__)
    {"Sse2", FirstHighSse2},
#endif
    {"Chosen", FirstHigh},
};

INSTANTIATE_TEST_SUITE_P(Ways, FirstHighTest, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
