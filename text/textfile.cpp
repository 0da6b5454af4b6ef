// SPDX-License-Identifier: MIT
#include "text/textfile.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumic::text {

// Collects the lines of ForEachTextLine as views, which stay valid only as long as the content,
// and fills the bit masks in which LineEndFinder looks up line ends.
std::vector<std::string_view> SplitTextLines(std::string_view content, NulByte nul) {
  std::vector<std::string_view> lines;
  ForEachTextLine(
      content, [&lines](std::string_view line) { lines.push_back(line); }, nul);
  return lines;
}

void LineEndFinder::Load(std::size_t at) {
  base_ = at;
  marks_ = 0;
  const char* const p = text_.data() + at;
  if (text_.size() - at >= kBlock) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (std::size_t i = 0; i < kBlock; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
      // Each compare yields 16 bits, shifted to their place: byte 37 is bit 5 of the round with i
      // = 32.
      marks_ |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(ends))} << i;
    }
    return;
#endif
  }
  // Counts only what is left, so a short last block is not read past its end.
  const std::size_t count = std::min(kBlock, text_.size() - at);
  for (std::size_t i = 0; i < count; ++i)
    if (p[i] == '\r' || p[i] == '\n') marks_ |= std::uint64_t{1} << i;
}

}  // namespace lumic::text
