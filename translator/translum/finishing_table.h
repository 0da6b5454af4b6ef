#pragma once
// The three clean-up rules of cleanup_stages.h as one table, built from
// the rules themselves at compile time: TranscribeLine's finishing pass
// walks it with one look-up per byte instead of stepping three rules.
//
// The rules tell bytes apart only by a few classes (a blank, either
// carrier, a vowel sign in carrier or letter form, the letter of Y,
// anything else), so the table is indexed by a byte's class. Its states
// are the states the three rules reach from the start of a line when fed
// one byte of each class: every state keeps the rules it stands for, which
// the tests step beside the table on every byte.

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
  kByteClasses
};

constexpr ByteClass ClassOf(char c) {
  if (c == ' ') return kBlankByte;
  if (c == kShortCarrier) return kShortCarrierByte;
  if (c == kLongCarrier) return kLongCarrierByte;
  if (IsCarrierForm(c)) return kCarrierFormByte;
  if (kVowelSigns.isVowelSign[Index(c)]) return kLetterFormByte;
  if (c == 'h') return kYLetterByte;
  return kOtherByte;
}

inline constexpr std::array<ByteClass, 256> kClassOf = [] {
  std::array<ByteClass, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = ClassOf(static_cast<char>(c));
  return table;
}();

// One byte of each class, the first in code order.
inline constexpr std::array<char, kByteClasses> kClassRepresentative = [] {
  std::array<char, kByteClasses> reps{};
  std::array<bool, kByteClasses> found{};
  for (std::size_t c = 0; c < 256; ++c) {
    const ByteClass k = kClassOf[c];
    if (!found[k]) reps[k] = static_cast<char>(c);
    found[k] = true;
  }
  return reps;
}();

// The three rules in their order: a byte that the first keeps takes the
// second's form, which the third may drop.
struct CleanUpRules {
  CarrierRule carriers;
  LetterFormRule letterForms;
  YLetterRule yLetters;

  // True when `c` stays, written as `out`.
  constexpr bool Step(char c, char& out) {
    if (!carriers.Keeps(c)) return false;
    out = letterForms.Form(c);
    return yLetters.Keeps(out);
  }
  friend constexpr bool operator==(const CleanUpRules&, const CleanUpRules&) = default;
};

// What a byte does in a state: dropped, written as it is, or written in
// its letter form; and the state after it.
enum class Write : std::uint8_t { kNothing, kAsIs, kLetterForm };

struct Transition {
  std::uint8_t next = 0;
  Write write = Write::kNothing;
};

inline constexpr std::size_t kMostCleanUpStates = 128;

struct CleanUpTable {
  std::array<CleanUpRules, kMostCleanUpStates> rules{};  // what each state stands for
  std::size_t states = 0;
  std::array<std::array<Transition, kByteClasses>, kMostCleanUpStates> transitions{};
};

constexpr CleanUpTable MakeCleanUpTable() {
  CleanUpTable t;
  t.rules[0] = CleanUpRules{};
  t.states = 1;
  for (std::size_t s = 0; s < t.states; ++s) {
    for (std::size_t k = 0; k < kByteClasses; ++k) {
      const char c = kClassRepresentative[k];
      CleanUpRules after = t.rules[s];
      char out = 0;
      Transition& transition = t.transitions[s][k];
      transition.write = !after.Step(c, out) ? Write::kNothing : out == c ? Write::kAsIs : Write::kLetterForm;
      std::size_t next = 0;
      while (next < t.states && !(t.rules[next] == after)) ++next;
      if (next == t.states) {
        if (t.states == kMostCleanUpStates) throw "more clean-up states than the table holds";
        t.rules[t.states++] = after;
      }
      transition.next = static_cast<std::uint8_t>(next);
    }
  }
  return t;
}

inline constexpr CleanUpTable kCleanUpTable = MakeCleanUpTable();

// The byte a transition writes for `c`.
constexpr char Written(Write write, char c) {
  return write == Write::kLetterForm ? kVowelSigns.letterFormOf[Index(c)] : c;
}

}  // namespace lumic::translator::stages
