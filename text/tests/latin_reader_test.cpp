// SPDX-License-Identifier: MIT
// lumic's block-by-block reading of Latin files against the whole-file rule
// that LumTrans's Open follows (text::MakeLatinReadable, then
// text::LatinFileToWin1252), for blocks of many sizes: NULs left out and
// the place of the first kept, UTF-16 with a byte-order mark converted, the
// decision read ahead from the first byte above 0x7F, the bytes read back,
// converted from UTF-8 or passed on.
#include "text/latin_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/latin_content.h"
#include "text/latin_encoding.h"
#include "text/textfile.h"

namespace lumic::text {
namespace {

using namespace std::string_literals;

struct ReaderCase {
  const char* name;
  std::string content;
};

// What the reader says of the NULs it left out: how many, and the line of
// the first by the text handed on before it.
struct NulsLeftOut {
  std::size_t count = 0;
  std::size_t firstLine = 0;
};

// The whole text as the reader hands it on, or nothing when reading failed.
std::optional<std::string> ReadAll(const std::string& content, std::size_t blockSize,
                                   std::int64_t failAfter = -1, bool temporaryFile = true,
                                   std::size_t maxRead = 5, NulsLeftOut* nuls = nullptr) {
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
    if (const std::optional<std::size_t> at = reader.FirstNulAt()) {
      EXPECT_LE(*at, piece->size());
      if (nuls) {
        // A line ends at CR LF, CR or LF, as in the text after the NUL.
        const std::string before = out + std::string(piece->substr(0, *at));
        nuls->firstLine = SplitTextLines(before + "x").size();
      }
    }
    if (piece->empty()) break;
    out.append(*piece);
  }
  if (nuls) nuls->count = reader.NulBytes();
  EXPECT_EQ(err.str(), "");
  return out;
}

class LatinReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LatinReaderTest, ReadsAsTheWholeFileRuleForEveryBlockSize) {
  const std::string& content = GetParam().content;
  const ReadableLatin readable = MakeLatinReadable(content);
  const std::string expected = LatinFileToWin1252(readable.bytes);
  for (const std::size_t blockSize : {1, 2, 3, 4, 7, 64, 1 << 16}) {
    SCOPED_TRACE(blockSize);
    NulsLeftOut nuls;
    EXPECT_EQ(ReadAll(content, blockSize, -1, true, 5, &nuls), expected);
    EXPECT_EQ(nuls.count, readable.nulBytes);
    EXPECT_EQ(nuls.firstLine, readable.firstNulLine);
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
// Windows-1252 byte, a UTF-8 sequence) or is left out (a NUL), at every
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
                  LatinFileToWin1252(MakeLatinReadable(content).bytes));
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
        ReaderCase{"nul_inside_a_sequence", std::string("\xC3\xA1\xC3\0\xA1", 5)},
        ReaderCase{"nuls_on_the_third_line", "a\r\nb\rc\0\0d\ne\0"s},
        ReaderCase{"nul_between_cr_and_lf", "a\r\0\nb\r\0"s},
        ReaderCase{"only_nuls", std::string(100, '\0')},
        ReaderCase{"nul_last_after_utf8", "\xC3\xA1\r\n\0"s},
        ReaderCase{"nuls_in_long_utf8", Repeat("Nam\xC3\xA1ri\0\xC3\xAB\n", 50)},
        ReaderCase{"utf16_little_endian",
                   "\xFF\xFE"
                   "E\0l\0\xE9\0\r\0\n\0\x00\x20\0\0x\0"s},
        ReaderCase{"utf16_big_endian", "\xFE\xFF\0E\0l\0\xE9\0\n\0\0\0x\xD8\x3D\xDE\x00"s},
        ReaderCase{"utf16_unpaired_surrogates", "\xFF\xFE\x00\xD8\0a\0\xDC\x00\xD8"s},
        ReaderCase{"utf16_mark_but_odd_length",
                   "\xFF\xFE"
                   "a\0b"s},
        ReaderCase{"utf16_long", "\xFF\xFE" + Repeat("E\0\xE9\0\n\0", 300)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumic::text
