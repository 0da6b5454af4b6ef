// SPDX-License-Identifier: MIT
#pragma once
// EditorSession: LumEdit's behaviour in plain C++, whatever window shows it.
//
// The session holds the document (its glyph text lines, kept as the bytes
// they were read or encoded as), the current line, the line editor's Latin
// text, the modified flag, the document's file name, the searches and the
// undo history, and it runs the commands: New, Open, Import Unicode, Save,
// Save As, Export Unicode, Find, Find next, Undo, Redo and Exit, each with
// its questions and messages through a session::Dialogs.
//
// A window is its view: it shows the lines, the line editor and the status
// texts, passes the user's keys and commands on, and hears of every change
// through EditorView.
//
// Line editing: when a line becomes current, its glyph text goes through
// GlyphLineToLatin into the line editor (the view is told: lineLoaded()).
// Whenever the user changes the line editor's text, and again when a key or
// the mouse button is released there, the view hands the text back
// (storeLineText), which LatinToGlyphLine encodes into the current line.
// Text that is still what was loaded is not encoded again: the line keeps
// its bytes, so a line another program wrote is not rewritten by a click or
// a caret key, nor by a letter typed and rubbed out again. A line whose
// Latin text is longer than the line editor holds is shown cut short and
// read-only, and is never stored back.
//
// Latin text crosses the session's edges as UTF-8 (the line editor's text,
// the find text, like every text of the dialogs); glyph text is bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/session/document_history.h"
#include "editor/session/line_search.h"

namespace lumic::session {
class Dialogs;
}

namespace lumic::editor::session {

using Lines = std::vector<std::string>;

// What a view hears from its session. The lines' changes come in pairs
// around the change itself (as item models want them); the other calls come
// after their change.
class EditorView {
 public:
  virtual ~EditorView() = default;

  virtual void beginResetLines() {}
  virtual void endResetLines() {}
  // `count` lines are inserted so that the first becomes line `row`.
  virtual void beginInsertLines(std::size_t /*row*/, std::size_t /*count*/) {}
  virtual void endInsertLines() {}
  virtual void beginRemoveLine(std::size_t /*row*/) {}
  virtual void endRemoveLine() {}
  // Line `row` changed; `before` is what it held.
  virtual void lineChanged(std::size_t /*row*/, std::string_view /*before*/) {}

  // Another line became current.
  virtual void currentLineChanged() {}
  // The line editor shows new text: lineText(), lineShownShortened().
  virtual void lineLoaded() {}
  // The status texts, the title, the modified flag or what Undo and Redo
  // can do may have changed.
  virtual void stateChanged() {}
  // Exit was answered: the window goes before the closing message comes.
  virtual void closing() {}
};

class EditorSession {
 public:
  static constexpr const char* kTitle = "Lumic Text Editor";
  // How many characters the line editor holds (a Qt line edit's own
  // limit).
  static constexpr std::size_t kLineEditorRoom = 32767;

  explicit EditorSession(lumic::session::Dialogs& dialogs,
                         std::size_t lineEditorRoom = kLineEditorRoom);

  void setView(EditorView* view) { view_ = view; }

  // --- The state -----------------------------------------------------------
  const Lines& lines() const { return lines_; }
  int currentLine() const { return current_; }
  bool isModified() const { return modified_; }
  // UTF-8; empty for an untitled document.
  const std::string& fileName() const { return fileName_; }
  std::size_t findStart() const { return search_.findStart(); }
  // The text Find or Find next asked for last (UTF-8).
  const std::string& findText() const { return findText_; }
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

  // The line editor's text (UTF-8).
  const std::string& lineText() const { return lineText_; }
  // Whether the line editor shows only the start of a line too long for
  // it (and is then read-only); shortenedReason() says so to the user, and
  // is empty otherwise.
  bool lineShownShortened() const { return lineShownShortened_; }
  const std::string& shortenedReason() const { return shortenedReason_; }

  // The status texts: "Line N", "Modified" or nothing, and the accents hint
  // or nothing.
  std::string lineStatus() const;
  std::string modifiedStatus() const;
  const std::string& accentsHint() const { return accentsHint_; }
  // "doc.txt<mark> — Lumic Text Editor" ("Untitled" without a file name);
  // `modifiedMark` is the front end's own (a Qt window's "[*]").
  std::string title(std::string_view modifiedMark) const;
  // The current line as Unicode Tengwar (UTF-8), for the clipboard.
  std::string currentLineAsUnicode() const;

