// SPDX-License-Identifier: MIT
#pragma once
// The working line of TranscribeLine made piece by piece: the upper-casing
// and letter rewrites of RewriteLetters and the base-12 numbers of
// NumbersToDuodecimal in one sweep over the Latin line. The scan reads it
// through a small window, so a long line is never copied whole and no
// large buffer is written only to be read once.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "translator/translum/number_runs.h"

namespace lumic::translator {

class WorkingLineReader {
 public:
  // The most characters one step of Fill appends: a number's base-12
  // digits (X and Q give two).
  static constexpr std::size_t kMostPerStep = kMostDuodecimalDigits;

  explicit WorkingLineReader(std::string_view latin) : latin_(latin) {}

  // Appends the next characters to buffer[filled...] while there is room
  // for kMostPerStep more and input is left; returns the new fill. Throws
  // ConversionError for a number over 2,147,483,647.
  std::size_t Fill(char* buffer, std::size_t filled, std::size_t capacity);

  bool AtEnd() const { return next_ >= latin_.size(); }

 private:
  // Reads from latin_[i] what one rewrite read in context reads (or a NUL),
  // writes what it writes at buffer[filled...]; returns where to go on.
  std::size_t Step(std::size_t i, char* buffer, std::size_t& filled);

  std::string_view latin_;
  std::size_t next_ = 0;
  std::size_t plainKsUntil_ = 0;  // end of a run of Ks known not to end in H
};

// A working line that is already whole, read the same way (for the scan
// alone).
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

}  // namespace lumic::translator
