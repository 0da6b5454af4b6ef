// SPDX-License-Identifier: MIT
#pragma once
// LiveTranslation: the Qt side of translation as you type, between the
// panes and the TranslatorSession that holds the rules.
//
// The input pane hands every edit of the user's to the session itself
// (InputPane, through its InputEditor); with translation as you type on,
// the session answers which output lines to replace, and only those rows
// of the output pane are repainted, so a key stroke costs the same in a
// pane of ten lines as in one of a hundred thousand. The session's own
// changes (a file opened, the panes emptied) are shown through showInput()
// and showOutput(): both panes are views over the session's lines, so
// showing them copies no text.

#include <QObject>

#include "translator/session/translator_session.h"

namespace lumic::translator {

class GlyphPane;
class InputPane;

class LiveTranslation : public QObject {
  Q_OBJECT

 public:
  LiveTranslation(InputPane* input, GlyphPane* output, QObject* parent = nullptr);

  // Shows the session's input anew in the input pane.
  void showInput();
  // Shows the session's output lines anew in the output pane.
  void showOutput();

 signals:
  // An edit changed what the session's status says.
  void statusChanged();

 private:
  // Replaces the output pane's lines as the session answered an edit.
  void applyToOutput(const OutputChange& change);

  InputPane* input_;
  GlyphPane* output_;
};

}  // namespace lumic::translator
