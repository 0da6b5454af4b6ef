// SPDX-License-Identifier: MIT
#include "translator/translum/scan.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/rule_table.h"
#include "text/take_likely.h"
#include "translator/translum/finishing_rules.h"
#include "translator/translum/glyphs.h"
#include "translator/translum/transcribe.h"

namespace lumic::translator {

namespace {

constexpr std::size_t Index(char c) { return static_cast<unsigned char>(c); }

// The glyph codes one rule writes: at most four, stored as one 4-byte block
// and then counted, which costs less than a loop over a variable length.
// Eight bytes in all, so that a table of them is indexed by a shift.
struct GlyphCodes {
  std::array<char, 4> bytes{};
  std::uint32_t size = 0;
};
static_assert(sizeof(GlyphCodes) == 8);

constexpr GlyphCodes Codes(std::string_view glyphs) {
  GlyphCodes codes;
  for (std::size_t i = 0; i < glyphs.size(); ++i) codes.bytes[i] = glyphs[i];
  codes.size = static_cast<std::uint32_t>(glyphs.size());
  return codes;
}

inline char* Write(char* out, const GlyphCodes& codes) {
  std::memcpy(out, codes.bytes.data(), codes.bytes.size());
  return out + codes.size;
}

// What the single-character rules write for each byte, derived from the
// tables in glyphs.h: Y (R6), numerals (R7), one-letter codes (R8) and
// separators (R9); anything else (R10) writes nothing.
constexpr std::array<GlyphCodes, 256> MakeSingleOutputs() {
  std::array<GlyphCodes, 256> table{};
  auto set = [&table](char c, std::string_view out) {
    GlyphCodes& entry = table[Index(c)];
    if (entry.size != 0) return;  // an earlier rule already writes this character
    entry = Codes(out);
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
constexpr std::array<GlyphCodes, 256> kSingleOutputs = MakeSingleOutputs();

// The numeral codes of the working line (R0) write nothing; since no other
// rule reads them either, the single-character table serves for them.
constexpr bool NumeralCodesWriteNothing() {
  for (unsigned code = kLowestNumeralCode; code <= kHighestNumeralCode; ++code)
    if (kSingleOutputs[code].size != 0) return false;
  return true;
}
static_assert(NumeralCodesWriteNothing());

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

// The short-carrier signs (R2) by vowel index.
constexpr std::array<GlyphCodes, kShortCarrierSigns.size()> MakeShortVowelGlyphs() {
  std::array<GlyphCodes, kShortCarrierSigns.size()> table{};
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = Codes(kShortCarrierSigns[k]);
  return table;
}
constexpr auto kShortVowelGlyphs = MakeShortVowelGlyphs();

// The long-vowel entries (R1) by vowel and the character after it: the
// long-carrier sign of the first entry that matches; none (size 0) where
// the pair is no long vowel.
constexpr std::array<std::array<GlyphCodes, 256>, 5> MakeLongVowelGlyphs() {
  std::array<std::array<GlyphCodes, 256>, 5> entries{};
  for (std::size_t k = kLongVowels.size(); k-- > 0;) {  // the first entry wins
    const std::size_t vowel = kVowelLetters.find(kLongVowels[k][0]);
    entries[vowel][Index(kLongVowels[k][1])] = Codes(kLongCarrierSigns[k]);
  }
  return entries;
}
constexpr auto kLongVowelGlyphs = MakeLongVowelGlyphs();

constexpr std::array<bool, 256> MakeDoublingLetters() {
  std::array<bool, 256> table{};
  for (const char c : kDoublingLetters) table[Index(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kIsDoublingLetter = MakeDoublingLetters();

// A doubled consonant is the single letter transcribed as a line of its
// own, then the doubling sign. A one-letter line holds no pair: its scan
// writes the letter's single-character glyphs, which the finishing rules
// finish from a line's start, and the line's end turns a `7` they hold
// into `6` (as FinishingRules::Apply and EndLine do). The tests hold these
// to TranscribeLine of the letter.
constexpr GlyphCodes MakeDoubledConsonant(char letter) {
  const auto& finishing = stages::kFinishingTable;
  const GlyphCodes& single = kSingleOutputs[Index(letter)];
  std::array<char, 16> out{};
  std::size_t at = 0;
  std::size_t row = 0;  // a line's start
  for (std::size_t g = 0; g < single.size; ++g) {
    const stages::FinishingEntry& entry =
        finishing.entries[row + static_cast<unsigned char>(single.bytes[g])];
    at -= entry.back;
    for (std::size_t b = 0; b < entry.size; ++b) out[at + b] = entry.bytes[b];
    at += entry.size;
    row = entry.next;
  }
  if (finishing.rules[row / 256].holdsR) out[at - 1] = '6';
  out[at++] = kDoublingSign;
  return Codes(std::string_view(out.data(), at));
}
constexpr std::array<GlyphCodes, 256> MakeDoubledConsonants() {
  std::array<GlyphCodes, 256> table{};
  for (const char d : kDoublingLetters) table[Index(d)] = MakeDoubledConsonant(d);
  return table;
}
constexpr std::array<GlyphCodes, 256> kDoubledConsonants = MakeDoubledConsonants();

// Three-letter groups (R3) with their readings, in table order. Each
// starts with two capitals.
struct Group {
  char code;
  std::string_view reading;
};
constexpr std::array<Group, kThreeLetterCodes.size()> MakeThreeLetterGroups() {
  std::array<Group, kThreeLetterCodes.size()> groups{};
  for (std::size_t k = 0; k < kThreeLetterCodes.size(); ++k)
    groups[k] = {kThreeLetterCodes[k],
                 GlyphValue(static_cast<unsigned char>(kThreeLetterCodes[k]))};
  return groups;
}
constexpr auto kThreeLetterGroups = MakeThreeLetterGroups();

constexpr std::array<bool, 256> MakeThreeLetterStarts() {
  std::array<bool, 256> starts{};
  for (const Group& group : kThreeLetterGroups) starts[Index(group.reading[0])] = true;
  return starts;
}
constexpr auto kStartsThreeLetterGroup = MakeThreeLetterStarts();

// The three-letter code matching the three characters at `s`, or 0.
inline char ThreeLetterCodeAt(const char* s) {
  if (!kStartsThreeLetterGroup[Index(s[0])]) return 0;
  for (const Group& group : kThreeLetterGroups)
    if (s[0] == group.reading[0] && s[1] == group.reading[1] && s[2] == group.reading[2])
      return group.code;
  return 0;
}

// What the scan does at a position, decided by the character there and
// the one after it, each taken by its class: a capital, the apostrophe, or
// anything else. One look-up settles nearly every position; the rest is
// marked by `kind`.
enum class ScanKind : std::uint8_t {
  kWrite,       // write `bytes`, consume `consumed` characters
  kSingle,      // a character of no class of its own: its single-character rule
  kMaybeGroup,  // a three-letter group if the third character fits; else as kWrite
};

// Eight bytes, so that a table of them is indexed by a shift.
struct ScanStep {
  std::array<char, 4> bytes{};  // stored four at a time, as GlyphCodes
  std::uint8_t size = 0;
  std::uint8_t consumed = 1;
  ScanKind kind = ScanKind::kSingle;
  std::uint8_t unused = 0;
};
static_assert(sizeof(ScanStep) == 8);

constexpr void SetCodes(ScanStep& step, const GlyphCodes& codes) {
  step.bytes = codes.bytes;
  step.size = static_cast<std::uint8_t>(codes.size);
}

inline char* Write(char* out, const ScanStep& step) {
  std::memcpy(out, step.bytes.data(), step.bytes.size());
  return out + step.size;
}

// Classes: 0 to 25 the capitals, then the apostrophe, then everything else;
// rounded up to 32 so that a pair's index is a shift and an or.
constexpr std::size_t kApostropheClass = 26;
constexpr std::size_t kOtherClass = 27;
constexpr std::size_t kScanClasses = 32;

constexpr std::array<std::uint8_t, 256> MakeScanClasses() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kOtherClass);
  for (char c = 'A'; c <= 'Z'; ++c) table[Index(c)] = static_cast<std::uint8_t>(c - 'A');
  table[Index('\'')] = kApostropheClass;
  return table;
}
constexpr std::array<std::uint8_t, 256> kScanClassOf = MakeScanClasses();

// A character of each class.
constexpr char ClassCharacter(std::size_t k) {
  return k < 26 ? static_cast<char>('A' + k) : k == kApostropheClass ? '\'' : '\1';
}

// The rules in their order, as the loop of ScanWindow used to try them
// one by one: the vowels, then (at two capitals) the groups and doubled
// consonants, then the single characters.
constexpr ScanStep MakeScanStep(std::size_t first, std::size_t second) {
  ScanStep step;
  if (first == kOtherClass || first >= kScanClasses - 4) return step;  // by the character itself
  const char c = ClassCharacter(first);
  const char next = ClassCharacter(second);
  step.kind = ScanKind::kWrite;
  if (const unsigned vowel = kVowelIndex[Index(c)]; vowel != 0) {
    if (const GlyphCodes& longSign = kLongVowelGlyphs[vowel - 1][Index(next)];
        longSign.size != 0) {  // R1
      SetCodes(step, longSign);
      step.consumed = 2;
    } else {  // R2
      SetCodes(step, kShortVowelGlyphs[vowel - 1]);
    }
    return step;
  }
  if (IsCapital(c) && IsCapital(next)) {
    if (kStartsThreeLetterGroup[Index(c)]) {
      for (const Group& group : kThreeLetterGroups)
        if (group.reading[0] == c && group.reading[1] == next)
          step.kind = ScanKind::kMaybeGroup;  // R3
    }
    if (const char pair = kPairCodes[PairIndex(c, next)]; pair != 0) {  // R4
      SetCodes(step, Codes(std::string_view(&pair, 1)));
      step.consumed = 2;
      return step;
    }
    if (next == c && kIsDoublingLetter[Index(c)]) {  // R5
      SetCodes(step, kDoubledConsonants[Index(c)]);
      step.consumed = 2;
      return step;
    }
  }
  SetCodes(step, kSingleOutputs[Index(c)]);  // R6 to R10
  return step;
}

constexpr std::array<ScanStep, kScanClasses * kScanClasses> MakeScanSteps() {
  std::array<ScanStep, kScanClasses * kScanClasses> steps{};
  for (std::size_t first = 0; first < kScanClasses; ++first)
    for (std::size_t second = 0; second < kScanClasses; ++second)
      steps[first * kScanClasses + second] = MakeScanStep(first, second);
  return steps;
}
constexpr std::array<ScanStep, kScanClasses* kScanClasses> kScanSteps = MakeScanSteps();

// A group that the third character does not complete is always a pair
// (NK, NG), so kMaybeGroup falls back on writing.
constexpr bool GroupStartsArePairs() {
  for (const ScanStep& step : kScanSteps)
    if (step.kind == ScanKind::kMaybeGroup && step.consumed != 2) return false;
  return true;
}
static_assert(GroupStartsArePairs());

// Nearly every step consumes one character: taken as that (text/take_likely.h),
// the next position does not wait for this step's look-ups.
constexpr std::uint8_t kOneCharacter = 1;

// The scan and the finishing rules in one table. The scan's step at a
// position depends on its character by class and on the class of the one
// after it, as in kScanSteps; here the characters of no class of their own
// are told apart by what they write (the single-character rules), so that
// every step of the pair table writes fixed glyphs. Finishing those glyphs
// from each state of the finishing table gives fixed bytes and the state
// after them: one look-up per step.
struct FirstClasses {
  std::array<std::uint8_t, 256> of{};
  std::array<char, 256> representative{};
  std::size_t count = 0;
};

constexpr FirstClasses MakeFirstClasses() {
  FirstClasses classes;
  for (std::size_t k = 0; k <= kApostropheClass; ++k) classes.representative[k] = ClassCharacter(k);
  classes.count = kApostropheClass + 1;
  for (std::size_t b = 0; b < 256; ++b) {
    if (kScanClassOf[b] != kOtherClass) {
      classes.of[b] = kScanClassOf[b];
      continue;
    }
    const GlyphCodes& out = kSingleOutputs[b];
    std::size_t k = kApostropheClass + 1;
    while (k < classes.count) {
      const GlyphCodes& seen = kSingleOutputs[Index(classes.representative[k])];
      if (seen.size == out.size && seen.bytes == out.bytes) break;
      ++k;
    }
    if (k == classes.count) classes.representative[classes.count++] = static_cast<char>(b);
    classes.of[b] = static_cast<std::uint8_t>(k);
  }
  return classes;
}
constexpr FirstClasses kFirstClasses = MakeFirstClasses();

// The character after the one scanned counts by its class of kScanClassOf.
constexpr std::size_t kSecondClasses = kOtherClass + 1;
constexpr std::size_t kKeys = kFirstClasses.count * kSecondClasses;
// The fused table's rows are a power of two long, so that a row's number
// and its state are a shift apart.
constexpr std::size_t kRowLength = std::bit_ceil(kKeys);

// The scan's step for a key: as kScanSteps has it for a character of a
// class, its single-character rule for the others.
constexpr ScanStep KeyStep(std::size_t key) {
  const std::size_t first = key / kSecondClasses;
  const std::size_t second = key % kSecondClasses;
  if (first < kOtherClass) return kScanSteps[first * kScanClasses + second];
  ScanStep step;
  step.kind = ScanKind::kWrite;
  SetCodes(step, kSingleOutputs[Index(kFirstClasses.representative[first])]);
  return step;
}

constexpr std::array<ScanStep, kKeys> MakeKeySteps() {
  std::array<ScanStep, kKeys> steps{};
  for (std::size_t key = 0; key < kKeys; ++key) steps[key] = KeyStep(key);
  return steps;
}
constexpr std::array<ScanStep, kKeys> kKeySteps = MakeKeySteps();

// For each byte, its class times kSecondClasses: the start of its keys.
constexpr std::array<std::uint16_t, 256> MakeFirstKeys() {
  std::array<std::uint16_t, 256> keys{};
  for (std::size_t b = 0; b < 256; ++b)
    keys[b] = static_cast<std::uint16_t>(kFirstClasses.of[b] * kSecondClasses);
  return keys;
}
constexpr std::array<std::uint16_t, 256> kFirstKeys = MakeFirstKeys();

// Keys are numbered with those whose step consumes two characters last,
// so that the key itself says how far its step moves on: one compare of a
// value already in a register, where a table of how far would be one more
// load for every step.
struct KeyOrder {
  std::array<std::uint16_t, kKeys> of{};  // the number of each key of kKeySteps
  std::size_t firstOfTwo = 0;             // the first key that consumes two
};
constexpr KeyOrder MakeKeyOrder() {
  KeyOrder order;
  std::size_t next = 0;
  for (const int consumed : {1, 2})
    for (std::size_t key = 0; key < kKeys; ++key)
      if ((kKeySteps[key].consumed == 2) == (consumed == 2))
        order.of[key] = static_cast<std::uint16_t>(next++);
  for (std::size_t key = 0; key < kKeys; ++key)
    if (kKeySteps[key].consumed == 1) ++order.firstOfTwo;
  return order;
}
constexpr KeyOrder kKeyOrder = MakeKeyOrder();
static_assert(kKeyOrder.firstOfTwo < kKeys);

constexpr bool ConsumesOneOrTwo() {
  for (const ScanStep& step : kKeySteps)
    if (step.consumed != 1 && step.consumed != 2) return false;
  return true;
}
static_assert(ConsumesOneOrTwo());

// The key of every two bytes, indexed by the two read as one 16-bit
// number: one load where the two classes take four.
constexpr std::size_t PairNumber(unsigned char first, unsigned char second) {
  const std::size_t a = first;
  const std::size_t b = second;
  return std::endian::native == std::endian::little ? a | b << 8 : a << 8 | b;
}
constexpr std::array<std::uint16_t, 65536> MakePairKeys() {
  std::array<std::uint16_t, 65536> keys{};
  for (std::size_t a = 0; a < 256; ++a)
    for (std::size_t b = 0; b < 256; ++b)
      keys[PairNumber(static_cast<unsigned char>(a), static_cast<unsigned char>(b))] =
          kKeyOrder.of[kFirstKeys[a] + kScanClassOf[b]];
  return keys;
}
LUMIC_RULE_TABLE std::array<std::uint16_t, 65536> kPairKeys = text::BuildRuleTable(MakePairKeys);

inline std::size_t KeyAt(const char* w) {
  std::uint16_t pair;
  std::memcpy(&pair, w, sizeof pair);
  return kPairKeys[pair];
}

// The walk's output pointer stands on a `7` that the finishing rules hold
// (whose variant the next glyph decides), and after the last byte written
// otherwise: a step from such a state writes that byte again, as `7` or
// `6`, so that no step needs to know where it writes but from the pointer.
constexpr bool HoldsR(std::size_t state) { return stages::kFinishingTable.rules[state].holdsR; }

// A step's glyphs finished from one state: four bytes stored at the output
// pointer, which then moves by `advance`, and the walk going on with the
// row at entry `next` (the next state times kRowLength). A step that is
// not one look-up (a group that the third character may complete, or
// glyphs that finish into more than four bytes) has `next` kNotOneStep and
// moves nothing: its four bytes (the held `7` first, if there is one) land
// where the steps that do it write over them.
constexpr std::uint16_t kNotOneStep = 0xFFFF;
struct FusedStep {
  std::array<char, 4> bytes{};
  std::int8_t advance = 0;
  std::uint8_t unused = 0;
  std::uint16_t next = kNotOneStep;
};
static_assert(sizeof(FusedStep) == 8);

struct FusedTable {
  std::array<FusedStep, stages::kFinishingStates * kRowLength> steps{};
  // For each key whose step consumes one character, the row that follows
  // it after a letter; kNeverLikely for the others, so that the common
  // step is told by one compare.
  std::array<std::uint16_t, kKeys> likelyNext{};
};
constexpr std::uint16_t kNeverLikely = kNotOneStep - 1;
static_assert(stages::kFinishingStates * kRowLength < kNeverLikely,
              "rows must fit the entries' `next` beside its mark");

// The glyphs `scan` writes (a kWrite step) finished from `state`, as
// FinishingRules::Apply does it; kNotOneStep where they do not fit.
constexpr FusedStep FinishStep(std::size_t state, const ScanStep& scan) {
  const auto& finishing = stages::kFinishingTable;
  FusedStep fused;
  // A step that is no look-up stores the held `7` back where it stands.
  if (HoldsR(state)) fused.bytes[0] = '7';
  // The finishing walk into a buffer whose first byte stands for the one
  // before.
  std::array<char, 16> out{'7'};
  std::size_t at = 1, from = 1;
  std::size_t row = state * 256;
  for (std::size_t g = 0; g < scan.size; ++g) {
    const stages::FinishingEntry& entry =
        finishing.entries[row + static_cast<unsigned char>(scan.bytes[g])];
    at -= entry.back;
    from = at < from ? at : from;
    for (std::size_t b = 0; b < entry.size; ++b) out[at + b] = entry.bytes[b];
    at += entry.size;
    row = entry.next;
  }
  // From the held `7`, if there is one.
  const std::size_t first = HoldsR(state) ? 0 : 1;
  if (from < first || at - first > fused.bytes.size()) return fused;  // kNotOneStep
  for (std::size_t b = first; b < at; ++b) fused.bytes[b - first] = out[b];
  const std::size_t nextState = row / 256;
  fused.advance = static_cast<std::int8_t>(at - first - (HoldsR(nextState) ? 1 : 0));
  fused.next = static_cast<std::uint16_t>(nextState * kRowLength);
  return fused;
}

constexpr FusedTable MakeFusedTable() {
  const auto& finishing = stages::kFinishingTable;
  FusedTable t;
  for (std::size_t state = 0; state < stages::kFinishingStates; ++state) {
    for (std::size_t key = 0; key < kKeys; ++key) {
      const ScanStep& scan = kKeySteps[key];
      FusedStep& fused = t.steps[state * kRowLength + kKeyOrder.of[key]];
      if (scan.kind == ScanKind::kWrite) {
        fused = FinishStep(state, scan);
      } else if (HoldsR(state)) {  // kNotOneStep
        fused.bytes[0] = '7';
      }
    }
  }
  const std::size_t afterLetter =
      finishing
          .entries[static_cast<unsigned char>(stages::kClassRepresentative[stages::kOtherByte])]
          .next /
      256;
  for (std::size_t key = 0; key < kKeys; ++key) {
    const FusedStep& step = t.steps[afterLetter * kRowLength + key];
    const bool oneCharacter = key < kKeyOrder.firstOfTwo;
    t.likelyNext[key] = step.next != kNotOneStep && oneCharacter ? step.next : kNeverLikely;
  }
  return t;
}
LUMIC_RULE_TABLE FusedTable kFusedTable = text::BuildRuleTable(MakeFusedTable);

// The two capitals that may start a three-letter group (kMaybeGroup): what
// they write when the third character completes a group, and when it does
// not (the two as a pair), finished from each state. Where that is no one
// look-up either, the step goes the way of the rules.
constexpr std::size_t CountGroupStartKeys() {
  std::size_t count = 0;
  for (const ScanStep& step : kKeySteps) count += step.kind == ScanKind::kMaybeGroup ? 1 : 0;
  return count;
}
constexpr std::size_t kGroupStartKeys = CountGroupStartKeys();

struct GroupStarts {
  // For each key, 1 + the index of its start among them; 0 for the others.
  std::array<std::uint8_t, kKeys> startOf{};
  std::size_t count = 0;  // kGroupStartKeys once made
  // By state, then start: the step as a pair, and as each group.
  std::array<FusedStep, stages::kFinishingStates * kGroupStartKeys> asPair{};
  std::array<FusedStep, stages::kFinishingStates * kThreeLetterGroups.size()> asGroup{};
};

constexpr GroupStarts MakeGroupStarts() {
  GroupStarts g;
  for (std::size_t key = 0; key < kKeys; ++key) {
    if (kKeySteps[key].kind != ScanKind::kMaybeGroup) continue;
    g.startOf[kKeyOrder.of[key]] = static_cast<std::uint8_t>(++g.count);
    ScanStep pair = kKeySteps[key];
    pair.kind = ScanKind::kWrite;
    for (std::size_t state = 0; state < stages::kFinishingStates; ++state)
      g.asPair[state * kGroupStartKeys + g.count - 1] = FinishStep(state, pair);
  }
  for (std::size_t k = 0; k < kThreeLetterGroups.size(); ++k) {
    ScanStep group;
    SetCodes(group, Codes(std::string_view(&kThreeLetterGroups[k].code, 1)));
    group.consumed = 3;
    for (std::size_t state = 0; state < stages::kFinishingStates; ++state)
      g.asGroup[state * kThreeLetterGroups.size() + k] = FinishStep(state, group);
  }
  return g;
}
constexpr GroupStarts kGroupStarts = MakeGroupStarts();

// The index in kThreeLetterGroups of the group at `s`, or none.
inline std::size_t ThreeLetterGroupAt(const char* s) {
  for (std::size_t k = 0; k < kThreeLetterGroups.size(); ++k) {
    const std::string_view reading = kThreeLetterGroups[k].reading;
    if (s[0] == reading[0] && s[1] == reading[1] && s[2] == reading[2]) return k;
  }
  return kThreeLetterGroups.size();
}

// Where the walk stands: its position, the row of its state, and the end
// of its output.
struct WalkPoint {
  const char* p;
  std::size_t row;
  char* at;
};

// The steps that are no single look-up, as the scan and the finishing
// rules do them one after the other: the step's raw glyphs, then the
// finishing walk over them. Taken and given by value, so that the walk
// keeps its own in registers.
[[gnu::noinline]] WalkPoint ScanAndFinishOneByOne(WalkPoint from, std::size_t key,
                                                  FinishingRules& rules) {
  // Two capitals that may start a group: the group or the pair, each one
  // look-up but for a few states.
  if (const std::size_t start = kGroupStarts.startOf[key]; start != 0) {
    const std::size_t state = from.row / kRowLength;
    const std::size_t group = ThreeLetterGroupAt(from.p);
    const bool isGroup = group < kThreeLetterGroups.size();
    const FusedStep& step = isGroup
                                ? kGroupStarts.asGroup[state * kThreeLetterGroups.size() + group]
                                : kGroupStarts.asPair[state * kGroupStartKeys + start - 1];
    if (step.next != kNotOneStep) {
      std::memcpy(from.at, step.bytes.data(), step.bytes.size());
      return {from.p + (isGroup ? 3 : 2), step.next, from.at + step.advance};
    }
  }
  std::array<char, kMostGlyphsPerCharacter + kScanSlack> raw;
  std::size_t written = 0;
  const char* const reached = from.p + ScanWindow(from.p, 1, raw.data(), written);
  rules.SetState(from.row / kRowLength);
  char* const at =
      rules.Apply(raw.data(), written, from.at + (HoldsR(from.row / kRowLength) ? 1 : 0));
  return {reached, rules.State() * kRowLength, at - (rules.HoldsR() ? 1 : 0)};
}

// One step of the walk at `p`: its bytes written at `at`, `row` moved on.
// Returns true for the common step, that consumes one character and goes
// on with the row likelyNext gave: `p` is then left for the caller to move
// on by one. For any other step it moves `p` itself and returns false.
[[gnu::always_inline]] inline bool FusedStepAt(const FusedTable& table, const char*& p,
                                               FinishingRules& rules, std::size_t& row, char*& at) {
  const std::size_t key = KeyAt(p);
  const FusedStep& step = table.steps[row + key];
  std::memcpy(at, step.bytes.data(), step.bytes.size());
  at += step.advance;
  // Nearly always the row after a letter, and one character consumed
  // (text/take_likely.h).
  const std::uint16_t& likely = table.likelyNext[key];
  if (step.next != likely) [[unlikely]] {
    if (step.next == kNotOneStep) {
      const WalkPoint after = ScanAndFinishOneByOne({p, row, at}, key, rules);
      p = after.p;
      row = after.row;
      at = after.at;
      return false;
    }
    row = step.next;
    p += key >= kKeyOrder.firstOfTwo ? 2 : 1;
    return false;
  }
  row = *static_cast<const volatile std::uint16_t*>(&likely);
  return true;
}

}  // namespace

std::size_t ScanAndFinishWindow(const char* w, std::size_t end, FinishingRules& rules, char*& out) {
  const FusedTable& table = kFusedTable;
  std::size_t row = rules.State() * kRowLength;  // in a register for the loop
  char* at = out - (rules.HoldsR() ? 1 : 0);
  const char* p = w;
  const char* const stop = w + end;
  // Four steps a round while four characters are left: the common step
  // consumes one and leaves one at least for the next, which so needs no
  // check of the end. Any other step goes round again.
  while (stop - p > 3) {
    if (!FusedStepAt(table, p, rules, row, at)) continue;
    ++p;
    if (!FusedStepAt(table, p, rules, row, at)) continue;
    ++p;
    if (!FusedStepAt(table, p, rules, row, at)) continue;
    ++p;
    if (!FusedStepAt(table, p, rules, row, at)) continue;
    ++p;
  }
  while (p < stop) {  // the last characters
    if (FusedStepAt(table, p, rules, row, at)) ++p;
  }
  rules.SetState(row / kRowLength);
  out = at + (rules.HoldsR() ? 1 : 0);
  return static_cast<std::size_t>(p - w);
}

std::size_t ScanWindow(const char* w, std::size_t end, char* raw, std::size_t& written) {
  char* out = raw;
  std::size_t i = 0;
  while (i < end) {
    const auto c = static_cast<unsigned char>(w[i]);
    const ScanStep& step = kScanSteps[kScanClassOf[c] * kScanClasses +
                                      kScanClassOf[static_cast<unsigned char>(w[i + 1])]];
    if (step.kind == ScanKind::kWrite) {
      out = Write(out, step);
      i += text::TakeLikely(step.consumed, kOneCharacter);
      continue;
    }
    switch (step.kind) {
      case ScanKind::kSingle:  // R0 (the numeral codes write nothing) and R6 to R10
        out = Write(out, kSingleOutputs[c]);
        i += 1;
        break;
      case ScanKind::kMaybeGroup:
        if (const char group = ThreeLetterCodeAt(w + i); group != 0) {  // R3
          *out++ = group;
          i += 3;
        } else {
          out = Write(out, step);
          i += step.consumed;
        }
        break;
      case ScanKind::kWrite: break;
    }
  }
  written = static_cast<std::size_t>(out - raw);
  return i;
}

}  // namespace lumic::translator
