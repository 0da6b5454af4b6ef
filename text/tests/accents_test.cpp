// SPDX-License-Identifier: MIT
// Accented vowels folded into the apostrophe convention: every byte of the
// code page, the words as Quenya is printed, and what both transcribers make
// of the folded text.
#include "text/accents.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editor/translum/translum.h"
#include "text/cp1252.h"
#include "translator/translum/translum.h"

namespace lumic::text {
namespace {

// The byte Windows-1252 has for a character of Latin-1.
std::string Win(std::u16string_view characters) {
  std::string bytes;
  for (const char16_t ch : characters) bytes += static_cast<char>(UnicodeToWin1252(ch).value());
  return bytes;
}

TEST(FoldAccentsTest, EveryByteOfTheCodePage) {
  const std::map<char16_t, std::string> folded = {
      {u'á', "a'"}, {u'é', "e'"}, {u'í', "i'"}, {u'ó', "o'"}, {u'ú', "u'"}, {u'Á', "A'"},
      {u'É', "E'"}, {u'Í', "I'"}, {u'Ó', "O'"}, {u'Ú', "U'"}, {u'â', "a'"}, {u'ê', "e'"},
      {u'î', "i'"}, {u'ô', "o'"}, {u'û', "u'"}, {u'Â', "A'"}, {u'Ê', "E'"}, {u'Î', "I'"},
      {u'Ô', "O'"}, {u'Û', "U'"}, {u'ä', "a"},  {u'ë', "e"},  {u'ï', "i"},  {u'ö', "o"},
      {u'ü', "u"},  {u'Ä', "A"},  {u'Ë', "E"},  {u'Ï', "I"},  {u'Ö', "O"},  {u'Ü', "U"},
      {u'ñ', "ng"}, {u'Ñ', "NG"},
  };
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const std::string one(1, static_cast<char>(byte));
    SCOPED_TRACE(b);
    const auto it = folded.find(Win1252ToUnicode(byte));
    // Grave accents, tildes other than ñ, ÿ, å, ç and the rest stay.
    const std::string expected = it == folded.end() ? one : it->second;
    EXPECT_EQ(FoldAccents(one), expected);
  }
}

// The check says exactly whether folding would change the text, byte by
// byte and inside a longer line.
TEST(HasFoldableAccentsTest, AgreesWithFoldingOnEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string line = "Elen " + std::string(1, static_cast<char>(b)) + " sila";
    SCOPED_TRACE(b);
    EXPECT_EQ(HasFoldableAccents(line), FoldAccents(line) != line);
  }
  EXPECT_FALSE(HasFoldableAccents(""));
}

struct WordCase {
  const char* name;
  std::u16string printed;
  std::string folded;
};

class FoldWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(FoldWordsTest, FoldsEveryAccentAndKeepsTheRest) {
  EXPECT_EQ(FoldAccents(Win(GetParam().printed)), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Words, FoldWordsTest,
    ::testing::Values(
        WordCase{"empty", u"", ""},
        WordCase{"plain", u"Elen sila lu'menn' omentielvo", "Elen sila lu'menn' omentielvo"},
        WordCase{"namarie", u"Namárië", "Nama'rie"},
        WordCase{"lorien", u"Altariello nainië Lóriendessë", "Altariello nainie Lo'riendesse"},
        WordCase{"noldor", u"Ñoldor ñoldo", "NGoldor ngoldo"},
        WordCase{"circumflex", u"Manwë Sûlimo, Eärendil", "Manwe Su'limo, Earendil"},
        WordCase{"capitals", u"ÁÉÍÓÚ ÂÊÎÔÛ ÄËÏÖÜ", "A'E'I'O'U' A'E'I'O'U' AEIOU"},
        WordCase{"other_marks_stay", u"àèìòù ãõ ç ÿ å € 1234", Win(u"àèìòù ãõ ç ÿ å € 1234")},
        WordCase{"line_breaks_stay", u"á\né\r\ní", "a'\ne'\r\ni'"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the accents folded, the printed spelling is the typed one for both
// transcribers.
TEST(FoldAccentsTest, PrintedQuenyaTranscribesAsTheApostropheSpelling) {
  const struct {
    std::u16string printed;
    std::string typed;
  } cases[] = {{u"Namárië", "Nama'rie"},
               {u"Altariello nainië Lóriendessë", "Altariello nainie Lo'riendesse"},
               {u"Ñoldor", "ngoldor"},
               {u"Sí man i yulma nin enquantuva?", "Si' man i yulma nin enquantuva?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string folded = FoldAccents(Win(c.printed));
    EXPECT_EQ(translator::TranscribeLine(folded), translator::TranscribeLine(c.typed));
    EXPECT_EQ(editor::LatinToGlyphLine(folded), editor::LatinToGlyphLine(c.typed));
    // Unfolded, the accented vowels are lost.
    EXPECT_NE(translator::TranscribeLine(Win(c.printed)), translator::TranscribeLine(c.typed));
  }
}

}  // namespace
}  // namespace lumic::text
