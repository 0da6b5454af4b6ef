// SPDX-License-Identifier: MIT
#pragma once
// Where the first byte above 0x7F is in a text: the Latin reader's test for
// the end of plain ASCII, which both readings of a Latin file agree on. It
// runs over every block of Latin input, so it looks at many bytes at a time:
// 32 with SSE2, eight in a machine word elsewhere. Both ways are compiled
// wherever SSE2 is, so that the portable one is tested on this machine too.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumic::text {

// The position of the first byte of `bytes` that is above 0x7F, or
// bytes.size(): eight bytes at a time, byte by byte at the end.
inline std::size_t FirstHighPortable(std::string_view bytes) {
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    if ((word & kHighs) != 0) break;
  }
  for (; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return i;
  }
  return i;
}

#if defined(__SSE2__)
// The same, 32 bytes at a time.
inline std::size_t FirstHighSse2(std::string_view bytes) {
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i + 16));
    // A high byte has its sign bit set.
    if (_mm_movemask_epi8(_mm_or_si128(a, b)) != 0) break;
  }
  for (; i < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return i;
  }
  return i;
}
#endif

// The fastest of them that the processor has.
inline std::size_t FirstHigh(std::string_view bytes) {
#if defined(__SSE2__)
  return FirstHighSse2(bytes);
#else
  return FirstHighPortable(bytes);
#endif
}

}  // namespace lumic::text
