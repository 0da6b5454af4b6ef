// SPDX-License-Identifier: MIT
#include "translator/session/input_editor.h"

#include <algorithm>
#include <utility>

namespace lumic::translator {

namespace {

// Turns caret, selection and text calls into edits of whole lines of the session's input. An
// insertion or deletion picks a range and goes through replace(), which builds the new lines and
// may push their inverse on undo_, and then apply(), the one place that calls the session; undo()
// and replaceAll() build their edit themselves and call apply() directly. The text is read from
// the session each time, so cursor_ and anchor_ are bare offsets that must be set again after an
// edit. setCursor() and select() end a run of typing or of vertical moves.
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// What a character is to word movement: words, the spaces between them,
// and every other sign, each a run of its own.
enum class CharClass { kSpace, kWord, kSign };

CharClass ClassOf(char lead) {
  const auto c = static_cast<unsigned char>(lead);
  if (c == ' ' || c == '\t') return CharClass::kSpace;
  // Letters beyond ASCII (accented vowels) and the apostrophe of Quenya
  // spellings are part of a word.
  if (c >= 0x80 || c == '\'' || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
      (c >= 'A' && c <= 'Z'))
    return CharClass::kWord;
  return CharClass::kSign;
}

// `text` cut at its line breaks.
std::vector<std::string> SplitAtBreaks(std::string_view text) {
  // One piece exists before any break is found, so n breaks give n + 1 pieces and empty text gives
  // one empty piece; replace() relies on that when it takes front() and back().
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t breakSize = 0;
    if (text[i] == '\n')
      breakSize = 1;
    else if (text[i] == '\r')
      breakSize = i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    else if (text.substr(i).starts_with(kParagraphSeparator))
      breakSize = kParagraphSeparator.size();
    if (breakSize == 0) {
      pieces.back() += text[i++];
    } else {
      pieces.emplace_back();
      i += breakSize;
    }
  }
  return pieces;
}

int CharsBefore(const std::string& line, int column) {
  int chars = 0;
  for (int i = 0; i < column; ++i)
    if (!IsContinuation(line[static_cast<std::size_t>(i)])) ++chars;
  return chars;
}

int ColumnOfChar(const std::string& line, int chars) {
  int column = 0;
  const int size = static_cast<int>(line.size());
  while (column < size && chars > 0) {
    ++column;
    while (column < size && IsContinuation(line[static_cast<std::size_t>(column)])) ++column;
    --chars;
  }
  return column;
}

}  // namespace

InputEditor::InputEditor(TranslatorSession& session) : session_(session) {}

void InputEditor::reset() {
  cursor_ = anchor_ = {};
  goalColumn_ = -1;
  undo_.clear();
  endTyping();
}

// --- Positions -------------------------------------------------------------

InputEditor::Position InputEditor::valid(Position p) const {
  // The line comes first because the column's range depends on it. std::clamp needs a low bound no
  // higher than the high one, so the session must hold at least one line.
  p.line = std::clamp(p.line, 0, lineCount() - 1);
  p.column = std::clamp(p.column, 0, lineLength(p.line));
  const std::string& text = line(p.line);
  while (p.column > 0 && IsContinuation(text[static_cast<std::size_t>(p.column)])) --p.column;
  return p;
}

InputEditor::Position InputEditor::next(Position p) const {
  if (p.column >= lineLength(p.line)) return p.line + 1 < lineCount() ? Position{p.line + 1, 0} : p;
  const std::string& text = line(p.line);
  ++p.column;
  while (p.column < lineLength(p.line) && IsContinuation(text[static_cast<std::size_t>(p.column)]))
    ++p.column;
  return p;
}

InputEditor::Position InputEditor::previous(Position p) const {
  if (p.column == 0) return p.line > 0 ? Position{p.line - 1, lineLength(p.line - 1)} : p;
  const std::string& text = line(p.line);
  --p.column;
  while (p.column > 0 && IsContinuation(text[static_cast<std::size_t>(p.column)])) --p.column;
  return p;
}

InputEditor::Position InputEditor::wordStart(Position p) const {
  if (p.column == 0) return previous(p);
  const std::string& text = line(p.line);
  // The character that ends at `at`, which must not be at column 0: previous() would then leave
  // the line that `text` refers to. That is why each loop tests the column first.
  const auto classBefore = [&](Position at) {
    return ClassOf(text[static_cast<std::size_t>(previous(at).column)]);
  };
  while (p.column > 0 && classBefore(p) == CharClass::kSpace) p = previous(p);
  if (p.column == 0) return p;
  const CharClass run = classBefore(p);
  while (p.column > 0 && classBefore(p) == run) p = previous(p);
  return p;
}

