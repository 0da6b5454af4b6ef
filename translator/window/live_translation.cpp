// SPDX-License-Identifier: MIT
#include "translator/window/live_translation.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/cp1252_qt.h"
#include "translator/session/transcribe_pane.h"

namespace lumic::translator {

namespace {

// A range of a document, as a cursor that selects it.
QTextCursor Selecting(QTextDocument* document, int from, int to) {
  QTextCursor cursor(document);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor;
}

int StartOf(QTextDocument* document, int block) {
  return document->findBlockByNumber(block).position();
}

int EndOf(QTextDocument* document, int block) {
  const QTextBlock b = document->findBlockByNumber(block);
  return b.position() + b.length() - 1;
}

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

LiveTranslation::LiveTranslation(QPlainTextEdit* input, QPlainTextEdit* output,
                                 TranslatorSession& session, QObject* parent)
    : QObject(parent), input_(input), output_(output), session_(session) {
  blockCount_ = input_->document()->blockCount();
  connect(input_->document(), &QTextDocument::contentsChange, this,
          &LiveTranslation::onContentsChange);
}

void LiveTranslation::showInput() {
  {
    const QScopedValueRollback showing(showing_, true);
    input_->setPlainText(QString::fromStdString(session_.inputText()));
  }
  blockCount_ = input_->document()->blockCount();
}

void LiveTranslation::showOutput() {
  output_->setPlainText(gui::FromWin1252(JoinPaneLines(session_.outputLines())));
}

void LiveTranslation::onContentsChange(int position, int /*removed*/, int added) {
  if (showing_) return;
  QTextDocument* document = input_->document();
  const int blocks = document->blockCount();
  // The blocks before the change and after it are as they were; those in
  // between, [first, lastNew], stand where [first, lastOld] stood.
  QTextBlock firstBlock = document->findBlock(position);
  if (!firstBlock.isValid()) firstBlock = document->lastBlock();
  QTextBlock lastBlock = document->findBlock(position + added);
  if (!lastBlock.isValid()) lastBlock = document->lastBlock();
  int first = firstBlock.blockNumber();
  const int lastNew = lastBlock.blockNumber();
  const int lastOld = lastNew - (blocks - blockCount_);
  InputEdit edit;
  if (lastOld < first || lastOld >= blockCount_) {
    // A change this bookkeeping cannot place: the whole text in place of
    // the whole.
    first = 0;
    firstBlock = document->begin();
    edit.removed = blockCount_;
  } else {
    edit.first = first;
    edit.removed = lastOld - first + 1;
  }
  const int last = edit.first == 0 && edit.removed == blockCount_ ? blocks - 1 : lastNew;
  edit.lines.reserve(static_cast<std::size_t>(last - first + 1));
  QTextBlock block = firstBlock;
  for (int i = first; i <= last; ++i, block = block.next()) edit.lines.push_back(Utf8Of(block));
  blockCount_ = blocks;
  const EditKind kind = document->isUndoRedoEnabled() ? EditKind::kTyped : EditKind::kReplaced;
  if (const std::optional<OutputChange> change = session_.editInput(edit, kind)) {
    applyToOutput(*change);
    emit statusChanged();
  }
}

// The output pane holds the output lines joined by line breaks: line i is
// block i, and no lines at all is one empty block.
void LiveTranslation::applyToOutput(const OutputChange& change) {
  if (change.whole) {
    showOutput();
    return;
  }
  QTextDocument* document = output_->document();
  const QString text = gui::FromWin1252(JoinPaneLines(change.lines));
  const int first = change.first;
  const int oldEnd = change.first + change.removed;
  const int lineCount = change.countBefore;
  const bool removes = oldEnd > first;
  const bool adds = !change.lines.empty();
  if (removes && adds) {
    Selecting(document, StartOf(document, first), EndOf(document, oldEnd - 1)).insertText(text);
  } else if (adds) {
    if (lineCount == 0) {
      Selecting(document, 0, document->characterCount() - 1).insertText(text);
    } else if (first < lineCount) {
      Selecting(document, StartOf(document, first), StartOf(document, first))
          .insertText(text + QLatin1Char('\n'));
    } else {
      const int end = EndOf(document, lineCount - 1);
      Selecting(document, end, end).insertText(QLatin1Char('\n') + text);
    }
  } else if (removes) {
    if (oldEnd < lineCount)
      Selecting(document, StartOf(document, first), StartOf(document, oldEnd)).removeSelectedText();
    else if (first > 0)
      Selecting(document, EndOf(document, first - 1), EndOf(document, lineCount - 1))
          .removeSelectedText();
    else
      Selecting(document, 0, document->characterCount() - 1).removeSelectedText();
  }
}

}  // namespace lumic::translator
