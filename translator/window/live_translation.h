// SPDX-License-Identifier: MIT
#pragma once
// LiveTranslation: the Qt side of the input pane's edits and of translation
// as you type, between the panes and the TranslatorSession that holds the
// rules.
//
// Every change of the input pane's text document becomes an edit of the
// session's input: which of its lines (the document's blocks) were replaced
// by which. With translation as you type on, the session answers which
// output lines to replace, and only those rows of the output pane are
// repainted, so a key stroke costs the same in a pane of ten lines as in
// one of a hundred thousand.
//
// A change the user can undo is the user's edit; the pane's own
// setPlainText() and clear() go without undo and replace the text, which
// leaves it unmodified (EditKind::kReplaced). The session's own changes of
// the input (a file opened, the pane emptied) are shown through
// showInput() and are no edits at all.

#include <QObject>

#include "gui/dialogs.h"
#include "translator/session/translator_session.h"

class QPlainTextEdit;

namespace lumic::translator {

class GlyphPane;

class LiveTranslation : public QObject {
  Q_OBJECT

 public:
  LiveTranslation(QPlainTextEdit* input, GlyphPane* output, TranslatorSession& session,
                  gui::Dialogs& dialogs, QObject* parent = nullptr);

  // Texts from this many bytes on go into the input pane in pieces, with
  // progress.
  static constexpr std::size_t kProgressBytes = 1 << 20;

  // Sets the input pane to the session's input text.
  void showInput();
  // Shows the session's output lines anew in the output pane.
  void showOutput();

 signals:
  // An edit changed what the session's status says.
  void statusChanged();

 private:
  void onContentsChange(int position, int removed, int added);
  // Sets the input pane to `text` in pieces, with progress; false when the
  // user cancelled (the pane is then empty).
  bool fillInput(const std::string& text);
  // Hands the session the pane's whole text in place of its input.
  void handOver(EditKind kind);
  // Hands the session an edit, and shows its answer.
  void follow(const InputEdit& edit, EditKind kind);
  // Replaces the output pane's lines as the session answered an edit.
  void applyToOutput(const OutputChange& change);

  QPlainTextEdit* input_;
  GlyphPane* output_;
  TranslatorSession& session_;
  gui::Dialogs& dialogs_;
  bool showing_ = false;  // the input pane is being set to the session's text
};

}  // namespace lumic::translator
