// SPDX-License-Identifier: MIT
// lumic's block-by-block reading of Latin files against the whole-file rule
// that LumTrans's Open follows (text::MakeLatinReadable, then
// text::LatinFileToWin1252), for blocks of many sizes: NULs left out and
// the place of the first kept, UTF-16 with a byte-order mark converted, the
// decision read ahead from the first byte above 0x7F, the bytes read back,
// converted from UTF-8 or passed on.
#include "text/latin_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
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
                                   std::size_t maxRead = 5, NulsLeftOut* nuls = nullptr,
                                   std::optional<LatinEncoding>* encoding = nullptr) {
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
  if (encoding) *encoding = reader.Encoding();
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

// The decision by its definition, written plainly: UTF-16 with a
// byte-order mark and an even length; otherwise UTF-8 when the bytes hold a
// high byte and are well-formed UTF-8 by the table of its sequences (each
// lead byte with the range of its first continuation byte).
LatinEncoding PlainDecision(std::string_view bytes) {
  if ((bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) && bytes.size() % 2 == 0)
    return LatinEncoding::Utf8;
  bool high = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    high = true;
    std::size_t followers = 0;
    unsigned char low = 0x80, top = 0xBF;  // the first continuation byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
      followers = 1;
    } else if (lead == 0xE0) {
      followers = 2, low = 0xA0;
    } else if (lead == 0xED) {
      followers = 2, top = 0x9F;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
      followers = 2;
    } else if (lead == 0xF0) {
      followers = 3, low = 0x90;
    } else if (lead == 0xF4) {
      followers = 3, top = 0x8F;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
      followers = 3;
    } else {
      return LatinEncoding::Windows1252;  // a continuation byte, C0, C1, F5 to FF
    }
    if (i + followers >= bytes.size()) return LatinEncoding::Windows1252;
    for (std::size_t k = 1; k <= followers; ++k) {
      const auto byte = static_cast<unsigned char>(bytes[i + k]);
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? top : 0xBF))
        return LatinEncoding::Windows1252;
    }
    i += followers + 1;
  }
  return high ? LatinEncoding::Utf8 : LatinEncoding::Windows1252;
}

// How many continuation bytes follow `lead` in a sequence it starts by its
// form (one after a byte that starts none).
std::size_t Followers(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 3;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  return 1;
}

// The bytes after a high byte that complete a well-formed sequence when it
// can lead one (after a byte that cannot, they are stray continuation
// bytes).
std::string Completion(unsigned char lead) {
  if (lead == 0xE0) return "\xA0\x80";
  if (lead == 0xF0) return "\x90\x80\x80";
  return std::string(Followers(lead), '\x80');
}

// Every byte above 0x7F as the first one of the input, alone or leading
// what completes a sequence, placed at and around a block's edge: the last
// byte of a block, the first of the next, and a sequence cut by the edge
// after each of its bytes; and first in the input. Decided as the plain
// definition says, read as the whole-file rule reads.
class FirstHighByteTest : public ::testing::TestWithParam<unsigned char> {};

TEST_P(FirstHighByteTest, DecidesAsThePlainRuleWhereverTheBlocksEnd) {
  const unsigned char high = GetParam();
  // Alone; completing a sequence where it leads one; with the lowest and the
  // highest continuation bytes, which make overlong, surrogate and
  // out-of-range forms after some leads.
  for (const std::string& after :
       {std::string("z"), Completion(high), std::string(Followers(high), '\x80'),
        std::string(Followers(high), '\xBF')}) {
    for (const std::size_t blockSize : {4, 8, 32, 64}) {
      for (std::size_t at : {std::size_t{0}, blockSize - 4, blockSize - 3, blockSize - 2,
                             blockSize - 1, blockSize, blockSize + 1}) {
        const std::string content =
            std::string(at, 'a') + static_cast<char>(high) + after + "z\r\nElen s\xC3\xADla\r\n";
        SCOPED_TRACE(::testing::Message() << "block " << blockSize << ", at " << at
                                          << ", followed by " << ::testing::PrintToString(after));
        std::optional<LatinEncoding> encoding;
        EXPECT_EQ(ReadAll(content, blockSize, -1, true, blockSize, nullptr, &encoding),
                  LatinFileToWin1252(MakeLatinReadable(content).bytes));
        EXPECT_EQ(encoding, PlainDecision(content));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HighBytes, FirstHighByteTest, ::testing::Range<unsigned char>(0x80, 0xFF),
                         [](const auto& info) {
                           char name[8];
                           std::snprintf(name, sizeof name, "x%02X", info.param);
                           return std::string(name);
                         });
// 0xFF itself: Range stops before its end.
INSTANTIATE_TEST_SUITE_P(LastHighByte, FirstHighByteTest, ::testing::Values<unsigned char>(0xFF),
                         [](const auto&) { return std::string("xFF"); });

// A UTF-16 byte-order mark counts at the very start of the input only; the
// same bytes later, at the start of a later block too, are text: two
// Windows-1252 letters in 8-bit text, a character without a Windows-1252
// byte (U+FEFF, dropped) in UTF-16 text.
struct MarkCase {
  const char* name;
  std::string content;
  std::string text;  // as the reader hands it on, whatever the blocks
};

class Utf16MarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Utf16MarkTest, CountsOnlyAtTheVeryStart) {
  const std::string& content = GetParam().content;
  for (const std::size_t blockSize : {1, 2, 3, 4, 6, 64}) {
    SCOPED_TRACE(blockSize);
    EXPECT_EQ(ReadAll(content, blockSize, -1, true, blockSize), GetParam().text);
    EXPECT_EQ(ReadAll(content, blockSize, -1, false, blockSize), GetParam().text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Utf16MarkTest,
    ::testing::Values(MarkCase{"little_endian_at_the_start",
                               "\xFF\xFE"
                               "a\0b\0"s,
                               "ab"},
                      MarkCase{"big_endian_at_the_start", "\xFE\xFF\0a\0b"s, "ab"},
                      MarkCase{"little_endian_after_text",
                               "ab\xFF\xFE"
                               "c\0"s,
                               "ab\xFF\xFE"
                               "c"},
                      MarkCase{"big_endian_after_text", "abcd\xFE\xFF\0c"s,
                               "abcd\xFE\xFF"
                               "c"},
                      MarkCase{"little_endian_on_a_later_line",
                               "a\r\n\xFF\xFE"
                               "b\0"s,
                               "a\r\n\xFF\xFE"
                               "b"},
                      MarkCase{"twice_at_the_start",
                               "\xFF\xFE\xFF\xFE"
                               "a\0"s,
                               "a"},
                      MarkCase{"twice_big_endian", "\xFE\xFF\xFE\xFF\0a"s, "a"},
                      MarkCase{"little_endian_in_utf16_text",
                               "\xFF\xFE"
                               "a\0b\0\xFF\xFE"
                               "c\0"s,
                               "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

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