InputEditor::Position InputEditor::wordEnd(Position p) const {
  if (p.column >= lineLength(p.line)) return next(p);
  const std::string& text = line(p.line);
  const auto classAt = [&](Position at) {
    return ClassOf(text[static_cast<std::size_t>(at.column)]);
  };
  const CharClass run = classAt(p);
  if (run != CharClass::kSpace)
    while (p.column < lineLength(p.line) && classAt(p) == run) p = next(p);
  while (p.column < lineLength(p.line) && classAt(p) == CharClass::kSpace) p = next(p);
  return p;
}

// --- Caret and selection ---------------------------------------------------

void InputEditor::move(Move move, bool extend, int rows) {
  Position to = cursor_;
  const int last = lineCount() - 1;
  const bool vertical =
      move == Move::kUp || move == Move::kDown || move == Move::kPageUp || move == Move::kPageDown;
  // Taken on the first vertical move of a series and kept for the rest: from column 4 of "abcd",
  // going down over "x" lands at 1, but a longer line after it gets column 4 again.
  if (vertical && goalColumn_ < 0) goalColumn_ = CharsBefore(line(to.line), to.column);
  // A selection collapses to its near end when the caret steps off it.
  if (hasSelection() && !extend && (move == Move::kLeft || move == Move::kRight)) {
    to = move == Move::kLeft ? std::min(anchor_, cursor_) : std::max(anchor_, cursor_);
  } else {
    switch (move) {
      case Move::kLeft: to = previous(to); break;
      case Move::kRight: to = next(to); break;
      case Move::kWordLeft: to = wordStart(to); break;
      case Move::kWordRight: to = wordEnd(to); break;
      case Move::kLineStart: to.column = 0; break;
      case Move::kLineEnd: to.column = lineLength(to.line); break;
      case Move::kUp:
      case Move::kPageUp: {
        const int step = move == Move::kUp ? 1 : std::max(1, rows);
        if (to.line == 0)
          to.column = 0;
        else
          to.line = std::max(0, to.line - step);
        break;
      }
      case Move::kDown:
      case Move::kPageDown: {
        const int step = move == Move::kDown ? 1 : std::max(1, rows);
        if (to.line == last)
          to.column = lineLength(last);
        else
          to.line = std::min(last, to.line + step);
        break;
      }
      case Move::kTextStart: to = {0, 0}; break;
      case Move::kTextEnd: to = {last, lineLength(last)}; break;
    }
  }
  // On the first or last line the switch above may have changed the column alone; the line is then
  // the same and that column stands.
  if (vertical && to.line != cursor_.line) to.column = ColumnOfChar(line(to.line), goalColumn_);
  // setCursor() clears the goal, so it is put back afterwards. It outlives an Up on the first line
  // too: from column 2 the caret goes to 0, and a Down then aims for character 2 of the next line.
  const int goal = goalColumn_;
  setCursor(to, extend);
  if (vertical) goalColumn_ = goal;
}

void InputEditor::setCursor(Position to, bool extend) {
  cursor_ = valid(to);
  if (!extend) anchor_ = cursor_;
  goalColumn_ = -1;
  endTyping();
}

void InputEditor::select(Position anchor, Position cursor) {
  anchor_ = valid(anchor);
  cursor_ = valid(cursor);
  goalColumn_ = -1;
  endTyping();
}

void InputEditor::selectAll() {
  const int last = lineCount() - 1;
  select({0, 0}, {last, lineLength(last)});
}

void InputEditor::selectWord(Position at) {
  at = valid(at);
  const std::string& text = line(at.line);
  if (text.empty()) return select(at, at);
  // At a line's end, the word before it.
  Position probe = at.column < lineLength(at.line) ? at : previous(at);
  const CharClass run = ClassOf(text[static_cast<std::size_t>(probe.column)]);
  Position start = probe;
  while (start.column > 0 && ClassOf(text[static_cast<std::size_t>(previous(start).column)]) == run)
    start = previous(start);
  Position end = probe;
  while (end.column < lineLength(at.line) &&
         ClassOf(text[static_cast<std::size_t>(end.column)]) == run)
    end = next(end);
  select(start, end);
}

std::string InputEditor::selectedText() const {
  return text::TextBetween(lines(), std::min(anchor_, cursor_), std::max(anchor_, cursor_));
}

// --- Edits -----------------------------------------------------------------

