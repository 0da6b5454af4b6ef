// SPDX-License-Identifier: MIT
#pragma once
// The R variant and the clean-up passes as streaming stages. Each stage
// takes the characters of its pass's input one at a time (Push) and hands
// the characters of its pass's output to the next stage; Finish marks the
// end of the line. The routines of cleanup.h chain the stages over a whole
// string, in one sweep with no intermediate copies.
//
// The decision of each pass is a small value type (a "rule") that holds
// only the few characters it remembers; a stage is that rule plus a link to
// the next stage. TranscribeLine runs neither the stages nor the rules: it
// finishes each window of raw glyphs by walking one table built from the
// rules and RVariantOf at compile time (finishing_table.h). The tests step
// the rules beside that table, and hold TranscribeLine to the routines of
// cleanup.h.
//
// A deleting pass scans with an index that steps on after a deletion, so the
// character that moves into the freed place is kept without being tested. A
// rule reproduces that with a flag; "the character before" is always the
// last one the rule kept.

#include <array>
#include <cstddef>
#include <string>

#include "translator/translum/glyphs.h"

namespace lumic::translator::stages {

constexpr std::size_t Index(char c) { return static_cast<unsigned char>(c); }

constexpr bool IsCarrier(char c) { return c == kShortCarrier || c == kLongCarrier; }

// For each byte: its letter form when it is a vowel sign in carrier form
// (else 0), and whether it is a vowel sign of either form.
struct VowelSignTables {
  std::array<char, 256> letterFormOf{};
  std::array<bool, 256> isVowelSign{};
};
constexpr VowelSignTables MakeVowelSignTables() {
  VowelSignTables t;
  for (std::size_t k = 0; k < kShortCarrierSigns.size(); ++k) {
    const char carrierForm = kShortCarrierSigns[k][1];
    t.letterFormOf[Index(carrierForm)] = kLetterForms[k];
    t.isVowelSign[Index(carrierForm)] = true;
    t.isVowelSign[Index(kLetterForms[k])] = true;
  }
  return t;
}
inline constexpr VowelSignTables kVowelSigns = MakeVowelSignTables();

constexpr bool IsCarrierForm(char c) { return kVowelSigns.letterFormOf[Index(c)] != 0; }

// `7` becomes `6` unless a carrier follows it; `next` is NUL at the end of
// the line.
constexpr char RVariantOf(char c, char next) { return c == '7' && !IsCarrier(next) ? '6' : c; }

// The R variant as a rule over a stream: holds one character back until
// the one after it comes.
class RVariantRule {
 public:
  // Takes `c`; true when it lets the character before it out, as `out`.
  bool Take(char c, char& out) {
    const bool hadOne = holding_;
    out = RVariantOf(held_, c);
    held_ = c;
    holding_ = true;
    return hadOne;
  }
  // At the end of the line: true when a character was held, as `out`.
  bool Flush(char& out) {
    const bool hadOne = holding_;
    out = RVariantOf(held_, '\0');
    holding_ = false;
    return hadOne;
  }

 private:
  char held_ = 0;
  bool holding_ = false;
};

// Pass 1: a short carrier is deleted when the character before it is none
// of blank and the carrier forms, and the one two before is not a short
// carrier. The line starts as if after two blanks: at its first position
// nothing is deleted, and at its second only the character before counts.
class CarrierRule {
 public:
  // True when `c` stays.
  constexpr bool Keeps(char c) {
    if (c == kShortCarrier && !skipNext_ && before_ != ' ' && !IsCarrierForm(before_) &&
        twoBefore_ != kShortCarrier) {
      skipNext_ = true;
      return false;
    }
    skipNext_ = false;
    twoBefore_ = before_;
    before_ = c;
    return true;
  }

 private:
  friend constexpr bool operator==(const CarrierRule&, const CarrierRule&) = default;

  char before_ = ' ';
  char twoBefore_ = ' ';
  bool skipNext_ = false;
};

// Pass 2: a vowel sign in carrier form that does not follow a carrier takes
// its letter form. Nothing is deleted. The first character of the line
// keeps its form, as after a carrier.
class LetterFormRule {
 public:
  // `c` as this pass writes it.
  constexpr char Form(char c) {
    const char written = (*forms_)[Index(c)];
    forms_ = IsCarrier(c) ? &kWritten[0] : &kWritten[1];
    return written;
  }

 private:
  // Each byte as written after a carrier (as it is) and after anything else
  // (a carrier form becomes its letter form).
  static constexpr std::array<std::array<char, 256>, 2> kWritten = [] {
    std::array<std::array<char, 256>, 2> table{};
    for (std::size_t c = 0; c < 256; ++c) {
      const char letterForm = kVowelSigns.letterFormOf[c];
      table[0][c] = static_cast<char>(c);
      table[1][c] = letterForm != 0 ? letterForm : static_cast<char>(c);
    }
    return table;
  }();

  friend constexpr bool operator==(const LetterFormRule&, const LetterFormRule&) = default;

  const std::array<char, 256>* forms_ = &kWritten[0];  // the row for the character before
};

// Pass 3: `h` is deleted when the character before it is none of blank and
// the vowel signs of either form. The line starts as if after a blank: its
// first character stays.
class YLetterRule {
 public:
  // True when `c` stays.
  constexpr bool Keeps(char c) {
    if (c == 'h' && !skipNext_ && before_ != ' ' && !kVowelSigns.isVowelSign[Index(before_)]) {
      skipNext_ = true;
      return false;
    }
    skipNext_ = false;
    before_ = c;
    return true;
  }

 private:
  friend constexpr bool operator==(const YLetterRule&, const YLetterRule&) = default;

  char before_ = ' ';
  bool skipNext_ = false;
};

// The stages: each rule linked to the stage after it.
template <typename Next>
class RVariantChooser {
 public:
  explicit RVariantChooser(Next& next) : next_(next) {}
  void Push(char c) {
    if (char out; rule_.Take(c, out)) next_.Push(out);
  }
  void Finish() {
    if (char out; rule_.Flush(out)) next_.Push(out);
    next_.Finish();
  }

 private:
  Next& next_;
  RVariantRule rule_;
};

template <typename Next>
class CarrierRemover {
 public:
  explicit CarrierRemover(Next& next) : next_(next) {}
  void Push(char c) {
    if (rule_.Keeps(c)) next_.Push(c);
  }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  CarrierRule rule_;
};

template <typename Next>
class LetterFormer {
 public:
  explicit LetterFormer(Next& next) : next_(next) {}
  void Push(char c) { next_.Push(rule_.Form(c)); }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  LetterFormRule rule_;
};

template <typename Next>
class YLetterRemover {
 public:
  explicit YLetterRemover(Next& next) : next_(next) {}
  void Push(char c) {
    if (rule_.Keeps(c)) next_.Push(c);
  }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  YLetterRule rule_;
};

// The three clean-up passes in their order, ending in `Last`.
template <typename Last>
struct CleanUpChain {
  explicit CleanUpChain(Last& last)
      : yLetters(last), letterForms(yLetters), carriers(letterForms) {}
  YLetterRemover<Last> yLetters;
  LetterFormer<YLetterRemover<Last>> letterForms;
  CarrierRemover<LetterFormer<YLetterRemover<Last>>> carriers;
  void Push(char c) { carriers.Push(c); }
  void Finish() { carriers.Finish(); }
};

// Feeds every character of `text` into `stage`, then finishes it.
template <typename Stage>
void FeedAll(std::string_view text, Stage& stage) {
  for (const char c : text) stage.Push(c);
  stage.Finish();
}

}  // namespace lumic::translator::stages
