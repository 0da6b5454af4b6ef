// SPDX-License-Identifier: MIT
#pragma once
// The lines of a text that arrives in pieces, by the rules of
// text::ForEachTextLine: a line ends at CR LF, at a lone CR or at a lone LF;
// a NUL byte ends the text, or is a byte of its line where the reader keeps
// it; a final line end starts no further line. lumic and the file layer
// (files::ReadTextLines) read block by block through this, so that a large
// file is never held whole in memory.

#include <string>
#include <string_view>

#include "text/textfile.h"

namespace lumic::text {

class TextLineStream {
 public:
  explicit TextLineStream(NulByte nul = NulByte::EndsText) : nul_(nul) {}

  // Takes the next piece of the text and calls onLine(std::string_view) for
  // each line that the piece completes. A line that lies within the piece
  // is handed over as a view into it, without a copy.
  template <typename OnLine>
  void Feed(std::string_view piece, OnLine&& onLine);

  // The end of the text: hands over its last line if no line end closed it.
  template <typename OnLine>
  void Finish(OnLine&& onLine);

  // The same text in pieces of lines, for a line too long to be held whole:
  // calls onPiece(std::string_view part, bool lineEnds) for each part of a
  // line that the piece holds, in order; a line's parts, joined, are the
  // line, and its last part comes with lineEnds true (an empty one when the
  // text ends without a line end). Nothing is held between calls.
  template <typename OnPiece>
  void FeedPieces(std::string_view piece, OnPiece&& onPiece);
  template <typename OnPiece>
  void FinishPieces(OnPiece&& onPiece);

  // True once a NUL was fed: whatever follows is not part of the text.
  bool Ended() const { return ended_; }

 private:
  std::string partial_;         // Feed: the start of a line whose end has not come yet
  bool midLine_ = false;        // a line's part was handed over, its end has not come
  bool lfBelongsToCr_ = false;  // the last piece ended in CR: a LF next completes it
  bool ended_ = false;
  NulByte nul_;
};

template <typename OnPiece>
void TextLineStream::FeedPieces(std::string_view piece, OnPiece&& onPiece) {
  if (ended_) return;
  if (nul_ == NulByte::EndsText) {
    if (const std::size_t nul = piece.find('\0'); nul != std::string_view::npos) {
      piece = piece.substr(0, nul);
      ended_ = true;
    }
  }
  const std::size_t n = piece.size();
  std::size_t start = 0;
  if (lfBelongsToCr_ && n > 0) {
    if (piece[0] == '\n') start = 1;
    lfBelongsToCr_ = false;
  }
  LineEndFinder lineEnds(piece);
  while (start < n) {
    std::size_t end = lineEnds.Next(start);
    // start < end <= n: the views need no bounds check of substr's.
    if (end == n) {
      onPiece(std::string_view(piece.data() + start, n - start), false);
      midLine_ = true;
      return;
    }
    onPiece(std::string_view(piece.data() + start, end - start), true);
    midLine_ = false;
    if (piece[end] == '\r') {
      if (end + 1 == n)
        lfBelongsToCr_ = true;
      else if (piece[end + 1] == '\n')
        ++end;
    }
    start = end + 1;
  }
}

template <typename OnPiece>
void TextLineStream::FinishPieces(OnPiece&& onPiece) {
  if (midLine_) onPiece(std::string_view(), true);
  midLine_ = false;
  lfBelongsToCr_ = false;
}

template <typename OnLine>
void TextLineStream::Feed(std::string_view piece, OnLine&& onLine) {
  FeedPieces(piece, [&](std::string_view part, bool lineEnds) {
    if (!lineEnds) {
      partial_.append(part);
    } else if (partial_.empty()) {
      onLine(part);
    } else {
      partial_.append(part);
      onLine(std::string_view(partial_));
      partial_.clear();
    }
  });
}

template <typename OnLine>
void TextLineStream::Finish(OnLine&& onLine) {
  FinishPieces([&](std::string_view, bool) {
    onLine(std::string_view(partial_));
    partial_.clear();
  });
}

}  // namespace lumic::text
