// SPDX-License-Identifier: MIT
// lumic's block-by-block reading of Latin files against the whole-file rule
// that LumTrans's Open follows (text::LatinFileToWin1252), for blocks of
// many sizes: the decision read ahead from the first byte above 0x7F, the
// bytes read back, converted from UTF-8 or passed on.
#include "cli/latin_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/latin_encoding.h"

namespace lumic::cli {
namespace {

struct ReaderCase {
  const char* name;
  std::string content;
};

// The whole text as the reader hands it on, cut at its NUL as the line
// reader cuts it, or nothing when reading failed.
std::optional<std::string> ReadAll(const std::string& content, std::size_t blockSize,
                                   std::int64_t failAfter = -1, bool temporaryFile = true,
                                   std::size_t maxRead = 5) {
  std::size_t at = 0;
  std::ostringstream err;
  LatinReader reader(
      [&](char* buffer, std::size_t size) -> std::int64_t {
        if (failAfter >= 0 && at >= static_cast<std::size_t>(failAfter)) return -1;
        const std::size_t n = std::min({size, content.size() - at, maxRead});  // short reads too
        std::copy_n(content.data() + at, n, buffer);
        at += n;
        return static_cast<std::int64_t>(n);
      },
      blockSize, err, temporaryFile);
  std::string out;
  for (;;) {
    const std::optional<std::string_view> piece = reader.Next();
    if (!piece) return std::nullopt;
    if (piece->empty()) break;
    out.append(*piece);
  }
  EXPECT_EQ(err.str(), "");
  return out.substr(0, out.find('\0'));
}

class LatinReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LatinReaderTest, ReadsAsTheWholeFileRuleForEveryBlockSize) {
  const std::string& content = GetParam().content;
  const std::string expected = text::LatinFileToWin1252(content);
  for (const std::size_t blockSize : {1, 2, 3, 4, 7, 64, 1 << 16}) {
    SCOPED_TRACE(blockSize);
    EXPECT_EQ(ReadAll(content, blockSize), expected);
    // What is read ahead held in memory, where no temporary file can be made.
    EXPECT_EQ(ReadAll(content, blockSize, -1, /*temporaryFile=*/false), expected);
  }
}

TEST_P(LatinReaderTest, AReadErrorIsAnError) {
  const std::string& content = GetParam().content;
  if (content.empty()) return;
  EXPECT_EQ(ReadAll(content, 4, 0), std::nullopt);
}

// A whole block read at once, ASCII up to the first byte that decides (a
// Windows-1252 byte, a UTF-8 sequence) or ends the text (a NUL), at every
// place of the 32 bytes that the reader looks at together and around them.
TEST(LatinReaderWholeBlocksTest, FindsTheFirstHighByteOrNulWherever) {
  for (const std::string& mark :
       {std::string("\xE9"), std::string("\xC3\xA1"), std::string(1, '\0')}) {
    for (std::size_t at = 0; at <= 100; ++at) {
      std::string content(100, 'a');
      content.insert(at, mark);
      content += "b";
      SCOPED_TRACE(at);
      for (const std::size_t blockSize : {64, 1 << 16})
        EXPECT_EQ(ReadAll(content, blockSize, -1, true, blockSize),
                  text::LatinFileToWin1252(content));
    }
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LatinReaderTest,
    ::testing::Values(
        ReaderCase{"empty", ""}, ReaderCase{"ascii", "Elen sila\r\nlumenn' omentielvo\r\n"},
        ReaderCase{"utf8_accents", "Nam\xC3\xA1ri\xC3\xAB\r\n\xC3\x91oldor\r\n"},
        ReaderCase{"utf8_first_byte",
                   "\xC3\xA1"
                   "a"},
        ReaderCase{"win1252_accents", "Nam\xE1ri\xEB\r\n\xD1oldor"},
        ReaderCase{"utf8_for_long_then_win1252", Repeat("Nam\xC3\xA1ri\xC3\xAB\n", 200) + "\xE9\n"},
        ReaderCase{"long_ascii_then_utf8", Repeat("elen sila\n", 200) + "\xC3\xA1\n"},
        ReaderCase{"only_characters_without_bytes", Repeat("\xF0\x9F\x98\x80", 100) + "a"},
        ReaderCase{"utf8_line_breaks",
                   "a\xE2\x80\xA8"
                   "b\xC2\x85"},
        ReaderCase{"sequence_cut_by_the_end", "a\xC3"},
        ReaderCase{"nul_before_any_high_byte", std::string("ab\0\xE9\xC3\xA1", 6)},
        ReaderCase{"nul_hides_a_windows_byte", std::string("\xC3\xA1\0\xE9", 4)},
        ReaderCase{"nul_inside_a_sequence", std::string("\xC3\xA1\xC3\0\xA1", 5)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::cli
