// SPDX-License-Identifier: MIT
#pragma once
// ChooseRVariant and the three clean-up passes over a window of raw glyphs,
// with what they remember from the windows before it.

#include <array>
#include <cstddef>
#include <cstring>

#include "text/take_likely.h"
#include "translator/translum/finishing_table.h"

namespace lumic::translator {

// The R variant by the byte after each `7`, then the rules of the clean-up
// stages in cleanup_stages.h, as one walk of their table
// (finishing_table.h). They remember the end of the previous window.
class FinishingRules {
  // Whether each state holds an R, apart from the rest of its rules: read
  // for every line, it is one byte here.
  static constexpr std::array<bool, stages::kFinishingStates> kHoldsR = [] {
    std::array<bool, stages::kFinishingStates> holds{};
    for (std::size_t state = 0; state < holds.size(); ++state)
      holds[state] = stages::kFinishingTable.rules[state].holdsR;
    return holds;
  }();

 public:
  FinishingRules() = default;
  // The rules in state `state` of their table (the tests start them there).
  explicit FinishingRules(std::size_t state) : row_(state * 256) {}

  // Finishes raw[0, size) into `out` and returns the end of what it wrote.
  // out[-1] must be the last byte written before when HoldsR(), since the
  // first byte may turn that `7` into `6`; two bytes are copied at a time,
  // so `out` needs room for one more than it gets.
  char* Apply(const char* raw, std::size_t size, char* out) {
    const auto& table = stages::kFinishingTable;
    std::size_t row = row_;  // in a register for the loop
    for (std::size_t i = 0; i < size; ++i) {
      const auto c = static_cast<unsigned char>(raw[i]);
      const stages::FinishingEntry& entry = table.entries[row + c];
      out -= entry.back;
      std::memcpy(out, entry.bytes.data(), entry.bytes.size());
      out += entry.size;
      // Nearly always the row the byte leads to after a letter.
      row = text::TakeLikely(entry.next, table.likelyNext[c]);
    }
    row_ = row;
    return out;
  }

  // The line ends after the byte before `end`: a `7` there becomes `6`.
  void EndLine(char* end) {
    if (HoldsR()) end[-1] = '6';
    row_ = 0;
  }

  // Whether the last byte written is a `7` whose variant the next raw
  // glyph decides.
  bool HoldsR() const { return kHoldsR[row_ / 256]; }

  // The state of the table they are in, and a move to another: for a walk
  // that keeps the state itself (the scan that finishes as it goes).
  std::size_t State() const { return row_ / 256; }
  void SetState(std::size_t state) { row_ = state * 256; }

 private:
  std::size_t row_ = 0;  // the first entry of the current state's row
};

}  // namespace lumic::translator