void InputEditor::insert(std::string_view text) {
  // Lead bytes are counted, so "á" is one character although it has two bytes. A paragraph
  // separator has one lead byte as well and must be ruled out by itself, since it splits the line.
  const bool oneChar =
      !text.empty() && text.find_first_of("\r\n") == std::string_view::npos &&
      !text.starts_with(kParagraphSeparator) &&
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }) == 1;
  // A character typed where the last one ended joins its undo step.
  const bool joins = oneChar && !hasSelection() && typingAt_ == cursor_ && !undo_.empty();
  const Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  // A joined character needs no record: the step of the first one holds the whole line from before
  // the typing. After "abc" typed behind "x", undo puts "x" in place of "xabc".
  const Position end = replace(from, to, text, !joins);
  cursor_ = anchor_ = end;
  goalColumn_ = -1;
  if (oneChar)
    typingAt_ = end;
  else
    endTyping();
}

void InputEditor::deleteBackward(bool word) {
  Position from = std::min(anchor_, cursor_);
  const Position to = std::max(anchor_, cursor_);
  if (!hasSelection()) from = word ? wordStart(cursor_) : previous(cursor_);
  // At the start of the text previous() gives the caret back; leaving here avoids an empty undo
  // step and a needless call to the session.
  if (from == to) return;
  cursor_ = anchor_ = replace(from, to, {}, true);
  goalColumn_ = -1;
  endTyping();
}

void InputEditor::deleteForward(bool word) {
  const Position from = std::min(anchor_, cursor_);
  Position to = std::max(anchor_, cursor_);
  if (!hasSelection()) to = word ? wordEnd(cursor_) : next(cursor_);
  if (from == to) return;
  cursor_ = anchor_ = replace(from, to, {}, true);
  goalColumn_ = -1;
  endTyping();
}

void InputEditor::replaceAll(std::string_view text) {
  InputEdit edit;
  edit.removed = lineCount();
  edit.lines = SplitAtBreaks(text);
  // The caret still refers to the old text until reset(), which also drops the steps, whose line
  // numbers fit the old lines.
  apply(std::move(edit), EditKind::kReplaced);
  reset();
}

void InputEditor::undo() {
  if (undo_.empty()) return;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  InputEdit edit;
  edit.first = step.first;
  edit.removed = step.count;
  edit.lines = std::move(step.lines);
  apply(std::move(edit), EditKind::kTyped);
  cursor_ = valid(step.cursor);
  anchor_ = valid(step.anchor);
  goalColumn_ = -1;
  endTyping();
}

InputEditor::Position InputEditor::replace(Position from, Position to, std::string_view text,
                                           bool record) {
  std::vector<std::string> pieces = SplitAtBreaks(text);
  const std::size_t lastPiece = pieces.size() - 1;
  // Worked out before the kept text is added to the pieces: "x\ny" put in at column 2 ends one
  // line down at column 1, while "x" ends on the same line at column 3.
  const Position end{
      from.line + static_cast<int>(lastPiece),
      static_cast<int>(pieces[lastPiece].size()) + (lastPiece == 0 ? from.column : 0)};
  // The head of the first line and the tail of the last are kept. With one piece both go to it:
  // joining "ab" and "cd" by Backspace turns {""} into {"abcd"}. line() reads the session, so this
  // must come before apply().
  pieces.front().insert(0, line(from.line), 0, static_cast<std::size_t>(from.column));
  pieces.back().append(line(to.line), static_cast<std::size_t>(to.column));
  if (record) {
    Step step;
    step.first = from.line;
    // Counts the lines after the edit, as those are what undo() removes; `lines` holds the ones
    // from before it.
    step.count = static_cast<int>(pieces.size());
    step.lines.assign(lines().begin() + from.line, lines().begin() + to.line + 1);
    // Callers set the caret after replace() returns, so these are the places from before the edit.
    step.cursor = cursor_;
    step.anchor = anchor_;
    undo_.push_back(std::move(step));
  }
  InputEdit edit;
  edit.first = from.line;
  edit.removed = to.line - from.line + 1;
  edit.lines = std::move(pieces);
  apply(std::move(edit), EditKind::kTyped);
  return end;
}

void InputEditor::apply(InputEdit edit, EditKind kind) {
  const int first = edit.first;
  const int removed = edit.removed;
  const int added = static_cast<int>(edit.lines.size());
  const std::optional<OutputChange> change = session_.editInput(edit, kind);
  // Runs before the callers move the caret: the callback finds the new lines beside the old
  // cursor().
  if (changed_) changed_(first, removed, added, change);
}

}  // namespace lumic::translator
