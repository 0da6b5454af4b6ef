#pragma once
// The clean-up passes as streaming stages. Each stage takes the characters
// of its pass's input one at a time (Push) and hands the characters of its
// pass's output to the next stage; Finish marks the end of the line. Chained
// behind the scan they finish a raw glyph line in the same sweep that
// writes it, with no intermediate copies; the routines of cleanup.h chain
// the same stages over a whole string.
//
// A deleting pass scans with an index that steps on after a deletion, so the
// character that moves into the freed place is kept without being tested. A
// stage reproduces that with a flag; "the character before" is always the
// last one the stage kept.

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

// `7` becomes `6` unless a carrier follows it: holds one character back.
template <typename Next>
class RVariantChooser {
 public:
  explicit RVariantChooser(Next& next) : next_(next) {}
  void Push(char c) {
    if (holding_) next_.Push(held_ == '7' && !IsCarrier(c) ? '6' : held_);
    held_ = c;
    holding_ = true;
  }
  void Finish() {
    if (holding_) next_.Push(held_ == '7' ? '6' : held_);
    holding_ = false;
    next_.Finish();
  }

 private:
  Next& next_;
  char held_ = 0;
  bool holding_ = false;
};

// Pass 1: a short carrier is deleted when the character before it is none
// of blank and the carrier forms, and the one two before is not a short
// carrier.
template <typename Next>
class CarrierRemover {
 public:
  explicit CarrierRemover(Next& next) : next_(next) {}
  void Push(char c) {
    if (c == kShortCarrier && !skipNext_ && kept_ >= 1 && before_ != ' ' &&
        !IsCarrierForm(before_) && !(kept_ >= 2 && twoBefore_ == kShortCarrier)) {
      skipNext_ = true;
      return;
    }
    skipNext_ = false;
    twoBefore_ = before_;
    before_ = c;
    if (kept_ < 2) ++kept_;
    next_.Push(c);
  }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  char before_ = 0;
  char twoBefore_ = 0;
  int kept_ = 0;  // characters kept so far, counted up to 2
  bool skipNext_ = false;
};

// Pass 2: a vowel sign in carrier form that does not follow a carrier takes
// its letter form. Nothing is deleted.
template <typename Next>
class LetterFormer {
 public:
  explicit LetterFormer(Next& next) : next_(next) {}
  void Push(char c) {
    const char letterForm = kVowelSigns.letterFormOf[Index(c)];
    const bool onLetter = started_ && !IsCarrier(before_);
    before_ = c;
    started_ = true;
    next_.Push(letterForm != 0 && onLetter ? letterForm : c);
  }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  char before_ = 0;
  bool started_ = false;
};

// Pass 3: `h` is deleted when the character before it is none of blank and
// the vowel signs of either form.
template <typename Next>
class YLetterRemover {
 public:
  explicit YLetterRemover(Next& next) : next_(next) {}
  void Push(char c) {
    if (c == 'h' && !skipNext_ && started_ && before_ != ' ' &&
        !kVowelSigns.isVowelSign[Index(before_)]) {
      skipNext_ = true;
      return;
    }
    skipNext_ = false;
    before_ = c;
    started_ = true;
    next_.Push(c);
  }
  void Finish() { next_.Finish(); }

 private:
  Next& next_;
  char before_ = 0;
  bool started_ = false;
  bool skipNext_ = false;
};

// The three clean-up passes in their order, ending in `Last`.
template <typename Last>
struct CleanUpChain {
  explicit CleanUpChain(Last& last) : yLetters(last), letterForms(yLetters), carriers(letterForms) {}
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
