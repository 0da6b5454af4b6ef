#include "translator/window/live_translation.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/cp1252_qt.h"
#include "text/accents.h"
#include "translator/translum/translum.h"
#include "translator/window/transcribe_pane.h"

namespace lumic::translator {

namespace {

struct LineResult {
  std::string glyphs;
  std::string error;  // the conversion error's message; empty when the line translated
  bool failed = false;
};

LineResult TranslateLine(const QTextBlock& block, bool foldAccents) {
  std::string latin = gui::ToWin1252(block.text());
  if (foldAccents) latin = text::FoldAccents(latin);
  LineResult result;
  try {
    result.glyphs = TranscribeLine(latin);
  } catch (const std::exception& e) {  // ConversionError, or running out of memory
    result.error = e.what();
    result.failed = true;
  }
  return result;
}

// A range of a document from the start of one position to another, as a
// cursor that selects it.
QTextCursor Selecting(QTextDocument* document, int from, int to) {
  QTextCursor cursor(document);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return cursor;
}

int StartOf(QTextDocument* document, int block) { return document->findBlockByNumber(block).position(); }

int EndOf(QTextDocument* document, int block) {
  const QTextBlock b = document->findBlockByNumber(block);
  return b.position() + b.length() - 1;
}

}  // namespace

LiveTranslation::LiveTranslation(QPlainTextEdit* input, QPlainTextEdit* output,
                                 std::vector<std::string>& glyphLines, QObject* parent)
    : QObject(parent), input_(input), output_(output), glyphLines_(glyphLines) {
  connect(input_->document(), &QTextDocument::contentsChange, this, &LiveTranslation::onContentsChange);
}

void LiveTranslation::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    // The output pane is rewritten line by line from now on; its undo
    // history would only grow (the pane is read-only).
    output_->setUndoRedoEnabled(false);
    translateWhole();
  } else {
    inSync_ = false;
    if (!status_.isEmpty()) {
      status_.clear();
      emit statusChanged(status_);
    }
  }
}

void LiveTranslation::setFoldAccents(bool on) {
  if (on == foldAccents_) return;
  foldAccents_ = on;
  if (enabled_) translateWhole();
}

