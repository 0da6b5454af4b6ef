#include "translator/translum/transcribe.h"

#include <array>

#include "text/cp1252.h"
#include "translator/translum/byte_sink.h"
#include "translator/translum/cleanup_stages.h"
#include "translator/translum/duodecimal.h"
#include "translator/translum/glyphs.h"

namespace lumic::translator {

namespace {

using text::UpperWin1252;

constexpr std::size_t Index(char c) { return static_cast<unsigned char>(c); }

// What the single-character rules write for each byte, derived from the
// tables in glyphs.h: Y (R6), numerals (R7), one-letter codes (R8) and
// separators (R9); anything else (R10) writes nothing.
struct SingleOutput {
  unsigned char size = 0;
  std::array<char, 4> bytes{};
};

constexpr std::array<SingleOutput, 256> MakeSingleOutputs() {
  std::array<SingleOutput, 256> table{};
  auto set = [&table](char c, std::string_view out) {
    SingleOutput& entry = table[Index(c)];
    if (entry.size != 0) return;  // an earlier rule already writes this character
    entry.size = static_cast<unsigned char>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) entry.bytes[i] = out[i];
  };
  set('Y', kYGlyphs);
  for (const Numeral& numeral : kNumerals) {
    std::array<char, 4> out{};
    std::size_t n = 0;
    for (int b = 0; b < numeral.blanksBefore; ++b) out[n++] = ' ';
    out[n++] = static_cast<char>(numeral.code);
    set(numeral.digit, std::string_view(out.data(), n));
  }
  for (const char code : kOneLetterCodes) {
    const std::string_view value = GlyphValue(static_cast<unsigned char>(code));
    if (value.size() == 1) set(value[0], std::string_view(&code, 1));
  }
  for (const char separator : kSeparators) set(separator, " ");
  return table;
}

constexpr std::array<SingleOutput, 256> kSingleOutputs = MakeSingleOutputs();

// Two-letter groups (R4), by their two capital letters.
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
constexpr std::size_t PairIndex(char a, char b) {
  return static_cast<std::size_t>(a - 'A') * 26 + static_cast<std::size_t>(b - 'A');
}
constexpr std::array<char, 26 * 26> MakePairCodes() {
  std::array<char, 26 * 26> table{};
  for (const char code : kTwoLetterCodes) {
    const std::string_view value = GlyphValue(static_cast<unsigned char>(code));
    if (table[PairIndex(value[0], value[1])] == 0) table[PairIndex(value[0], value[1])] = code;
  }
  return table;
}
constexpr std::array<char, 26 * 26> kPairCodes = MakePairCodes();

// Index + 1 of a vowel letter in kVowelLetters, 0 for other characters.
constexpr std::array<unsigned char, 256> MakeVowelIndex() {
  std::array<unsigned char, 256> table{};
  for (std::size_t v = 0; v < kVowelLetters.size(); ++v)
    table[Index(kVowelLetters[v])] = static_cast<unsigned char>(v + 1);
  return table;
}
constexpr std::array<unsigned char, 256> kVowelIndex = MakeVowelIndex();

constexpr bool IsDoublingLetter(char c) { return kDoublingLetters.find(c) != std::string_view::npos; }

// A doubled consonant is the single letter transcribed as a line of its
// own, then the doubling sign. A one-letter line holds no pair, so the
// nested call never comes back here; the nine results are made once.
const std::string& DoubledConsonant(char letter) {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (const char d : kDoublingLetters)
      t[Index(d)] = TranscribeLine(std::string_view(&d, 1)) + kDoublingSign;
    return t;
  }();
  return table[Index(letter)];
}

// The long-vowel entries (R1) by vowel and the character after it: the
// index of the entry plus one, 0 where the pair is no long vowel.
constexpr std::array<std::array<unsigned char, 256>, 5> MakeLongVowelEntries() {
  std::array<std::array<unsigned char, 256>, 5> entries{};
  for (std::size_t k = kLongVowels.size(); k-- > 0;) {  // the first entry wins
    const std::size_t vowel = kVowelLetters.find(kLongVowels[k][0]);
    entries[vowel][Index(kLongVowels[k][1])] = static_cast<unsigned char>(k + 1);
  }
  return entries;
}
constexpr auto kLongVowelEntries = MakeLongVowelEntries();

// Three-letter groups (R3) with their readings, in table order.
struct Group {
  char code;
  std::string_view reading;
};
constexpr std::array<Group, kThreeLetterCodes.size()> MakeThreeLetterGroups() {
  std::array<Group, kThreeLetterCodes.size()> groups{};
  for (std::size_t k = 0; k < kThreeLetterCodes.size(); ++k)
    groups[k] = {kThreeLetterCodes[k], GlyphValue(static_cast<unsigned char>(kThreeLetterCodes[k]))};
  return groups;
}
constexpr auto kThreeLetterGroups = MakeThreeLetterGroups();

