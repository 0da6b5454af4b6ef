// SPDX-License-Identifier: MIT
#include "translator/translum/transcribe.h"

#include <algorithm>
#include <array>

#include "text/cp1252.h"
#include "translator/translum/byte_sink.h"
#include "translator/translum/cleanup_stages.h"
#include "translator/translum/scan.h"
#include "translator/translum/working_line.h"

namespace lumic::translator {

namespace {

using text::UpperWin1252;

// The working line is scanned through a window of this many characters,
// refilled as the scan goes, so that a long line needs no buffer larger
// than the window besides its result.
constexpr std::size_t kWindow = 4096;

// ChooseRVariant and the three clean-up passes over a window's raw glyphs:
// the R variant by the byte after each `7`, then the rules of the clean-up
// stages in cleanup_stages.h, held by value and applied in the stages'
// order. They remember the end of the previous window.
struct FinishingRules {
  stages::CarrierRule carriers;
  stages::LetterFormRule letterForms;
  stages::YLetterRule yLetters;

  // Finishes raw[0, size) in place and returns the bytes written (nothing
  // is written ahead of what has been read); raw[size] must be writable.
  // The R variant of the last byte depends on the byte after it, which only
  // the next window holds: unless the line ends here, that byte is left for
  // the caller to carry over. The rules are copied into locals for the
  // loop, so that their state stays in registers rather than being reloaded
  // after each byte written.
  std::size_t Apply(char* raw, std::size_t size, bool endOfLine) {
    FinishingRules rules = *this;
    char* at = raw;
    const std::size_t decided = endOfLine || size == 0 ? size : size - 1;
    raw[size] = '\0';  // after the last byte of the line: no carrier
    for (std::size_t i = 0; i < decided; ++i) {
      char c = stages::RVariantOf(raw[i], raw[i + 1]);
      if (!rules.carriers.Keeps(c)) continue;
      c = rules.letterForms.Form(c);
      if (rules.yLetters.Keeps(c)) *at++ = c;
    }
    *this = rules;
    return static_cast<std::size_t>(at - raw);
  }
};

// Scans the working line that `reader` makes, window by window, and
// appends each window's raw glyphs to `out`, finished by `rules` when
// given.
template <typename Reader>
void ScanThroughWindows(Reader& reader, FinishingRules* rules, std::string& out) {
  std::array<char, kWindow + kScanLookahead> window;
  // One more byte in front: the raw glyph carried over from the last window.
  std::array<char, 1 + kWindow * kMostGlyphsPerCharacter + kScanSlack> raw;
  std::size_t filled = 0;
  std::size_t carried = 0;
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
    const std::size_t reached = ScanWindow(window.data(), end, raw.data() + carried, written);
    written += carried;
    if (rules == nullptr) {
      out.append(raw.data(), written);
    } else {
      const char lastGlyph = written > 0 ? raw[written - 1] : '\0';
      out.append(raw.data(), rules->Apply(raw.data(), written, last));
      carried = !last && written > 0 ? 1 : 0;
      raw[0] = lastGlyph;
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
      case 'X': out.Push('K'); out.Push('S'); break;
      case 'H': out.Drop(typedKsAtEnd); out.Push('H'); break;
      case 'K': out.Push('K'); ++typedKsAtEnd; continue;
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

std::string TranscribeLine(std::string_view latin) {
  // The working line is made and scanned window by window; each window's
  // raw glyphs go through ChooseRVariant and the three clean-up passes
  // before the next is scanned. A long line gets room for about the usual
  // result at once.
  WorkingLineReader reader(latin);
  FinishingRules rules;
  std::string glyphs;
  if (latin.size() > kWindow) glyphs.reserve(latin.size() + latin.size() / 4);
  ScanThroughWindows(reader, &rules, glyphs);
  return glyphs;
}

}  // namespace lumic::translator
