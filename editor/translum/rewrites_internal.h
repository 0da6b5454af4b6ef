#pragma once
// What the encoder needs of the letter rewrites beyond rewrites.h.

#include <cstddef>
#include <string_view>

namespace lumic::editor {

// X becomes two letters; no other rewrite lengthens the line.
inline constexpr std::size_t kMaxRewriteGrowth = 2;

// RewriteLettersForEncoding into `out`, which has room for
// latin.size() * kMaxRewriteGrowth characters; returns the length written.
// Characters of `out` beyond that length are unspecified.
std::size_t RewriteLettersInto(std::string_view latin, char* out);

}  // namespace lumic::editor
