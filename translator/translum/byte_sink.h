// SPDX-License-Identifier: MIT
#pragma once
// The end of a transcription chain: bytes are written straight into a
// string's storage, with a single bounds check per byte and no terminator
// written per byte as push_back does.

#include <algorithm>
#include <cstddef>
#include <string>

namespace lumic::translator::stages {

class ByteSink {
 public:
  explicit ByteSink(std::size_t expectedSize) {
    out_.resize(std::max<std::size_t>(expectedSize, 16));
    data_ = out_.data();
  }

  void Push(char c) {
    if (used_ == out_.size()) Grow();
    data_[used_++] = c;
  }
  void Finish() {}

  // Removes the last `count` bytes written.
  void Drop(std::size_t count) { used_ -= count; }

  std::string Take() && {
    out_.resize(used_);
    return std::move(out_);
  }

 private:
  void Grow() {
    out_.resize(out_.size() * 2);
    data_ = out_.data();
  }

  std::string out_;
  char* data_ = nullptr;
  std::size_t used_ = 0;
};

}  // namespace lumic::translator::stages
