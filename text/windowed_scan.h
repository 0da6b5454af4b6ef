// SPDX-License-Identifier: MIT
#pragma once
// A scan that reads its line through a small window: a reader fills the
// window, the scan decides what it can of it, and the characters it has not
// reached go to the window's front before the next fill. A long line is so
// scanned without being held whole, and no large buffer is written only to
// be read once. Each transcription unit brings its own reader and scan.

#include <algorithm>
#include <array>
#include <cstddef>

namespace lumic::text {

// Scans what `reader` yields through a window of `Window` characters.
//
// The reader has `std::size_t Fill(char* buffer, std::size_t filled,
// std::size_t capacity)`, which appends its next characters to
// buffer[filled...] without passing `capacity` and returns the new fill,
// and `bool AtEnd()`, true once it has yielded all.
//
// `scan(window, end, last)` decides the characters window[0, end) and
// returns the position it reached, which a pattern begun before `end` may
// have carried past it. It may read `Lookahead` characters past `end`: real
// ones, unless `last` says that the window holds the end of the line, after
// which they are NUL.
template <std::size_t Window, std::size_t Lookahead, typename Reader, typename Scan>
inline void ScanInWindows(Reader& reader, Scan&& scan) {
  static_assert(Window > Lookahead);
  std::array<char, Window + Lookahead> window;
  std::size_t filled = 0;
  for (;;) {
    filled = reader.Fill(window.data(), filled, Window);
    const bool last = reader.AtEnd();
    std::size_t end = filled;
    if (last) {
      std::fill_n(window.data() + filled, Lookahead, '\0');
    } else {
      end -= Lookahead;  // a window that is not the last keeps its lookahead real
    }
    const char* const characters = window.data();
    const std::size_t reached = scan(characters, end, last);
    if (last) return;
    // Carry the characters not yet scanned to the front of the window.
    std::copy(window.data() + reached, window.data() + filled, window.data());
    filled -= reached;
  }
}

}  // namespace lumic::text
