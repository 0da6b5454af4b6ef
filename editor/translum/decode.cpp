// SPDX-License-Identifier: MIT
// GlyphLineToLatin: glyph text read back as Latin text through the glyph
// table.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "editor/translum/decode_tables.h"
#include "editor/translum/glyph_table.h"
#include "editor/translum/translum.h"
#include "text/take_likely.h"

namespace lumic::editor {

namespace decoding {

namespace {

// The eight bytes of `value`, lowest first: a pair entry's bytes in order.
inline void StoreLittleEndian(char* out, std::uint64_t value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &value, sizeof(value));
  } else {
    for (std::size_t i = 0; i < sizeof(value); ++i) out[i] = static_cast<char>(value >> (8 * i));
  }
}

}  // namespace

std::size_t DecodeByCodes(std::string_view glyphs, char* const out) {
  std::size_t n = 0;
  std::size_t row = StateOf(false, Tail::kEmpty) * 256;
  for (const char c : glyphs) {
    const DecodeEntry& entry = kDecodeTable[row + static_cast<unsigned char>(c)];
    n -= entry.back;
    std::memcpy(out + n, entry.bytes.data(), sizeof(entry.bytes));
    n += entry.size;
    if (entry.repeat) {
      out[n] = out[n - 1];
      ++n;
    }
    row = text::TakeLikely(entry.next, kLikelyRows[static_cast<unsigned char>(c)]);
  }
  return n;
}

namespace {

// The walk by pairs, inlined into the decoder's own call: a short line
// then pays for one call, not two.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline std::size_t
WalkPairs(std::string_view glyphs, char* const out) {
  const auto* p = reinterpret_cast<const unsigned char*>(glyphs.data());
  const auto* const end = p + glyphs.size();
  // Where fewer than eight codes are left, and fewer than two.
  const auto* const fourPairsEnd = end - std::min<std::size_t>(glyphs.size(), 7);
  const auto* const onePairEnd = end - std::min<std::size_t>(glyphs.size(), 1);
  std::size_t n = 0;
  std::size_t state = StateOf(false, Tail::kEmpty);
  for (;;) {
    // Two codes at a time while both have an entry and the state after
    // them allows the next two. The entry without one writes nothing that
    // counts (its size is 0), and only the last entry's state is needed.
    if (state < kPairStartStates) {
      const unsigned char* const pairsStart = p;
      PairEntry pair = 0;
      // Takes the pair at p; false where the walk leaves the pairs there.
      const auto take = [&] {
        pair = kPairTable[PairKey(p[0], p[1])];
        StoreLittleEndian(out + n, pair);
        n += PairSize(pair);
        if (PairLeaves(pair)) return false;
        p += 2;
        return true;
      };
      // Four pairs a turn while eight codes are left, then one.
      while (p < fourPairsEnd && take() && take() && take() && take()) {
      }
      if (!PairLeaves(pair)) {
        while (p < onePairEnd && take()) {
        }
      }
      if (PairLeaves(pair) && PairNext(pair) != kNoPairEntry) {
        state = PairNext(pair);
        p += 2;
      } else if (p != pairsStart) {
        // The state after the last pair taken, read again from its entry.
        state = PairNext(kPairTable[PairKey(p[-2], p[-1])]);
      }
    }
    if (p == end) break;
    // One code alone: after a long carrier or a K, at a pair without an
    // entry, and the last code of an odd stretch.
    const DecodeEntry& entry = kDecodeTable[state * 256 + *p++];
    n -= entry.back;
    std::memcpy(out + n, entry.bytes.data(), sizeof(entry.bytes));
    n += entry.size;
    if (entry.repeat) {
      out[n] = out[n - 1];
      ++n;
    }
    state = entry.next / 256;
  }
  return n;
}

}  // namespace

std::size_t DecodeByPairs(std::string_view glyphs, char* const out) {
  return WalkPairs(glyphs, out);
}

}  // namespace decoding

namespace {

using namespace decoding;

// Up to this many codes a line is decoded on the stack and appended: the
// result string is then not grown to the longest possible result (and
// cleared) only to be cut back.
constexpr std::size_t kShortLine = 512;

}  // namespace

void GlyphLineToLatinInto(std::string_view glyphs, std::string& latin) {
  if (glyphs.size() <= kShortLine) {
    char out[kShortLine * kMaxBytesPerCode + kCopySlack];
    latin.append(out, WalkPairs(glyphs, out));
    return;
  }
  const std::size_t start = latin.size();
  latin.resize(start + glyphs.size() * kMaxBytesPerCode + kCopySlack);
  latin.resize(start + WalkPairs(glyphs, latin.data() + start));
}

std::string GlyphLineToLatin(std::string_view glyphs) {
  std::string latin;
  GlyphLineToLatinInto(glyphs, latin);
  return latin;
}

std::size_t GlyphPieceEnd(std::string_view glyphs) {
  // After a blank the code before no longer matters (it is no long
  // carrier), nor the pairs joined (a blank reads as a blank); but a
  // doubling sign repeats what was written last, so the piece after must
  // start with a code that writes something and is not that sign.
  for (std::size_t p = glyphs.size(); p-- > 1;) {
    if (glyphs[p - 1] != ' ') continue;
    const decoding::DecodeStep& step =
        decoding::kDecodeSteps[static_cast<unsigned char>(glyphs[p])];
    if (step.size != 0 && step.action != decoding::Action::kDoublingSign) return p;
  }
  return 0;
}

}  // namespace lumic::editor
