// SPDX-License-Identifier: MIT
#pragma once
// InputEditor: editing the session's input as a text pane edits its text,
// with no toolkit. A front end shows TranslatorSession::inputLines() and
// hands the editor the user's keys as calls: it keeps the caret and the
// selection, makes each change an InputEdit of the session (so that
// translation as you type follows it line by line) and keeps the changes'
// inverses for Undo.
//
// Positions are (line, column): a line of the session's input and a byte
// offset into its UTF-8 text, always at the start of a character. Moving by
// a character steps over one code point; a line's end and the next line's
// start are one step apart, as a line break is one character of a pane.
//
// Undo takes back one step at a time: an insertion, a deletion or a
// replacement of the selection; characters typed one after another on a
// line, with nothing else between them, are one step, as editors make them.
// The session keeps no history: its input stays modified after an undo.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_span.h"
#include "translator/session/translator_session.h"

namespace lumic::translator {

class InputEditor {
 public:
  using Position = text::LinePosition;

  enum class Move {
    kLeft,       // a character back; from a line's start to the end of the line before
    kRight,      // a character on
    kWordLeft,   // to the start of this word or the one before
    kWordRight,  // to the start of the next word
    kLineStart,
    kLineEnd,
    kUp,  // a line up, keeping the column (in characters) it came from
    kDown,
    kPageUp,  // `rows` lines up
    kPageDown,
    kTextStart,
    kTextEnd,
  };

  // Told after every change of the input lines made here: lines
  // [first, first + removed) became `added` lines, and what translation as
  // you type answered (nothing while it is off).
  using Changed = std::function<void(int first, int removed, int added,
                                     const std::optional<OutputChange>& change)>;

  explicit InputEditor(TranslatorSession& session);

  void setOnChanged(Changed changed) { changed_ = std::move(changed); }

  const std::vector<std::string>& lines() const { return session_.inputLines(); }
  Position cursor() const { return cursor_; }
  Position anchor() const { return anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  // The selection's text, lines joined by '\n'.
  std::string selectedText() const;
  // The input's text, lines joined by '\n'.
  std::string text() const { return session_.inputText(); }

  // The session replaced the whole input (New, Open): caret at the start,
  // nothing selected, no undo.
  void reset();

  void move(Move move, bool extend, int rows = 1);
  // Puts the caret at `to` (made valid: on a line, at a character's start).
  void setCursor(Position to, bool extend);
  void select(Position anchor, Position cursor);
  void selectAll();
  // The word at `at`, or the run of spaces there.
  void selectWord(Position at);

  // Puts `text` (UTF-8; "\n", "\r\n", "\r" and U+2029 break lines) in
  // place of the selection; typing one character is `text` of one.
  void insert(std::string_view text);
  // Deletes the selection, or else the character (or with `word` the rest
  // of the word) before or after the caret.
  void deleteBackward(bool word = false);
  void deleteForward(bool word = false);
  // The front end's own replacement of the whole text: not the user's
  // edit, so the input is left unmodified, and no undo.
  void replaceAll(std::string_view text);

  bool canUndo() const { return !undo_.empty(); }
  void undo();

  // Position helpers, for the front end too.
  Position valid(Position p) const;
  Position wordStart(Position p) const;
  Position wordEnd(Position p) const;

 private:
  // What takes a change back: lines [first, first + count) go back to
  // `lines`, and the caret and anchor to where they were.
  struct Step {
    int first = 0;
    int count = 0;
    std::vector<std::string> lines;
    Position cursor;
    Position anchor;
  };

  const std::string& line(int n) const { return lines()[static_cast<std::size_t>(n)]; }
  int lineCount() const { return static_cast<int>(lines().size()); }
  int lineLength(int n) const { return static_cast<int>(line(n).size()); }
  Position next(Position p) const;
  Position previous(Position p) const;
  // Replaces the text between `from` and `to` by `text`; returns where the
  // new text ends. `record` keeps the inverse for Undo.
  Position replace(Position from, Position to, std::string_view text, bool record);
  void apply(InputEdit edit, EditKind kind);
  void endTyping() { typingAt_.reset(); }

  TranslatorSession& session_;
  Changed changed_;
  Position cursor_;
  Position anchor_;
  int goalColumn_ = -1;  // in characters: where Up and Down came from, while they go on
  std::vector<Step> undo_;
  // Where the last typed character ended, while the next one typed there
  // joins its undo step.
  std::optional<Position> typingAt_;
};

}  // namespace lumic::translator
