// SPDX-License-Identifier: MIT
// EditorSession: the state, the line editing, undo and redo, and the
// searches.

#include "editor/session/editor_session.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "editor/translum/translum.h"
#include "session/dialogs.h"
#include "text/accents.h"
#include "text/cp1252.h"
#include "text/latin_encoding.h"
#include "text/line_ends.h"
#include "text/utf8.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::editor::session {

namespace {

// Windows-1252 bytes as UTF-8: every byte is one character.
std::string Win1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes)
    text::AppendUtf8(out, text::Win1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The pieces of UTF-8 text between its line ends: CR LF, or any one
// character of the line-end set. One piece when there is none.
std::vector<std::string> SplitAtLineEnds(std::string_view utf8) {
  std::vector<std::string> pieces(1);
  text::Utf8Decoder decoder;
  std::size_t start = 0;  // of the character being decoded
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!decoder.InSequence()) start = i;
    if (decoder.Feed(static_cast<unsigned char>(utf8[i])) != text::Utf8Decoder::Step::kCodePoint)
      continue;
    const char32_t code = decoder.CodePoint();
    if (!text::IsLineEnd(code)) {
      pieces.back().append(utf8.substr(start, i + 1 - start));
      continue;
    }
    if (code == U'\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    pieces.emplace_back();
  }
  return pieces;
}

// The file's name without its folder.
std::string NameOf(const std::string& path) {
  const std::u8string name =
      std::filesystem::path(std::u8string(path.begin(), path.end())).filename().u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

// The session's lines as undo and redo change them.
class EditorSession::StoredLines final : public LineStore {
 public:
  explicit StoredLines(EditorSession& session) : session_(session) {}
  void replaceLine(std::size_t row, std::string bytes) override {
    session_.replaceLine(row, std::move(bytes));
  }
  void insertLine(std::size_t row, std::string bytes) override {
    Lines one;
    one.push_back(std::move(bytes));
    session_.insertLines(row, std::move(one));
  }
  void removeLine(std::size_t row) override { session_.removeLine(row); }

 private:
  EditorSession& session_;
};

EditorSession::EditorSession(lumic::session::Dialogs& dialogs, std::size_t lineEditorRoom)
    : dialogs_(dialogs), lineEditorRoom_(lineEditorRoom) {}

// --- The state ----------------------------------------------------------------

std::string EditorSession::lineStatus() const { return "Line " + std::to_string(current_); }

std::string EditorSession::modifiedStatus() const { return modified_ ? "Modified" : ""; }

std::string EditorSession::title(std::string_view modifiedMark) const {
  const std::string name = fileName_.empty() ? std::string("Untitled") : NameOf(fileName_);
  return name + std::string(modifiedMark) + " \u2014 " + kTitle;
}

std::string EditorSession::currentLineAsUnicode() const {
  return unicode::GlyphTextToUnicode(lines_[static_cast<std::size_t>(current_)]);
}

void EditorSession::setAccentedVowels(bool on) {
  accentedVowels_ = on;
  // The hint has done its work; if the option goes off again, the next
  // dropped accent brings it back.
  if (on) accentsHint_.clear();
  changed();
}

std::string EditorSession::latinBytes(std::string_view latin) {
  std::string bytes;
  text::Utf8ToWin1252().Feed(latin, bytes);
  if (accentedVowels_) return text::FoldAccents(bytes);
  // Said once, not at every key.
  if (accentsHint_.empty() && text::HasFoldableAccents(bytes)) {
    accentsHint_ = "Accents are left out: Options > Accented vowels keeps them.";
    changed();
  }
  return bytes;
}

// --- The lines' changes ---------------------------------------------------------

void EditorSession::replaceLine(std::size_t row, std::string bytes) {
  if (row >= lines_.size() || lines_[row] == bytes) return;
  std::string before = std::exchange(lines_[row], std::move(bytes));
  if (view_) view_->lineChanged(row, before);
}

void EditorSession::insertLines(std::size_t row, Lines lines) {
  if (row > lines_.size() || lines.empty()) return;
  if (view_) view_->beginInsertLines(row, lines.size());
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row),
                std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  if (view_) view_->endInsertLines();
}

void EditorSession::removeLine(std::size_t row) {
  if (row >= lines_.size()) return;
  if (view_) view_->beginRemoveLine(row);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row));
  if (view_) view_->endRemoveLine();
}

void EditorSession::resetLines(Lines lines) {
  if (lines.empty()) lines.emplace_back();
  if (view_) view_->beginResetLines();
  lines_ = std::move(lines);
  current_ = 0;
  if (view_) view_->endResetLines();
}

// --- The current line and the line editor ---------------------------------------

void EditorSession::setCurrent(int row) {
  current_ = std::clamp(row, 0, static_cast<int>(lines_.size()) - 1);
  if (view_) view_->currentLineChanged();
}

void EditorSession::goToLine(int row) {
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  setCurrent(row);
  loadCurrentLine();
  changed();
}

bool EditorSession::moveBy(int delta) {
  const int target = std::clamp(current_ + delta, 0, static_cast<int>(lines_.size()) - 1);
  if (target == current_) return false;
  goToLine(target);
  return true;
}