int LiveTranslation::inputLineCount() const {
  const QTextDocument* document = input_->document();
  const int blocks = document->blockCount();
  return document->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

void LiveTranslation::onContentsChange(int position, int /*removed*/, int added) {
  if (!enabled_ || paused_ > 0) {
    inSync_ = false;
    return;
  }
  QTextDocument* document = input_->document();
  const int blocks = document->blockCount();
  if (!inSync_ || glyphLines_.size() != static_cast<std::size_t>(lines_)) {
    translateWhole();
    return;
  }
  // The blocks before the change and after it are as they were; those in
  // between, [first, lastNew], stand where [first, lastOld] stood.
  QTextBlock firstBlock = document->findBlock(position);
  if (!firstBlock.isValid()) firstBlock = document->lastBlock();
  QTextBlock lastBlock = document->findBlock(position + added);
  if (!lastBlock.isValid()) lastBlock = document->lastBlock();
  const int first = firstBlock.blockNumber();
  const int lastNew = lastBlock.blockNumber();
  const int lastOld = lastNew - (blocks - blocks_);
  if (lastOld < first || lastOld >= blocks_) {
    translateWhole();  // a change this bookkeeping cannot place
    return;
  }
  const int lines = inputLineCount();
  replaceLines(first, std::min(lastOld + 1, lines_), std::min(lastNew + 1, lines));
  lines_ = lines;
  blocks_ = blocks;
  finishUpdate();
}

void LiveTranslation::translateWhole() {
  QTextDocument* document = input_->document();
  const int lines = inputLineCount();
  std::vector<std::string> glyphs;
  std::vector<char> failed;
  glyphs.reserve(static_cast<std::size_t>(lines));
  failed.reserve(static_cast<std::size_t>(lines));
  QTextBlock block = document->begin();
  for (int i = 0; i < lines; ++i, block = block.next()) {
    LineResult result = TranslateLine(block, foldAccents_);
    glyphs.push_back(std::move(result.glyphs));
    failed.push_back(result.failed ? 1 : 0);
  }
  glyphLines_ = std::move(glyphs);
  failed_ = std::move(failed);
  output_->setPlainText(gui::FromWin1252(JoinPaneLines(glyphLines_)));
  lines_ = lines;
  blocks_ = document->blockCount();
  inSync_ = true;
  finishUpdate();
}

void LiveTranslation::replaceLines(int first, int oldEnd, int newEnd) {
  std::vector<std::string> fresh;
  std::vector<char> freshFailed;
  QTextBlock block = input_->document()->findBlockByNumber(first);
  for (int i = first; i < newEnd; ++i, block = block.next()) {
    LineResult result = TranslateLine(block, foldAccents_);
    fresh.push_back(std::move(result.glyphs));
    freshFailed.push_back(result.failed ? 1 : 0);
  }
  replaceOutputText(first, oldEnd, fresh);

  const auto at = static_cast<std::ptrdiff_t>(first);
  const auto removed = static_cast<std::ptrdiff_t>(oldEnd - first);
  const auto kept = std::min(removed, static_cast<std::ptrdiff_t>(fresh.size()));
  std::move(fresh.begin(), fresh.begin() + kept, glyphLines_.begin() + at);
  std::copy(freshFailed.begin(), freshFailed.begin() + kept, failed_.begin() + at);
  if (removed > kept) {
    glyphLines_.erase(glyphLines_.begin() + at + kept, glyphLines_.begin() + at + removed);
    failed_.erase(failed_.begin() + at + kept, failed_.begin() + at + removed);
  } else {
    glyphLines_.insert(glyphLines_.begin() + at + kept, std::make_move_iterator(fresh.begin() + kept),
                       std::make_move_iterator(fresh.end()));
    failed_.insert(failed_.begin() + at + kept, freshFailed.begin() + kept, freshFailed.end());
  }
}

// The output pane holds glyphLines_ joined by line breaks: line i is block
// i, and no lines at all is one empty block.
void LiveTranslation::replaceOutputText(int first, int oldEnd, const std::vector<std::string>& lines) {
  QTextDocument* document = output_->document();
  const QString text = gui::FromWin1252(JoinPaneLines(lines));
  const bool removes = oldEnd > first;
  const bool adds = !lines.empty();
  if (removes && adds) {
    Selecting(document, StartOf(document, first), EndOf(document, oldEnd - 1)).insertText(text);
  } else if (adds) {
    if (lines_ == 0) {
      Selecting(document, 0, document->characterCount() - 1).insertText(text);
    } else if (first < lines_) {
      Selecting(document, StartOf(document, first), StartOf(document, first))
          .insertText(text + QLatin1Char('\n'));
    } else {
      const int end = EndOf(document, lines_ - 1);
      Selecting(document, end, end).insertText(QLatin1Char('\n') + text);
    }
  } else if (removes) {
    if (oldEnd < lines_)
      Selecting(document, StartOf(document, first), StartOf(document, oldEnd)).removeSelectedText();
    else if (first > 0)
      Selecting(document, EndOf(document, first - 1), EndOf(document, lines_ - 1)).removeSelectedText();
    else
      Selecting(document, 0, document->characterCount() - 1).removeSelectedText();
  }
}

void LiveTranslation::finishUpdate() {
  output_->document()->setModified(!glyphLines_.empty());
  QString status;
  if (const void* found = failed_.empty() ? nullptr : std::memchr(failed_.data(), 1, failed_.size())) {
    const auto line = static_cast<int>(static_cast<const char*>(found) - failed_.data());
    status = gui::FromWin1252(
        TranslateLine(input_->document()->findBlockByNumber(line), foldAccents_).error);
  }
  if (status != status_) {
    status_ = status;
    emit statusChanged(status_);
  }
}

}  // namespace lumic::translator
