// SPDX-License-Identifier: MIT
#pragma once
// The R variant and the three clean-up rules of cleanup_stages.h as one
// table, built from the rules themselves at compile time: TranscribeLine's
// finishing pass walks it with one look-up and one 2-byte copy per raw
// glyph instead of stepping four rules.
//
// The rules tell bytes apart only by a few classes (a blank, either
// carrier, a vowel sign in carrier or letter form, the letter of Y, the
// `7` whose variant the byte after it decides, anything else). The table's
// states are the states the rules reach from the start of a line when fed
// one byte of each class; its rows, one per state, hold an entry for every
// byte, so that the walk needs no look-up of the byte's class. A test steps
// the rules beside the table in every state on every byte.
//
// The R variant looks ahead: a `7` stays `7` only before a carrier. The
// clean-up rules treat `6` and `7` alike and never drop either, so the
// table writes a `7` as it comes and, on the byte after it, steps back to
// write `6` over it where that byte is no carrier.

#include <array>
#include <cstddef>
#include <cstdint>

#include "translator/translum/cleanup_stages.h"
#include "translator/translum/glyphs.h"

namespace lumic::translator::stages {

enum ByteClass : std::uint8_t {
  kOtherByte,
  kBlankByte,
  kShortCarrierByte,
  kLongCarrierByte,
  kCarrierFormByte,
  kLetterFormByte,
  kYLetterByte,
  kRByte,
  kByteClasses
};

constexpr ByteClass ClassOf(char c) {
  if (c == ' ') return kBlankByte;
  if (c == kShortCarrier) return kShortCarrierByte;
  if (c == kLongCarrier) return kLongCarrierByte;
  if (IsCarrierForm(c)) return kCarrierFormByte;
  if (kVowelSigns.isVowelSign[Index(c)]) return kLetterFormByte;
  if (c == 'h') return kYLetterByte;
  if (c == '7') return kRByte;
  return kOtherByte;
}

// One byte of each class, the first in code order.
inline constexpr std::array<char, kByteClasses> kClassRepresentative = [] {
  std::array<char, kByteClasses> reps{};
  std::array<bool, kByteClasses> found{};
  for (std::size_t c = 0; c < 256; ++c) {
    const ByteClass k = ClassOf(static_cast<char>(c));
    if (!found[k]) reps[k] = static_cast<char>(c);
    found[k] = true;
  }
  return reps;
}();

// The rules a state of the table stands for: the three clean-up rules in
// their order (a byte that the first keeps takes the second's form, which
// the third may drop), and whether the last raw glyph was a `7`.
struct FinishingState {
  CarrierRule carriers;
  LetterFormRule letterForms;
  YLetterRule yLetters;
  bool holdsR = false;

  // The clean-up rules on `c`: true when it stays, written as `out`.
  constexpr bool CleanUp(char c, char& out) {
    if (!carriers.Keeps(c)) return false;
    out = letterForms.Form(c);
    return yLetters.Keeps(out);
  }
  // Whether the `7` before `c` (if the last glyph was one) becomes `6`.
  constexpr bool TurnsRBefore(char c) const { return holdsR && RVariantOf('7', c) == '6'; }

  // Steps over `c`, the next raw glyph.
  constexpr bool Step(char c, char& out) {
    holdsR = c == '7';
    return CleanUp(c, out);
  }
  friend constexpr bool operator==(const FinishingState&, const FinishingState&) = default;
};

// What one raw glyph does in one state: step back over `back` bytes already
// written (the `7` before it, to be written as `6`), write `size` bytes
// from there, and go on with the row that starts at entry `next`.
struct FinishingEntry {
  std::array<char, 2> bytes{};
  std::uint8_t size = 0;
  std::uint8_t back = 0;
  std::uint16_t next = 0;
};

inline constexpr std::size_t kMostFinishingStates = 128;

struct FinishingTable {
  std::size_t states = 0;
  std::array<FinishingState, kMostFinishingStates> rules{};  // what each state stands for
  // The state after one byte of each class.
  std::array<std::array<std::uint8_t, kByteClasses>, kMostFinishingStates> nextState{};
  // The table walked: 256 entries per state, state by state.
  std::array<FinishingEntry, kMostFinishingStates * 256> entries{};
};

constexpr FinishingTable MakeFinishingTable() {
  FinishingTable t;
  t.rules[0] = FinishingState{};  // the start of a line
  t.states = 1;
  // The states reached from the start, one byte of each class at a time.
  for (std::size_t s = 0; s < t.states; ++s) {
    for (std::size_t k = 0; k < kByteClasses; ++k) {
      FinishingState after = t.rules[s];
      char out = 0;
      after.Step(kClassRepresentative[k], out);
      std::size_t next = 0;
      while (next < t.states && !(t.rules[next] == after)) ++next;
      if (next == t.states) {
        if (t.states == kMostFinishingStates) throw "more finishing states than the table holds";
        t.rules[t.states++] = after;
      }
      t.nextState[s][k] = static_cast<std::uint8_t>(next);
    }
  }
  // Every byte in every state, stepped through the rules themselves.
  for (std::size_t s = 0; s < t.states; ++s) {
    for (std::size_t b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      FinishingEntry& entry = t.entries[s * 256 + b];
      FinishingState after = t.rules[s];
      if (after.TurnsRBefore(c)) {
        entry.back = 1;
        entry.bytes[entry.size++] = '6';
      }
      char out = 0;
      if (after.Step(c, out)) entry.bytes[entry.size++] = out;
      entry.next = static_cast<std::uint16_t>(t.nextState[s][ClassOf(c)] * 256);
    }
  }
  return t;
}

inline constexpr FinishingTable kFinishingTable = MakeFinishingTable();

}  // namespace lumic::translator::stages
