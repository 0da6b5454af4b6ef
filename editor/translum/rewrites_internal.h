// SPDX-License-Identifier: MIT
#pragma once
// The encoder's letter rewrites as a stream, so that the encoder can scan
// the rewritten line window by window without holding all of it.

#include <cstddef>
#include <string_view>

namespace lumic::editor {

// Upper-cases `latin` and yields it with X as KS, every run of Ks that ends
// in H dropped (KH and KKH are H), QU as KV, W as V and C as K, in order.
class RewrittenLetters {
 public:
  explicit RewrittenLetters(std::string_view latin) : latin_(latin) {}

  // Appends the next characters to buffer[filled...] while there is room
  // for two more (X gives two) and input is left; returns the new fill.
  std::size_t Fill(char* buffer, std::size_t filled, std::size_t capacity);

  bool AtEnd() const { return next_ >= latin_.size(); }

 private:
  // Reads the byte at latin_[i] that the rewrites read in context (or a
  // NUL), writes what it gives; returns where to go on.
  std::size_t Step(std::size_t i, char* buffer, std::size_t& filled);

  std::string_view latin_;
  std::size_t next_ = 0;
  std::size_t plainKsUntil_ = 0;  // end of a run of Ks known not to end in H
};

}  // namespace lumic::editor