  // Options > Accented vowels: folds accented vowels into the apostrophe
  // spelling before the line editor's text or the find text is encoded. The
  // current line is not encoded again: the option applies from the next key
  // stroke on.
  bool accentedVowels() const { return accentedVowels_; }
  void setAccentedVowels(bool on);

  // --- The user's actions ----------------------------------------------------
  // The program starts on the document at `path` (UTF-8; empty for none):
  // untitled and empty when there is none or it cannot be read (then after
  // the error message).
  void start(const std::string& path);
  // The user made `row` current (or clicked it again): its text goes into
  // the line editor.
  void goToLine(int row);
  // Up, Down, Page Up, Page Down: `delta` lines on, within the document;
  // false when the current line stays.
  bool moveBy(int delta);
  // The line editor holds `latin` (UTF-8), after the user changed it or
  // released a key or the mouse button in it. Text with line ends (a paste,
  // a drop) becomes lines: the text up to the first line end stays in the
  // current line, each further piece becomes a line of its own after it,
  // the last one current and shown as it was pasted; true then.
  bool storeLineText(const std::string& latin);
  // A key that types a character was pressed in the line editor: the
  // document counts as modified at once, before the text changes.
  void characterTyped();
  // A key that types was pressed in the line list: the next Find starts at
  // the top.
  void restartFind() { search_.restart(); }
  // Enter: a new empty line after the current one, or before it when the
  // caret stands at the start of the line editor.
  void insertLine(bool caretAtStart);
  // Ctrl+Delete: the current line goes (never the last one left), and the
  // first line becomes current.
  void deleteCurrentLine();
  void undo();
  void redo();

  // --- The commands ---------------------------------------------------------
  void newDocument();
  void openDocument();
  // A file of Unicode Tengwar as a new untitled document.
  void importUnicode();
  bool saveDocument();    // false when the document was not saved
  bool saveDocumentAs();  // likewise
  // The document as Unicode Tengwar in a UTF-8 file.
  void exportUnicode();
  void find();
  void findNext();
  // Exit: the save question; false when the program must go on. Otherwise
  // the view closes (EditorView::closing) and the closing message comes.
  bool exit();

  // The closing message, three lines.
  static std::string ClosingMessage();

 private:
  class StoredLines;

  // The lines' changes, told to the view.
  void replaceLine(std::size_t row, std::string bytes);
  void insertLines(std::size_t row, Lines lines);
  void removeLine(std::size_t row);
  void resetLines(Lines lines);

  void setCurrent(int row);
  void loadCurrentLine();
  void splitPastedLines(const std::vector<std::string>& pieces);
  void setModified(bool modified);
  void changed();
  // A new document or one read from its file: nothing to undo.
  void forgetHistory();
  void showAfterHistory(std::optional<int> row);
  // Makes `lines` the whole document, shown from its first line, the next
  // Find starting at the top.
  void replaceDocument(Lines lines);
  std::optional<Lines> readDocument(const std::string& path);
  bool writeTo(const std::string& path);
  void showError(const std::string& message);
  // The save question; false when the caller must stop.
  bool askToSave();
  // Latin text (UTF-8) as Windows-1252 bytes for the encoder, accents
  // folded when that option is on. With the option off, the encoder drops
  // accented letters: the first time that happens, the status says how to
  // keep them.
  std::string latinBytes(std::string_view latin);
  std::optional<std::string> askFindText();
  void showFound(std::optional<std::size_t> found);

  lumic::session::Dialogs& dialogs_;
  EditorView* view_ = nullptr;
  std::size_t lineEditorRoom_;

  Lines lines_{std::string()};
  int current_ = 0;
  bool modified_ = false;
  std::string fileName_;
  DocumentHistory history_;
  LineSearch search_;
  std::string findText_;

  std::string lineText_;
  // The current line as it was loaded into the line editor, and the Latin
  // text shown for it: while the line editor still shows that text, storing
  // puts back these bytes rather than the encoder's (which may differ for a
  // line another program wrote).
  std::string loadedBytes_;
  std::string loadedLatin_;
  bool lineShownShortened_ = false;
  std::string shortenedReason_;

  bool accentedVowels_ = false;
  std::string accentsHint_;
};

}  // namespace lumic::editor::session
