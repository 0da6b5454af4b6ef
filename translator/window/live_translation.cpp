// SPDX-License-Identifier: MIT
#include "translator/window/live_translation.h"

#include <algorithm>
#include <memory>

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "translator/window/glyph_pane.h"

namespace lumic::translator {

namespace {

// A block's text as UTF-8. A lone surrogate (pasted from a broken source)
// becomes U+FFFD, which translation drops as it drops every character
// without a Windows-1252 byte, rather than the '?' of QString::toUtf8().
std::string Utf8Of(const QTextBlock& block) {
  QString text = block.text();
  if (!text.isValidUtf16()) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        ++i;
      else if (text[i].isSurrogate())
        text[i] = QChar(QChar::ReplacementCharacter);
    }
  }
  return text.toStdString();
}

}  // namespace

LiveTranslation::LiveTranslation(QPlainTextEdit* input, GlyphPane* output,
                                 TranslatorSession& session, gui::Dialogs& dialogs, QObject* parent)
    : QObject(parent), input_(input), output_(output), session_(session), dialogs_(dialogs) {
  connect(input_->document(), &QTextDocument::contentsChange, this,
          &LiveTranslation::onContentsChange);
}

void LiveTranslation::showInput() {
  bool cancelled = false;
  {
    const QScopedValueRollback showing(showing_, true);
    const std::string text = session_.inputText();
    if (text.size() < kProgressBytes)
      input_->setPlainText(QString::fromStdString(text));
    else
      cancelled = !fillInput(text);
  }
  if (cancelled) {
    handOver(EditKind::kReplaced);
    return;
  }
  // The pane makes paragraph breaks of a few characters more than line
  // ends (Qt's frame marks, U+FDD0 and U+FDD1): then the session takes the
  // lines as the pane holds them.
  if (input_->document()->blockCount() != static_cast<int>(session_.inputLines().size()))
    handOver(EditKind::kReplaced);
}

bool LiveTranslation::fillInput(const std::string& text) {
  input_->setPlainText(QString());  // the undo history and modified flag go with the old text
  QTextDocument* document = input_->document();
  document->setUndoRedoEnabled(false);
  const std::unique_ptr<gui::Progress> progress = dialogs_.startProgress(
      input_->window(), QString::fromLatin1(kTranslatorTitle),
      QStringLiteral("Reading the text..."), static_cast<std::int64_t>(text.size()));
  QTextCursor end(document);
  bool cancelled = false;
  // Pieces that end at a line break, so that no character is cut in two.
  for (std::size_t start = 0; start < text.size() && !cancelled;) {
    std::size_t stop = std::min(text.size(), start + kProgressBytes);
    if (stop < text.size()) {
      const std::size_t lineEnd = text.find('\n', stop);
      stop = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    end.insertText(QString::fromUtf8(text.data() + start, static_cast<qsizetype>(stop - start)));
    start = stop;
    cancelled = !progress->advance(static_cast<std::int64_t>(start));
  }
  if (cancelled) input_->clear();
  document->setUndoRedoEnabled(true);
  document->setModified(false);
  input_->moveCursor(QTextCursor::Start);
  return !cancelled;
}

void LiveTranslation::showOutput() { output_->linesReset(); }

void LiveTranslation::handOver(EditKind kind) {
  QTextDocument* document = input_->document();
  InputEdit edit;
  edit.removed = static_cast<int>(session_.inputLines().size());
  edit.lines.reserve(static_cast<std::size_t>(document->blockCount()));
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    edit.lines.push_back(Utf8Of(block));
  follow(edit, kind);
}

void LiveTranslation::follow(const InputEdit& edit, EditKind kind) {
  if (const std::optional<OutputChange> change = session_.editInput(edit, kind)) {
    applyToOutput(*change);
    emit statusChanged();
  }
}

void LiveTranslation::onContentsChange(int position, int /*removed*/, int added) {
  if (showing_) return;
  QTextDocument* document = input_->document();
  const EditKind kind = document->isUndoRedoEnabled() ? EditKind::kTyped : EditKind::kReplaced;
  // The session's lines are the pane's blocks as they were before the
  // change.
  const int blockCount = static_cast<int>(session_.inputLines().size());
  const int delta = document->blockCount() - blockCount;
  // The blocks before the change and after it are as they were; those in
  // between, [first, lastNew], stand where [first, lastOld] stood.
  QTextBlock firstBlock = document->findBlock(position);
  if (!firstBlock.isValid()) firstBlock = document->lastBlock();
  QTextBlock lastBlock = document->findBlock(position + added);
  if (!lastBlock.isValid()) lastBlock = document->lastBlock();
  const int first = firstBlock.blockNumber();
  const int lastNew = lastBlock.blockNumber();
  const int lastOld = lastNew - delta;
  if (lastOld < first || lastOld >= blockCount) {
    handOver(kind);  // a change this bookkeeping cannot place: the whole text
    return;
  }
  InputEdit edit;
  edit.first = first;
  edit.removed = lastOld - first + 1;
  edit.lines.reserve(static_cast<std::size_t>(lastNew - first + 1));
  QTextBlock block = firstBlock;
  for (int i = first; i <= lastNew; ++i, block = block.next()) edit.lines.push_back(Utf8Of(block));
  follow(edit, kind);
}

// The session has replaced its output lines already; the pane shows them.
void LiveTranslation::applyToOutput(const OutputChange& change) {
  if (change.whole)
    showOutput();
  else
    output_->linesReplaced(change.first, change.removed, static_cast<int>(change.lines.size()));
}

}  // namespace lumic::translator
