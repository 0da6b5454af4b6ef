// SPDX-License-Identifier: MIT
#pragma once
// The lines of a text that arrives in pieces, by the rules of
// text::ForEachTextLine: a line ends at CR LF, at a lone CR or at a lone LF;
// a NUL byte ends the text; a final line end starts no further line. lumic
// reads its input block by block through this, so that a large file is
// never held whole in memory.

#include <string>
#include <string_view>

#include "text/textfile.h"

namespace lumic::cli {

class TextLineStream {
 public:
  // Takes the next piece of the text and calls onLine(std::string_view) for
  // each line that the piece completes. A line that lies within the piece
  // is handed over as a view into it, without a copy.
  template <typename OnLine>
  void Feed(std::string_view piece, OnLine&& onLine);

  // The end of the text: hands over its last line if no line end closed it.
  template <typename OnLine>
  void Finish(OnLine&& onLine);

  // True once a NUL was fed: whatever follows is not part of the text.
  bool Ended() const { return ended_; }

 private:
  std::string partial_;          // the start of a line whose end has not come yet
  bool lfBelongsToCr_ = false;   // the last piece ended in CR: a LF next completes it
  bool ended_ = false;
};

template <typename OnLine>
void TextLineStream::Feed(std::string_view piece, OnLine&& onLine) {
  if (ended_) return;
  if (const std::size_t nul = piece.find('\0'); nul != std::string_view::npos) {
    piece = piece.substr(0, nul);
    ended_ = true;
  }
  const std::size_t n = piece.size();
  std::size_t start = 0;
  if (lfBelongsToCr_ && n > 0) {
    if (piece[0] == '\n') start = 1;
    lfBelongsToCr_ = false;
  }
  text::LineEndFinder lineEnds(piece);
  while (start < n) {
    std::size_t end = lineEnds.Next(start);
    if (end == n) {
      partial_.append(piece.substr(start));
      return;
    }
    if (partial_.empty()) {
      onLine(piece.substr(start, end - start));
    } else {
      partial_.append(piece.substr(start, end - start));
      onLine(std::string_view(partial_));
      partial_.clear();
    }
    if (piece[end] == '\r') {
      if (end + 1 == n) lfBelongsToCr_ = true;
      else if (piece[end + 1] == '\n') ++end;
    }
    start = end + 1;
  }
}

template <typename OnLine>
void TextLineStream::Finish(OnLine&& onLine) {
  if (!partial_.empty()) onLine(std::string_view(partial_));
  partial_.clear();
  lfBelongsToCr_ = false;
}

}  // namespace lumic::cli