void EditorSession::loadCurrentLine() {
  const std::string& line = lines_[static_cast<std::size_t>(current_)];
  std::string latin = GlyphLineToLatin(line);
  // A line longer than the line editor holds is shown cut short and
  // read-only, and the cut text is never stored back: the line stays whole
  // in the document.
  lineShownShortened_ = latin.size() > lineEditorRoom_;
  shortenedReason_.clear();
  if (lineShownShortened_) {
    shortenedReason_ = "This line is too long to edit here: it has " +
                       std::to_string(latin.size()) + " characters, the line editor holds " +
                       std::to_string(lineEditorRoom_) + ".";
    latin.resize(lineEditorRoom_);
  }
  lineText_ = Win1252ToUtf8(latin);
  loadedBytes_ = line;
  loadedLatin_ = lineText_;
  // Typing on this line starts an undo step of its own.
  history_.seal();
  if (view_) view_->lineLoaded();
}

bool EditorSession::storeLineText(const std::string& latin) {
  if (lineShownShortened_) return false;
  std::vector<std::string> pieces = SplitAtLineEnds(latin);
  if (pieces.size() > 1) {
    splitPastedLines(pieces);
    return true;
  }
  lineText_ = latin;
  const auto row = static_cast<std::size_t>(current_);
  std::string glyphs =
      lineText_ == loadedLatin_ ? loadedBytes_ : LatinToGlyphLine(latinBytes(latin));
  if (glyphs == lines_[row]) return false;
  history_.record(
      {{{LineChange::Kind::Replace, row, lines_[row], glyphs}}, current_, current_, true});
  replaceLine(row, std::move(glyphs));
  // A store that changes the document is a change like any other: pasted,
  // undone or deleted text must not be lost without the save question.
  setModified(true);
  return false;
}

void EditorSession::splitPastedLines(const std::vector<std::string>& pieces) {
  const int row = current_;
  Step step;
  step.currentBefore = row;
  step.currentAfter = row + static_cast<int>(pieces.size()) - 1;
  Lines added;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string glyphs = i == 0 && pieces[0] == loadedLatin_
                             ? loadedBytes_
                             : LatinToGlyphLine(latinBytes(pieces[i]));
    const std::size_t at = static_cast<std::size_t>(row) + i;
    if (i == 0) {
      step.changes.push_back({LineChange::Kind::Replace, at, lines_[at], glyphs});
      replaceLine(at, std::move(glyphs));
    } else {
      step.changes.push_back({LineChange::Kind::Insert, at, {}, glyphs});
      added.push_back(std::move(glyphs));
    }
  }
  insertLines(static_cast<std::size_t>(row) + 1, std::move(added));
  setCurrent(step.currentAfter);
  loadCurrentLine();
  // The line editor shows the last piece as it was pasted, as it shows what
  // was typed.
  if (!lineShownShortened_) {
    lineText_ = pieces.back();
    loadedLatin_ = lineText_;
    if (view_) view_->lineLoaded();
  }
  history_.record(std::move(step));
  setModified(true);
}

void EditorSession::characterTyped() { setModified(true); }

void EditorSession::insertLine(bool caretAtStart) {
  const int current = current_;
  const int inserted = caretAtStart ? current : current + 1;
  insertLines(static_cast<std::size_t>(inserted), Lines(1));
  // Before the current line, the current line moves down with its text.
  setCurrent(caretAtStart ? current + 1 : inserted);
  loadCurrentLine();
  history_.record({{{LineChange::Kind::Insert, static_cast<std::size_t>(inserted), {}, {}}},
                   current,
                   current_,
                   false});
  setModified(true);
}

void EditorSession::deleteCurrentLine() {
  if (lines_.size() <= 1) return;
  const int current = current_;
  std::string removed = lines_[static_cast<std::size_t>(current)];
  removeLine(static_cast<std::size_t>(current));
  // The first line becomes current.
  setCurrent(0);
  loadCurrentLine();
  history_.record(
      {{{LineChange::Kind::Remove, static_cast<std::size_t>(current), std::move(removed), {}}},
       current,
       0,
       false});
  setModified(true);
}

void EditorSession::setModified(bool modified) {
  modified_ = modified;
  changed();
}

void EditorSession::changed() {
  if (view_) view_->stateChanged();
}

// --- Undo and redo ----------------------------------------------------------------

void EditorSession::undo() {
  StoredLines lines(*this);
  showAfterHistory(history_.undo(lines));
}

void EditorSession::redo() {
  StoredLines lines(*this);
  showAfterHistory(history_.redo(lines));
}

void EditorSession::showAfterHistory(std::optional<int> row) {
  if (!row) return;
  setCurrent(*row);
  loadCurrentLine();
  setModified(history_.modified());
}

void EditorSession::forgetHistory() {
  history_.reset(modified_);
  changed();
}

// --- Find ----------------------------------------------------------------------

std::optional<std::string> EditorSession::askFindText() {
  const std::optional<std::string> answer =
      dialogs_.askText("Строка поиска", "Введите строку поиска:", findText_);
  if (!answer || answer->empty()) return std::nullopt;
  findText_ = *answer;
  return answer;
}

// Find starts at the find start, which it leaves on the line found, so the
// same Find finds the same line again; Find next goes on past it.
void EditorSession::find() {
  const std::optional<std::string> text = askFindText();
  if (!text) return;
  showFound(search_.find(lines_, LatinToGlyphLine(latinBytes(*text))));
}

void EditorSession::findNext() {
  const std::optional<std::string> text =
      findText_.empty() ? askFindText() : std::optional<std::string>(findText_);
  if (!text) return;
  showFound(search_.findNext(lines_, LatinToGlyphLine(latinBytes(*text))));
}

void EditorSession::showFound(std::optional<std::size_t> found) {
  if (!found) {
    dialogs_.showInformation(kTitle, "Строка не найдена.");
    return;
  }
  goToLine(static_cast<int>(*found));
}

}  // namespace lumic::editor::session
