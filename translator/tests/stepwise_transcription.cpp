// SPDX-License-Identifier: MIT
#include "translator/tests/stepwise_transcription.h"

#include <algorithm>
#include <array>

#include "text/cp1252.h"
#include "text/windowed_scan.h"
#include "translator/translum/byte_sink.h"
#include "translator/translum/scan.h"

namespace lumic::translator {

namespace {

using text::UpperWin1252;

// A working line that is already whole, read as the scan reads the one
// that TranscribeLine makes as it goes.
class WholeLineReader {
 public:
  explicit WholeLineReader(std::string_view working) : working_(working) {}

  std::size_t Fill(char* buffer, std::size_t filled, std::size_t capacity) {
    const std::size_t count = std::min(capacity - filled, working_.size() - next_);
    working_.copy(buffer + filled, count, next_);
    next_ += count;
    return filled + count;
  }

  bool AtEnd() const { return next_ >= working_.size(); }

 private:
  std::string_view working_;
  std::size_t next_ = 0;
};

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
  std::array<char, kScanWindow * kMostGlyphsPerCharacter + kScanSlack> raw;
  std::string glyphs;
  WholeLineReader reader(working);
  text::ScanInWindows<kScanWindow, kScanLookahead>(
      reader, [&](const char* window, std::size_t end, bool /*last*/) {
        std::size_t written = 0;
        const std::size_t reached = ScanWindow(window, end, raw.data(), written);
        glyphs.append(raw.data(), written);
        return reached;
      });
  return glyphs;
}

}  // namespace lumic::translator
