// SPDX-License-Identifier: MIT
// The letter rewrites' sixteen-byte runs: every byte at every place of a
// block ends the run or is rewritten as the plain rule says, and the SSE2
// way agrees with the byte-by-byte one on random blocks.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "text/plain_letters.h"

namespace lumic::text {
namespace {

// A block of plain letters with `c` at `at`.
std::array<char, kPlainLetterBlock> BlockWith(char c, std::size_t at) {
  std::array<char, kPlainLetterBlock> block{};
  // Has no k, q, x or digit, so only the byte put at `at` can end the run. It must not be longer
  // than the block, since std::copy checks no bounds.
  constexpr std::string_view kFiller = "abwdefghijlmnopr";
  std::copy(kFiller.begin(), kFiller.end(), block.begin());
  block[at] = c;
  return block;
}

// Takes the implementation as a pointer, so the portable and SSE2 ways meet the same expectations.
// With kDigits, digits end the run too.
template <bool kDigits>
void ExpectEveryByteAtEveryPlace(std::size_t (*plainLetters)(const char*, char*)) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Bytes from 0x80 up fail this whether char is signed (they are negative) or unsigned (they
    // are above '~').
    const bool plain = c >= ' ' && c <= '~' &&
                       std::string_view("KkXxQq").find(c) == std::string_view::npos &&
                       !(kDigits && c >= '0' && c <= '9');
    for (std::size_t at = 0; at < kPlainLetterBlock; ++at) {
      const auto block = BlockWith(c, at);
      std::array<char, kPlainLetterBlock> out{};
      const std::size_t n = plainLetters(block.data(), out.data());
      // The result is the length of the run before the stopping byte: a 'k' at 5 gives 5, at 0
      // gives 0.
      ASSERT_EQ(n, plain ? kPlainLetterBlock : at) << "byte " << b << " at " << at;
      // Only the first n bytes of the output count; what is written after them is left unchecked.
      for (std::size_t k = 0; k < n; ++k) {
        const char upper =
            block[k] >= 'a' && block[k] <= 'z' ? static_cast<char>(block[k] - 32) : block[k];
        // Applied after upper-casing, so both cases are covered: 'w' and 'W' give 'V', 'c' and 'C'
        // give 'K'.
        const char expected = upper == 'W' ? 'V' : upper == 'C' ? 'K' : upper;
        ASSERT_EQ(out[k], expected) << "byte " << b << " at " << at << ", place " << k;
      }
    }
  }
}

TEST(PlainLettersTest, PortableRewritesOrStopsAtEveryByteInEveryPlace) {
  ExpectEveryByteAtEveryPlace<false>(PlainLettersPortable<false>);
  ExpectEveryByteAtEveryPlace<true>(PlainLettersPortable<true>);
}

#if defined(__SSE2__)
TEST(PlainLettersTest, Sse2RewritesOrStopsAtEveryByteInEveryPlace) {
  ExpectEveryByteAtEveryPlace<false>(PlainLettersSse2<false>);
  ExpectEveryByteAtEveryPlace<true>(PlainLettersSse2<true>);
}

template <bool kDigits>
void ExpectSse2AsPortableOnRandomBlocks(std::string_view alphabet) {
  // The fixed seed repeats the same blocks on every run of a build, so a failure can be
  // reproduced.
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::array<char, kPlainLetterBlock> block{};
    for (char& c : block) c = alphabet[pick(random)];
    std::array<char, kPlainLetterBlock> wide{}, narrow{};
    const std::size_t n = PlainLettersSse2<kDigits>(block.data(), wide.data());
    ASSERT_EQ(n, PlainLettersPortable<kDigits>(block.data(), narrow.data()));
    ASSERT_EQ(std::string(wide.data(), n), std::string(narrow.data(), n));
  }
}

TEST(PlainLettersTest, Sse2AgreesWithPortableOnRandomBlocks) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  // Of the 256 byte values only 89 are plain even with digits allowed, so runs from everyByte end
  // early. Here 29 of 35 are, which lets many runs go deep into the block or fill it.
  const std::string_view mostlyPlain = "aeiouAEIOU lnrstwcWC'.,!-0123kxq\x01\xE9\x7F";
  ExpectSse2AsPortableOnRandomBlocks<false>(everyByte);
  ExpectSse2AsPortableOnRandomBlocks<true>(everyByte);
  ExpectSse2AsPortableOnRandomBlocks<false>(mostlyPlain);
  ExpectSse2AsPortableOnRandomBlocks<true>(mostlyPlain);
}
#endif

}  // namespace
}  // namespace lumic::text
