// SPDX-License-Identifier: MIT
#include "translator/translum/transcribe.h"

#include <algorithm>
#include <array>

#include "text/cp1252.h"
#include "translator/translum/byte_sink.h"
#include "translator/translum/finishing_rules.h"
#include "translator/translum/glyphs.h"
#include "translator/translum/scan.h"
#include "translator/translum/working_line.h"

namespace lumic::translator {

namespace {

using text::UpperWin1252;

// The working line is scanned through a window of this many characters,
// refilled as the scan goes, so that a long line needs no buffer larger
// than the window besides its result.
constexpr std::size_t kWindow = 4096;

// Scans the working line that `reader` makes, window by window, and
// appends each window's raw glyphs to `out`, finished by `rules` when
// given. `lineEnds` is false for a piece of a line that goes on: a last
// `7`, whose R variant the next piece decides, is then left to `rules`.
template <typename Reader>
void ScanThroughWindows(Reader& reader, FinishingRules* rules, std::string& out,
                        bool lineEnds = true) {
  std::array<char, kWindow + kScanLookahead> window;
  std::array<char, kWindow * kMostGlyphsPerCharacter + kScanSlack> raw;
  // One byte in front for a `7` held back from the window before, and one
  // after for the finishing table's 2-byte copies.
  std::array<char, 1 + kWindow * kMostGlyphsPerCharacter + kScanSlack + 1> finished;
  std::size_t filled = 0;
  for (;;) {
    filled = reader.Fill(window.data(), filled, kWindow);
    const bool last = reader.AtEnd();
    std::size_t end = filled;
    if (last) {
      std::fill_n(window.data() + filled, kScanLookahead, '\0');
    } else {
      end -= kScanLookahead;  // a window that is not the last keeps its lookahead real
    }
    std::size_t written = 0;
    const std::size_t reached = ScanWindow(window.data(), end, raw.data(), written);
    if (rules == nullptr) {
      out.append(raw.data(), written);
    } else {
      // A `7` that the last window wrote waits here for the glyph that
      // decides its variant; one written last here waits for the next.
      char* const begin = rules->HoldsR() ? finished.data() : finished.data() + 1;
      finished[0] = '7';
      char* const at = rules->Apply(raw.data(), written, finished.data() + 1);
      const bool lineDone = last && lineEnds;
      if (lineDone) rules->EndLine(at);
      const std::size_t heldBack = !lineDone && rules->HoldsR() ? 1 : 0;
      out.append(begin, static_cast<std::size_t>(at - begin) - heldBack);
    }
    if (last) return;
    // Carry the characters not yet scanned to the front of the window.
    std::copy(window.data() + reached, window.data() + filled, window.data());
    filled -= reached;
  }
}

}  // namespace

std::string RewriteLetters(std::string_view latin) {
  // The six rewrites (X to KS, KH to H, QU to KV, Q to KV, W to V, C to K)
  // in one sweep. Replacing the leftmost KH again and again turns any run of
  // K before an H into H alone; only a K that was typed as K takes part,
  // since the Ks of C and Q appear after that rewrite has run and the K of X
  // is always followed by its S.
  stages::ByteSink out(latin.size() + latin.size() / 8);
  std::size_t typedKsAtEnd = 0;
  for (std::size_t i = 0; i < latin.size(); ++i) {
    const char c = UpperWin1252(latin[i]);
    switch (c) {
      case 'X':
        out.Push('K');
        out.Push('S');
        break;
      case 'H':
        out.Drop(typedKsAtEnd);
        out.Push('H');
        break;
      case 'K':
        out.Push('K');
        ++typedKsAtEnd;
        continue;
      case 'Q':
        out.Push('K');
        out.Push('V');
        if (i + 1 < latin.size() && UpperWin1252(latin[i + 1]) == 'U') ++i;
        break;
      case 'W': out.Push('V'); break;
      case 'C': out.Push('K'); break;
      default: out.Push(c); break;
    }
    typedKsAtEnd = 0;
  }
  return std::move(out).Take();
}

std::string ScanWorkingLine(std::string_view working) {
  WholeLineReader reader(working);
  std::string raw;
  ScanThroughWindows(reader, nullptr, raw);
  return raw;
}

void TranscribeLineInto(std::string_view latin, std::string& glyphs) {
  // The working line is made and scanned window by window; each window's
  // raw glyphs go through ChooseRVariant and the three clean-up passes
  // before the next is scanned.
  WorkingLineReader reader(latin);
  FinishingRules rules;
  ScanThroughWindows(reader, &rules, glyphs);
}

std::string TranscribeLine(std::string_view latin) {
  // A long line gets room for about the usual result at once.
  std::string glyphs;
  if (latin.size() > kWindow) glyphs.reserve(latin.size() + latin.size() / 4);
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
  WorkingLineReader reader(latin);
  ScanThroughWindows(reader, &rules_, glyphs, lineEnds);
}

}  // namespace lumic::translator
