// SPDX-License-Identifier: MIT
// TranscribeLine: the result (or error) of the separate routines each run
// over the whole line (the scan's rules and the readable finishing rules,
// where TranscribeLine walks their tables), of TranscribeLineInto appending
// it, and of LineTranscriber taking the line in pieces that end at blanks; the same result for a
// line and its upper-cased form (or the same error for both); an error exactly when a digit run is
// above 2147483647, naming that run; a result made only of codes the translator writes, at most
// four per character of the line.
#include <exception>
#include <string>

#include "fuzz/digit_runs.h"
#include "fuzz/fuzz_check.h"
#include "text/cp1252.h"
#include "translator/tests/stepwise_transcription.h"
#include "translator/translum/cleanup.h"
#include "translator/translum/duodecimal.h"
#include "translator/translum/transcribe.h"

namespace {

using lumic::fuzz::Check;
using lumic::fuzz::Fail;

// Every code the scan and the clean-up can write: the carriers and both
// forms of the five vowel signs, the letters of the one-letter codes the
// scan reaches (R as 7 before a vowel and 6 elsewhere), the two- and
// three-letter groups, Y as h and the y sign, the doubling sign, the
// numerals and the blank.
constexpr std::string_view kTranslatorCodes =
    "`~CVBNMERTYU"
    ",-1578=adejnqt\xFA\xFB"
    "6"
    "24bcfkmrsuwz"
    "vx"
    "h\xCD"
    "?"
    "\x8C\xBF\xC0\xC1\xC2\x91\x92\x93\x94\x95\x96\x97"
    " ";

struct Outcome {
  bool threw = false;
  std::string text;  // the glyph line, or the error's message
  bool operator==(const Outcome&) const = default;
};

Outcome Transcribe(std::string_view line) {
  try {
    return {false, lumic::translator::TranscribeLine(line)};
  } catch (const lumic::translator::ConversionError& e) {
    return {true, e.what()};
  } catch (const std::exception& e) {
    Fail("the only error is ConversionError", {{"line", line}, {"message", e.what()}});
  }
}

// The routines that TranscribeLine streams, each over the whole line.
Outcome WholeLineReference(std::string_view line) {
  using namespace lumic::translator;
  try {
    return {false, CleanUpGlyphLine(
                       ChooseRVariant(ScanWorkingLine(NumbersToDuodecimal(RewriteLetters(line)))))};
  } catch (const ConversionError& e) {
    return {true, e.what()};
  }
}

// TranscribeLineInto appending to glyphs already there (ending in a 7, which
// the line's first glyph must not turn into 6); what is there stays.
Outcome Appended(std::string_view line) {
  const std::string before = "z7";
  std::string glyphs = before;
  Outcome outcome;
  try {
    lumic::translator::TranscribeLineInto(line, glyphs);
  } catch (const lumic::translator::ConversionError& e) {
    outcome = {true, e.what()};
  }
  Check(glyphs.starts_with(before), "appending leaves what was there",
        {{"line", line}, {"glyphs", glyphs}});
  if (!outcome.threw) outcome.text = glyphs.substr(before.size());
  return outcome;
}

// The line in pieces, each ending after a blank; every other blank (by
// the line's first byte) ends one, so that the fuzzer picks the cuts too.
Outcome InPieces(std::string_view line) {
  lumic::translator::LineTranscriber transcriber;
  std::string glyphs;
  try {
    std::size_t start = 0;
    const bool odd = !line.empty() && (line[0] & 1) != 0;
    bool cut = odd;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != ' ') continue;
      cut = !cut;
      if (!cut) continue;
      transcriber.Transcribe(line.substr(start, i + 1 - start), false, glyphs);
      start = i + 1;
    }
    transcriber.Transcribe(line.substr(start), true, glyphs);
    return {false, glyphs};
  } catch (const lumic::translator::ConversionError& e) {
    return {true, e.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = lumic::fuzz::AsLine(data, size);
  const Outcome outcome = Transcribe(line);

  const Outcome reference = WholeLineReference(line);
  Check(outcome == reference, "the result of the routines run over the whole line",
        {{"line", line}, {"result", outcome.text}, {"whole-line result", reference.text}});
  const Outcome appended = Appended(line);
  Check(appended == outcome, "the same result appended to glyphs already there",
        {{"line", line}, {"result", outcome.text}, {"appended", appended.text}});
  const Outcome pieces = InPieces(line);
  Check(pieces == outcome, "the same result for the line in pieces",
        {{"line", line}, {"result", outcome.text}, {"in pieces", pieces.text}});

  const std::string upper = lumic::text::ToUpperWin1252(line);
  const Outcome upperOutcome = Transcribe(upper);
  Check(upperOutcome == outcome, "a line and its upper-cased form transcribe alike",
        {{"line", line}, {"result", outcome.text}, {"upper-cased result", upperOutcome.text}});

  // Neither upper-casing nor the letter rewrites touch a digit or join two
  // runs, so the runs of the line are those NumbersToDuodecimal reads.
  const auto overLimit = lumic::fuzz::FirstRunOverLimit(line);
  Check(outcome.threw == overLimit.has_value(), "an error exactly when a run is above 2147483647",
        {{"line", line}, {"result or message", outcome.text}});
  if (outcome.threw) {
    const std::string message = "'" + std::string(*overLimit) + "' is not a valid integer value";
    Check(outcome.text == message, "the error names the first run above the limit",
          {{"line", line}, {"message", outcome.text}, {"expected", message}});
    return 0;
  }

  const std::string& glyphs = outcome.text;
  Check(glyphs.size() <= 4 * line.size(), "at most four codes per character of the line",
        {{"line", line}, {"result", glyphs}});
  const std::size_t stray = glyphs.find_first_not_of(kTranslatorCodes);
  Check(stray == std::string::npos, "the result holds only codes the translator writes",
        {{"line", line},
         {"result", glyphs},
         {"stray code", stray == std::string::npos ? "" : glyphs.substr(stray, 1)}});
  return 0;
}