constexpr std::array<bool, 256> MakeThreeLetterStarts() {
  std::array<bool, 256> starts{};
  for (const Group& group : kThreeLetterGroups) starts[Index(group.reading[0])] = true;
  return starts;
}
constexpr auto kStartsThreeLetterGroup = MakeThreeLetterStarts();

// The three-letter code matching the three characters from i, or 0.
inline char ThreeLetterCodeAt(std::string_view w, std::size_t i) {
  if (!kStartsThreeLetterGroup[Index(w[i])] || i + 2 >= w.size()) return 0;
  for (const Group& group : kThreeLetterGroups)
    if (w[i] == group.reading[0] && w[i + 1] == group.reading[1] && w[i + 2] == group.reading[2])
      return group.code;
  return 0;
}

// The scan: at each position of the working line the first rule that
// matches writes its glyph codes into `sink` and consumes its characters.
template <typename Sink>
void Scan(std::string_view w, Sink& sink) {
  const std::size_t n = w.size();
  std::size_t i = 0;
  auto put = [&sink](std::string_view glyphs) {
    for (const char g : glyphs) sink.Push(g);
  };
  while (i < n) {
    const char c = w[i];
    const auto code = static_cast<unsigned char>(c);
    if (code >= kLowestNumeralCode && code <= kHighestNumeralCode) {  // R0
      i += 1;
      continue;
    }
    if (const unsigned vowel = kVowelIndex[code]; vowel != 0) {
      const unsigned longEntry = i + 1 < n ? kLongVowelEntries[vowel - 1][Index(w[i + 1])] : 0;
      if (longEntry != 0) {  // R1
        put(kLongCarrierSigns[longEntry - 1]);
        i += 2;
      } else {  // R2
        put(kShortCarrierSigns[vowel - 1]);
        i += 1;
      }
      continue;
    }
    if (const char group = ThreeLetterCodeAt(w, i); group != 0) {  // R3
      sink.Push(group);
      i += 3;
      continue;
    }
    if (i + 1 < n && IsCapital(c) && IsCapital(w[i + 1])) {
      if (const char pair = kPairCodes[PairIndex(c, w[i + 1])]; pair != 0) {  // R4
        sink.Push(pair);
        i += 2;
        continue;
      }
      if (w[i + 1] == c && IsDoublingLetter(c)) {  // R5
        put(DoubledConsonant(c));
        i += 2;
        continue;
      }
    }
    const SingleOutput& single = kSingleOutputs[code];  // R6 to R10
    put(std::string_view(single.bytes.data(), single.size));
    i += 1;
  }
  sink.Finish();
}

}  // namespace

std::string RewriteLetters(std::string_view latin) {
  // The six rewrites (X to KS, KH to H, QU to KV, Q to KV, W to V, C to K)
  // in one sweep. Replacing the leftmost KH again and again turns any run of
  // K before an H into H alone; only a K that was typed as K takes part,
  // since the Ks of C and Q appear after that rewrite has run and the K of X
  // is always followed by its S.
  stages::ByteSink out(latin.size() + latin.size() / 8);
  std::size_t typedKsAtEnd = 0;
  for (std::size_t i = 0; i < latin.size(); ++i) {
    const char c = UpperWin1252(latin[i]);
    switch (c) {
      case 'X': out.Push('K'); out.Push('S'); break;
      case 'H': out.Drop(typedKsAtEnd); out.Push('H'); break;
      case 'K': out.Push('K'); ++typedKsAtEnd; continue;
      case 'Q':
        out.Push('K');
        out.Push('V');
        if (i + 1 < latin.size() && UpperWin1252(latin[i + 1]) == 'U') ++i;
        break;
      case 'W': out.Push('V'); break;
      case 'C': out.Push('K'); break;
      default: out.Push(c); break;
    }
    typedKsAtEnd = 0;
  }
  return std::move(out).Take();
}

std::string ScanWorkingLine(std::string_view working) {
  stages::ByteSink raw(working.size() + working.size() / 2);
  Scan(working, raw);
  return std::move(raw).Take();
}

std::string TranscribeLine(std::string_view latin) {
  std::string working = RewriteLetters(latin);
  if (FirstDigitPos(working) != 0) working = NumbersToDuodecimal(working);

  // The raw glyph line goes straight through ChooseRVariant and the three
  // clean-up passes as the scan writes it.
  stages::ByteSink glyphs(working.size() + working.size() / 4);
  stages::CleanUpChain cleanUp(glyphs);
  stages::RVariantChooser chooseR(cleanUp);
  Scan(working, chooseR);
  return std::move(glyphs).Take();
}

}  // namespace lumic::translator
