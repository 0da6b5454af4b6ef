// SPDX-License-Identifier: MIT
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
#include "text/line_ends.h"
#include "translator/translum/translum.h"
#include "translator/window/transcribe_pane.h"

namespace lumic::translator {

namespace {

// What ends a line inside a block of the pane: the line separator that
// Shift+Enter types, and pasted NELs (and paragraph separators, which the
// pane makes block breaks of).
bool EndsLine(QChar ch) { return text::IsUnicodeLineEnd(ch.unicode()); }

bool EndsWithLineBreak(const QString& text) { return text.isEmpty() || EndsLine(text.back()); }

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

}  // namespace

LiveTranslation::LiveTranslation(QPlainTextEdit* input, QPlainTextEdit* output,
                                 std::vector<std::string>& glyphLines, QObject* parent)
    : QObject(parent), input_(input), output_(output), glyphLines_(glyphLines) {
  connect(input_->document(), &QTextDocument::contentsChange, this,
          &LiveTranslation::onContentsChange);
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

template <typename Take>
int LiveTranslation::forEachLatinLine(const QTextBlock& block, Take take) {
  const QString text = block.text();
  int extra = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !EndsLine(text[i])) continue;
    take(gui::ToWin1252(text.mid(start, i - start)));
    if (i < text.size()) ++extra;
    start = i + 1;
  }
  return extra;
}

bool LiveTranslation::dropsAccents(const std::string& latin) const {
  return !foldAccents_ && text::HasFoldableAccents(latin);
}

int LiveTranslation::translateBlock(const QTextBlock& block, std::vector<LineResult>& lines) const {
  return forEachLatinLine(block, [&](std::string latin) {
    LineResult result;
    result.accentsDropped = dropsAccents(latin);
    if (foldAccents_) latin = text::FoldAccents(latin);
    try {
      result.glyphs = TranscribeLine(latin);
    } catch (const std::exception& e) {  // ConversionError, or running out of memory
      result.error = e.what();
    }
    lines.push_back(std::move(result));
  });
}

void LiveTranslation::adoptWhole() {
  if (!enabled_) return;
  QTextDocument* document = input_->document();
  breaks_.clear();
  extraLines_ = 0;
  accents_.clear();
  int i = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
    const int extra = forEachLatinLine(
        block, [&](const std::string& latin) { accents_.push_back(dropsAccents(latin) ? 1 : 0); });
    if (extra > 0) {
      breaks_.push_back({i, extra});
      extraLines_ += extra;
    }
  }
  const int lines = inputLineCount();
  if (glyphLines_.size() != static_cast<std::size_t>(lines)) {
    inSync_ = false;  // not the whole pane after all: the next edit translates it
    return;
  }
  accents_.resize(static_cast<std::size_t>(lines));
  accentLines_ = static_cast<std::size_t>(std::count(accents_.begin(), accents_.end(), 1));
  failed_.assign(static_cast<std::size_t>(lines), 0);
  failures_ = 0;
  lines_ = lines;
  blocks_ = document->blockCount();
  inSync_ = true;
  finishUpdate();
}

int LiveTranslation::firstLineOf(int block) const {
  int line = block;
  for (const BlockBreaks& b : breaks_) {
    if (b.block >= block) break;
    line += b.extraLines;
  }
  return line;
}

std::pair<int, int> LiveTranslation::blockOfLine(int line) const {
  int extraBefore = 0;
  for (const BlockBreaks& b : breaks_) {
    const int first = b.block + extraBefore;
    if (line < first) break;
    if (line <= first + b.extraLines) return {b.block, line - first};
    extraBefore += b.extraLines;
  }
  return {line - extraBefore, 0};
}

int LiveTranslation::inputLineCount() const {
  const QTextDocument* document = input_->document();
  return document->blockCount() + extraLines_ -
         (EndsWithLineBreak(document->lastBlock().text()) ? 1 : 0);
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
  const int delta = blocks - blocks_;
  const int lastOld = lastNew - delta;
  if (lastOld < first || lastOld >= blocks_) {
    translateWhole();  // a change this bookkeeping cannot place
    return;
  }

  const int firstLine = firstLineOf(first);
  const int oldEnd = std::min(firstLineOf(lastOld + 1), lines_);

  // The changed blocks' lines, and their breaks in place of the old ones.
  std::vector<LineResult> fresh;
  std::vector<BlockBreaks> freshBreaks;
  QTextBlock block = firstBlock;
  for (int i = first; i <= lastNew; ++i, block = block.next())
    if (const int extra = translateBlock(block, fresh); extra > 0)
      freshBreaks.push_back({i, extra});
  const auto firstGone = std::lower_bound(breaks_.begin(), breaks_.end(), first,
                                          [](const BlockBreaks& b, int n) { return b.block < n; });
  const auto lastGone = std::lower_bound(firstGone, breaks_.end(), lastOld + 1,
                                         [](const BlockBreaks& b, int n) { return b.block < n; });
  for (auto it = firstGone; it != lastGone; ++it) extraLines_ -= it->extraLines;
  for (auto it = lastGone; it != breaks_.end(); ++it) it->block += delta;
  for (const BlockBreaks& b : freshBreaks) extraLines_ += b.extraLines;
  breaks_.insert(breaks_.erase(firstGone, lastGone), freshBreaks.begin(), freshBreaks.end());

  const int lines = inputLineCount();
  // A last line that is empty is no line of the pane.
  fresh.resize(
      static_cast<std::size_t>(std::min(static_cast<int>(fresh.size()), lines - firstLine)));
  replaceLines(firstLine, oldEnd, fresh);
  lines_ = lines;
  blocks_ = blocks;
  finishUpdate();
}

