// SPDX-License-Identifier: MIT
// TranscribeLine reads its working line through a fixed window and finishes
// the raw glyphs window by window. These checks hold it to the routines it
// streams, each run over the whole line, on random lines long enough that
// every rule meets the window's edges.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testsupport/glyph_notation.h"
#include "translator/tests/stepwise_transcription.h"
#include "translator/translum/transcribe.h"
#include "translator/translum/translum.h"

namespace lumic::translator {
namespace {

using lumic::testsupport::Notation;

// Characters that start or end every rule: vowels and long-vowel marks,
// the letters of groups and doublings, the rewritten letters, digits (runs
// of them make numbers, some too large), Y, R, blanks and separators, and a
// byte that upper-cases to a numeral code.
const std::string kAlphabet = "aeiouAEIOU'nNgGkKvVhHxXqQcCwWtTrRlLsSpmyY0123456789 -+.,!\x9C";

std::string RandomLine(std::mt19937& random, std::size_t length,
                       std::string_view alphabet = kAlphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string line;
  for (std::size_t n = 0; n < length; ++n) line += alphabet[pick(random)];
  return line;
}

// The transcription as the separate routines give it, each over the whole
// line; the message of the conversion error, if one is thrown.
std::string WholeLineTranscription(std::string_view latin) {
  try {
    return Notation(CleanUpGlyphLine(
        ChooseRVariant(ScanWorkingLine(NumbersToDuodecimal(RewriteLetters(latin))))));
  } catch (const ConversionError& e) {
    return e.what();
  }
}

std::string Transcription(std::string_view latin) {
  try {
    return Notation(TranscribeLine(latin));
  } catch (const ConversionError& e) {
    return e.what();
  }
}

TEST(WindowedTranscriptionTest, AgreesWithTheWholeLineRoutinesOnRandomLines) {
  std::mt19937 random(20260607);
  std::uniform_int_distribution<std::size_t> shortLength(0, 40);
  std::uniform_int_distribution<std::size_t> longLength(4000, 13000);  // one to four windows
  for (int round = 0; round < 3000; ++round) {
    const std::string line = RandomLine(random, shortLength(random));
    ASSERT_EQ(Transcription(line), WholeLineTranscription(line)) << Notation(line);
  }
  for (int round = 0; round < 60; ++round) {
    const std::string line = RandomLine(random, longLength(random));
    ASSERT_EQ(Transcription(line), WholeLineTranscription(line)) << "round " << round;
  }
}

TEST(WindowedTranscriptionTest, LongRunsCrossingTheWindowAreReadWhole) {
  // A number with many leading zeros, a run of Ks before an H and one that
  // is not, each long enough to cross a window's edge wherever it starts.
  for (const std::size_t before : {0u, 1u, 2u, 100u, 4090u, 4095u, 4096u, 4097u}) {
    const std::string prefix(before, 'a');
    for (const std::string& run :
         {std::string(9000, '0') + "1944", std::string(9000, 'k') + "h",
          std::string(9000, 'k') + "a", std::string(9000, '0') + "2147483648",
          std::string(5000, 'q') + "u"}) {
      const std::string line = prefix + run + " namarie";
      ASSERT_EQ(Transcription(line), WholeLineTranscription(line))
          << before << " " << run.substr(8990);
    }
  }
}

TEST(WindowedTranscriptionTest, TheScanDoesNotDependOnWhereTheWindowEnds) {
  // A blank writes a blank and no rule reaches across it, so blanks in
  // front of a working line shift its glyphs and nothing else; shifted over
  // all offsets, every character of it meets the window's edge.
  std::mt19937 random(12);
  const std::string latin =
      RandomLine(random, 300, "aeiou'nNgGkKvVhxqcwtTrRlsy -+.!") + " NKVA NGVE AA' TTA RRA 1944";
  const std::string working = NumbersToDuodecimal(RewriteLetters(latin));
  const std::string raw = ScanWorkingLine(working);
  for (std::size_t blanks = 3700; blanks <= 4200; ++blanks)
    ASSERT_EQ(ScanWorkingLine(std::string(blanks, ' ') + working), std::string(blanks, ' ') + raw)
        << blanks;
}

TEST(WindowedTranscriptionTest, AnRWaitsForTheGlyphAfterItAcrossTheWindowsEdge) {
  // R's glyph is written before the glyph after it, which decides its
  // variant, is known; shifted by blanks over the window's edge, each R
  // here meets it before a vowel, before a letter, before a character that
  // writes nothing and then a vowel, doubled, and last in the line.
  for (const std::string_view r : {"ra", "rt", "r!a", "r'e", "rra", "tar"}) {
    for (std::size_t blanks = 4070; blanks <= 4100; ++blanks) {
      const std::string line = std::string(blanks, ' ') + std::string(r) + " namarie";
      ASSERT_EQ(Transcription(line), WholeLineTranscription(line)) << blanks << " " << r;
      ASSERT_EQ(Transcription(line + " r"), WholeLineTranscription(line + " r"))
          << blanks << " " << r;
    }
  }
}

TEST(WindowedTranscriptionTest, IntoAppendsTheLinesGlyphsToWhatIsThere) {
  for (const char* line : {"", "namarie", "Tinco, parma 1944", "ar"}) {
    std::string glyphs = "kept";
    TranscribeLineInto(line, glyphs);
    EXPECT_EQ(glyphs, "kept" + TranscribeLine(line)) << line;
  }
  std::string glyphs = "kept";
  EXPECT_THROW(TranscribeLineInto("2147483648", glyphs), ConversionError);
  EXPECT_TRUE(glyphs.starts_with("kept"));
}

// A line transcribed by LineTranscriber in pieces that end at blanks
// chosen at random (each blank ends a piece with the given odds); the
// message of the conversion error, if one is thrown. `withCrLf`: the last
// piece goes with CR LF, which is checked and taken off.
std::string PiecewiseTranscription(std::string_view latin, std::mt19937& random, double cutOdds,
                                   bool withCrLf = false) {
  std::bernoulli_distribution cutHere(cutOdds);
  LineTranscriber transcriber;
  std::string glyphs;
  try {
    std::size_t start = 0;
    for (std::size_t i = 0; i < latin.size(); ++i) {
      if (latin[i] != ' ' || !cutHere(random)) continue;
      const std::string_view piece = latin.substr(start, i + 1 - start);
      EXPECT_EQ(PieceEnd(piece), piece.size());
      transcriber.Transcribe(piece, false, glyphs);
      start = i + 1;
    }
    if (!withCrLf) {
      transcriber.Transcribe(latin.substr(start), true, glyphs);
      return Notation(glyphs);
    }
    transcriber.TranscribeLastPieceWithCrLf(latin.substr(start), glyphs);
    if (!glyphs.ends_with("\r\n")) return "no CR LF after " + Notation(glyphs);
    glyphs.resize(glyphs.size() - 2);
    return Notation(glyphs);
  } catch (const ConversionError& e) {
    return e.what();
  }
}

TEST(WindowedTranscriptionTest, PiecesEndingAtBlanksAgreeWithTheWholeLine) {
  // Short lines cut at many of their blanks, and long ones (a piece longer
  // than a window among them) cut at a few; blanks stand next to every
  // rule's characters, so each rule meets a piece's end.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<std::size_t> shortLength(0, 60);
  std::uniform_int_distribution<std::size_t> longLength(4000, 20000);
  for (int round = 0; round < 4000; ++round) {
    const std::string line = RandomLine(random, shortLength(random));
    ASSERT_EQ(PiecewiseTranscription(line, random, 0.6), WholeLineTranscription(line))
        << Notation(line);
  }
  for (int round = 0; round < 40; ++round) {
    const std::string line = RandomLine(random, longLength(random));
    ASSERT_EQ(PiecewiseTranscription(line, random, 0.002), WholeLineTranscription(line))
        << "round " << round;
  }
  // The same transcriber serves the next line afresh.
  LineTranscriber transcriber;
  std::string glyphs;
  transcriber.Transcribe("namarie 7 ", false, glyphs);
  transcriber.Transcribe("ar", true, glyphs);
  glyphs.clear();
  transcriber.Transcribe("elen sila", true, glyphs);
  EXPECT_EQ(glyphs, TranscribeLine("elen sila"));
}

TEST(WindowedTranscriptionTest, ALastPieceWithCrLfIsItsGlyphsAndCrLf) {
  // Lines whose last piece ends in an R (its variant decided by the line's
  // end) among them, and a long one whose last window is not its first.
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::size_t> shortLength(0, 60);
  for (int round = 0; round < 4000; ++round) {
    std::string line = RandomLine(random, shortLength(random));
    if (round % 3 == 0) line += "ar";
    ASSERT_EQ(PiecewiseTranscription(line, random, 0.5, true), WholeLineTranscription(line))
        << Notation(line);
  }
  const std::string line = RandomLine(random, 9000) + " tar";
  ASSERT_EQ(PiecewiseTranscription(line, random, 0.0, true), WholeLineTranscription(line));
  std::string glyphs = "kept";
  LineTranscriber().TranscribeLastPieceWithCrLf("", glyphs);
  EXPECT_EQ(glyphs, "kept\r\n");
}

TEST(WindowedTranscriptionTest, APieceEndsAfterItsLastBlank) {
  EXPECT_EQ(PieceEnd(""), 0u);
  EXPECT_EQ(PieceEnd("namarie"), 0u);
  EXPECT_EQ(PieceEnd("elen sila lumenn"), 10u);
  EXPECT_EQ(PieceEnd("elen  "), 6u);
}

}  // namespace
}  // namespace lumic::translator
