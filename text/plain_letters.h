// SPDX-License-Identifier: MIT
#pragma once
// The letter rewrites' common case sixteen bytes at a time: a run of
// printable ASCII in which no byte starts a rewrite read in context. Such a
// byte is upper-cased, then W is written as V and C as K, as both
// transcribers' plain-byte tables have it; with SSE2 that takes a few
// vector instructions for sixteen bytes instead of a look-up, a test and a
// store for each. A unit's table must agree with this rewrite on every
// such byte (kPlainLettersFit), or the run is left to its table; where
// SSE2 is missing, the same is done byte by byte, from the same rule.

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumic::text {

inline constexpr std::size_t kPlainLetterBlock = 16;

constexpr char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
}

// The plain rewrite of a printable ASCII byte: upper-cased, W as V, C as K.
constexpr char PlainLetter(char c) {
  const char upper = UpperAscii(c);
  return upper == 'W' ? 'V' : (upper == 'C' ? 'K' : upper);
}

// Whether `c` ends a plain run: not printable ASCII, K, X or Q in either
// case (each starts a rewrite read in context), or a decimal digit where
// digits are read in context too (they make numbers).
template <bool kDigitsInContext>
constexpr bool EndsPlainRun(char c) {
  if (c < ' ' || c > '~') return true;  // a control, DEL, or a high byte (negative)
  const char upper = UpperAscii(c);
  if (upper == 'K' || upper == 'X' || upper == 'Q') return true;
  return kDigitsInContext && c >= '0' && c <= '9';
}

// Whether a unit reads its digits in context (its table has NUL for `0`).
template <typename Rules>
inline constexpr bool kDigitsReadInContext = Rules::kPlainBytes['0'] == '\0';

// Whether a unit's plain-byte table is the plain rewrite on every byte that
// does not end a plain run, so that such runs may be rewritten here.
template <typename Rules>
inline constexpr bool kPlainLettersFit = [] {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (EndsPlainRun<kDigitsReadInContext<Rules>>(c)) continue;
    if (Rules::kPlainBytes[static_cast<unsigned char>(c)] != PlainLetter(c)) return false;
  }
  return true;
}();

// Writes the plain rewrite of text[0, 16) to out[0, 16) and returns how
// many of the bytes, from the first, are a plain run (16 when all are);
// what is written from there on is to be written over. Byte by byte.
template <bool kDigitsInContext>
inline std::size_t PlainLettersPortable(const char* text, char* out) {
  std::size_t n = 0;
  while (n < kPlainLetterBlock && !EndsPlainRun<kDigitsInContext>(text[n])) {
    out[n] = PlainLetter(text[n]);
    ++n;
  }
  return n;
}

#if defined(__SSE2__)
// The same, the sixteen bytes at once.
template <bool kDigitsInContext>
inline std::size_t PlainLettersSse2(const char* text, char* out) {
  const auto bytes = [](char c) { return _mm_set1_epi8(c); };
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  // Signed compares: a high byte is negative, so below the blank.
  const __m128i printable =
      _mm_and_si128(_mm_cmpgt_epi8(v, bytes(' ' - 1)), _mm_cmplt_epi8(v, bytes('~' + 1)));
  const __m128i lower =
      _mm_and_si128(_mm_cmpgt_epi8(v, bytes('a' - 1)), _mm_cmplt_epi8(v, bytes('z' + 1)));
  const __m128i upper = _mm_sub_epi8(v, _mm_and_si128(lower, bytes('a' - 'A')));
  __m128i context = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(upper, bytes('K')), _mm_cmpeq_epi8(upper, bytes('X'))),
      _mm_cmpeq_epi8(upper, bytes('Q')));
  if constexpr (kDigitsInContext) {
    context = _mm_or_si128(context, _mm_and_si128(_mm_cmpgt_epi8(v, bytes('0' - 1)),
                                                  _mm_cmplt_epi8(v, bytes('9' + 1))));
  }
  // W one below, as V; C eight above, as K.
  const __m128i isW = _mm_cmpeq_epi8(upper, bytes('W'));
  const __m128i isC = _mm_cmpeq_epi8(upper, bytes('C'));
  const __m128i rewritten = _mm_add_epi8(_mm_sub_epi8(upper, _mm_and_si128(isW, bytes(1))),
                                         _mm_and_si128(isC, bytes('K' - 'C')));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), rewritten);
  const unsigned ends =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(context, printable))) ^ 0xFFFFu;
  return ends == 0 ? kPlainLetterBlock : static_cast<std::size_t>(std::countr_zero(ends));
}
#endif

// The fastest of them that the processor has.
template <bool kDigitsInContext>
inline std::size_t PlainLetters(const char* text, char* out) {
#if defined(__SSE2__)
  return PlainLettersSse2<kDigitsInContext>(text, out);
#else
  return PlainLettersPortable<kDigitsInContext>(text, out);
#endif
}

}  // namespace lumic::text
