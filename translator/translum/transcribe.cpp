// SPDX-License-Identifier: MIT
#include "translator/translum/transcribe.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/windowed_scan.h"
#include "translator/translum/finishing_rules.h"
#include "translator/translum/glyphs.h"
#include "translator/translum/scan.h"
#include "translator/translum/working_line.h"

namespace lumic::translator {

namespace {

// Scans the working line of `latin` window by window and appends each
// window's glyphs, finished by `rules` as the scan goes, to `out`, and CR
// LF after the last where `kCrLf` (in the same append: the two bytes fit
// the scan's slack). `lineEnds` is false for a piece of a line that goes
// on: a last `7`, whose R variant the next piece decides, is then left to
// `rules`.
template <bool kCrLf = false>
[[gnu::always_inline]] inline void TranscribeThroughWindows(std::string_view latin,
                                                            FinishingRules& rules, std::string& out,
                                                            bool lineEnds) {
  static_assert(kScanSlack >= 2);
  // One byte in front for a `7` held back from the window before; the
  // scan's slack after what it writes.
  std::array<char, 1 + kScanWindow * kMostGlyphsPerCharacter + kScanSlack> finished;
  WorkingLineReader reader(latin);
  text::ScanInWindows<kScanWindow, kScanLookahead>(
      reader, [&](const char* window, std::size_t end, bool last) {
        // A `7` that the last window wrote waits here for the glyph that
        // decides its variant; one written last here waits for the next.
        char* const begin = rules.HoldsR() ? finished.data() : finished.data() + 1;
        finished[0] = '7';
        char* at = finished.data() + 1;
        const std::size_t reached = ScanAndFinishWindow(window, end, rules, at);
        const bool lineDone = last && lineEnds;
        if (lineDone) {
          rules.EndLine(at);
          if constexpr (kCrLf) {
            std::memcpy(at, "\r\n", 2);
            at += 2;
          }
        }
        const std::size_t heldBack = !lineDone && rules.HoldsR() ? 1 : 0;
        out.append(begin, static_cast<std::size_t>(at - begin) - heldBack);
        return reached;
      });
}

}  // namespace

void TranscribeLineInto(std::string_view latin, std::string& glyphs) {
  // The working line is made and scanned window by window; each window's
  // raw glyphs are finished by the R variant and the three clean-up rules
  // before the next is scanned.
  FinishingRules rules;
  TranscribeThroughWindows(latin, rules, glyphs, true);
}

std::string TranscribeLine(std::string_view latin) {
  // A long line gets room for about the usual result at once.
  std::string glyphs;
  if (latin.size() > kScanWindow) glyphs.reserve(latin.size() + latin.size() / 4);
  TranscribeLineInto(latin, glyphs);
  return glyphs;
}

}  // namespace lumic::translator

namespace lumic::translator {

// A piece ends after a blank: the blank starts no rewrite and ends every
// run of Ks and digits, and the scan reads it as one character, so the
// piece's end is a point where the whole line's scan starts afresh. Its
// glyph is a blank, which the finishing rules treat as the line's start:
// what they remember of the piece before it carries over all the same.
static_assert(kVowelLetters.find(' ') == std::string_view::npos);
static_assert(std::none_of(kLongVowels.begin(), kLongVowels.end(),
                           [](std::string_view pair) { return pair[1] == ' '; }));

std::size_t PieceEnd(std::string_view latin) {
  const std::size_t blank = latin.rfind(' ');
  return blank == std::string_view::npos ? 0 : blank + 1;
}

void LineTranscriber::Transcribe(std::string_view latin, bool lineEnds, std::string& glyphs) {
  TranscribeThroughWindows(latin, rules_, glyphs, lineEnds);
}

void LineTranscriber::TranscribeLastPieceWithCrLf(std::string_view latin, std::string& glyphs) {
  TranscribeThroughWindows<true>(latin, rules_, glyphs, true);
}

}  // namespace lumic::translator
