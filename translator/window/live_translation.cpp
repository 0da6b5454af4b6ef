// SPDX-License-Identifier: MIT
#include "translator/window/live_translation.h"

#include "translator/window/glyph_pane.h"
#include "translator/window/input_pane.h"

namespace lumic::translator {

LiveTranslation::LiveTranslation(InputPane* input, GlyphPane* output, QObject* parent)
    : QObject(parent), input_(input), output_(output) {
  connect(input_, &InputPane::outputChanged, this, &LiveTranslation::applyToOutput);
}

void LiveTranslation::showInput() { input_->inputReset(); }

void LiveTranslation::showOutput() { output_->linesReset(); }

// The session has replaced its output lines already; the pane shows them.
void LiveTranslation::applyToOutput(const OutputChange& change) {
  if (change.whole)
    showOutput();
  else
    output_->linesReplaced(change.first, change.removed, static_cast<int>(change.lines.size()));
  emit statusChanged();
}

}  // namespace lumic::translator
