// SPDX-License-Identifier: MIT
#pragma once
// ChooseRVariant and the three clean-up passes over a window of raw glyphs,
// with what they remember from the windows before it.

#include <cstddef>

#include "translator/translum/cleanup_stages.h"

namespace lumic::translator {

// The R variant by the byte after each `7`, then the rules of the clean-up
// stages in cleanup_stages.h, held by value and applied in the stages'
// order. They remember the end of the previous window.
struct FinishingRules {
  stages::CarrierRule carriers;
  stages::LetterFormRule letterForms;
  stages::YLetterRule yLetters;
  // The last raw glyph of a window after which the line went on: its R
  // variant waits for the byte after it.
  char carried = '\0';
  bool hasCarried = false;

  // Finishes raw[0, size) in place and returns the bytes written (nothing
  // is written ahead of what has been read); raw[size] must be writable.
  // The R variant of the last byte depends on the byte after it, which only
  // the next window holds: unless the line ends here, that byte is left for
  // the caller to carry over. The rules are copied into locals for the
  // loop, so that their state stays in registers rather than being reloaded
  // after each byte written.
  std::size_t Apply(char* raw, std::size_t size, bool endOfLine) {
    FinishingRules rules = *this;
    char* at = raw;
    const std::size_t decided = endOfLine || size == 0 ? size : size - 1;
    raw[size] = '\0';  // after the last byte of the line: no carrier
    for (std::size_t i = 0; i < decided; ++i) {
      char c = stages::RVariantOf(raw[i], raw[i + 1]);
      if (!rules.carriers.Keeps(c)) continue;
      c = rules.letterForms.Form(c);
      if (rules.yLetters.Keeps(c)) *at++ = c;
    }
    *this = rules;
    return static_cast<std::size_t>(at - raw);
  }
};

}  // namespace lumic::translator