void LiveTranslation::translateWhole() {
  QTextDocument* document = input_->document();
  std::vector<LineResult> results;
  breaks_.clear();
  extraLines_ = 0;
  int i = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
    if (const int extra = translateBlock(block, results); extra > 0) {
      breaks_.push_back({i, extra});
      extraLines_ += extra;
    }
  }
  const int lines = inputLineCount();
  results.resize(static_cast<std::size_t>(lines));
  glyphLines_.clear();
  failed_.clear();
  accents_.clear();
  glyphLines_.reserve(results.size());
  failed_.reserve(results.size());
  accents_.reserve(results.size());
  failures_ = 0;
  accentLines_ = 0;
  for (LineResult& result : results) {
    failures_ += result.error.empty() ? 0 : 1;
    failed_.push_back(result.error.empty() ? 0 : 1);
    accentLines_ += result.accentsDropped ? 1 : 0;
    accents_.push_back(result.accentsDropped ? 1 : 0);
    glyphLines_.push_back(std::move(result.glyphs));
  }
  output_->setPlainText(gui::FromWin1252(JoinPaneLines(glyphLines_)));
  lines_ = lines;
  blocks_ = document->blockCount();
  inSync_ = true;
  finishUpdate();
}

void LiveTranslation::replaceLines(int first, int oldEnd, std::vector<LineResult>& fresh) {
  std::vector<std::string> glyphs;
  std::vector<char> failed;
  std::vector<char> accents;
  glyphs.reserve(fresh.size());
  for (LineResult& result : fresh) {
    failed.push_back(result.error.empty() ? 0 : 1);
    accents.push_back(result.accentsDropped ? 1 : 0);
    glyphs.push_back(std::move(result.glyphs));
  }
  replaceOutputText(first, oldEnd, glyphs);

  const auto at = static_cast<std::ptrdiff_t>(first);
  const auto removed = static_cast<std::ptrdiff_t>(oldEnd - first);
  failures_ -=
      static_cast<std::size_t>(std::count(failed_.begin() + at, failed_.begin() + at + removed, 1));
  failures_ += static_cast<std::size_t>(std::count(failed.begin(), failed.end(), 1));
  accentLines_ -= static_cast<std::size_t>(
      std::count(accents_.begin() + at, accents_.begin() + at + removed, 1));
  accentLines_ += static_cast<std::size_t>(std::count(accents.begin(), accents.end(), 1));
  const auto kept = std::min(removed, static_cast<std::ptrdiff_t>(glyphs.size()));
  std::move(glyphs.begin(), glyphs.begin() + kept, glyphLines_.begin() + at);
  std::copy(failed.begin(), failed.begin() + kept, failed_.begin() + at);
  std::copy(accents.begin(), accents.begin() + kept, accents_.begin() + at);
  if (removed > kept) {
    glyphLines_.erase(glyphLines_.begin() + at + kept, glyphLines_.begin() + at + removed);
    failed_.erase(failed_.begin() + at + kept, failed_.begin() + at + removed);
    accents_.erase(accents_.begin() + at + kept, accents_.begin() + at + removed);
  } else {
    glyphLines_.insert(glyphLines_.begin() + at + kept,
                       std::make_move_iterator(glyphs.begin() + kept),
                       std::make_move_iterator(glyphs.end()));
    failed_.insert(failed_.begin() + at + kept, failed.begin() + kept, failed.end());
    accents_.insert(accents_.begin() + at + kept, accents.begin() + kept, accents.end());
  }
}

// The output pane holds glyphLines_ joined by line breaks: line i is block
// i, and no lines at all is one empty block. lines_ is still the old count.
void LiveTranslation::replaceOutputText(int first, int oldEnd,
                                        const std::vector<std::string>& lines) {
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
      Selecting(document, EndOf(document, first - 1), EndOf(document, lines_ - 1))
          .removeSelectedText();
    else
      Selecting(document, 0, document->characterCount() - 1).removeSelectedText();
  }
}

void LiveTranslation::finishUpdate() {
  output_->document()->setModified(!glyphLines_.empty());
  QString status;
  // Only while some line fails is there a line to look for.
  if (const void* found =
          failures_ == 0 ? nullptr : std::memchr(failed_.data(), 1, failed_.size())) {
    const int line = static_cast<int>(static_cast<const char*>(found) - failed_.data());
    const auto [block, lineInBlock] = blockOfLine(line);
    std::vector<LineResult> lines;
    translateBlock(input_->document()->findBlockByNumber(block), lines);
    status = tr("Line %1: %2")
                 .arg(line + 1)
                 .arg(gui::FromWin1252(lines.at(static_cast<std::size_t>(lineInBlock)).error));
  }
  if (accentLines_ > 0) {
    if (!status.isEmpty()) status += QStringLiteral(". ");
    status += QString::fromLatin1(kAccentsDroppedNote);
  }
  if (status != status_) {
    status_ = status;
    emit statusChanged(status_);
  }
}

}  // namespace lumic::translator
