// SPDX-License-Identifier: MIT
#pragma once
// TranslatorSession: what LumTrans does, with no toolkit. A front end (the
// Qt window today) shows the session's input and output and hands it the
// user's edits and commands; the rules live here, once.
//
// The input is the Latin text the user types, pastes or opens, held as the
// front end's text control holds it: lines of UTF-8 that end at a paragraph
// break. A line may hold further line ends that the control shows inside a
// paragraph (the line separator of Shift+Enter, NEL; text/line_ends.h), and
// each of them ends a line of translation too: the Latin lines are the
// input's lines split at those, less a last one that is empty as Latin
// text (a final line break starts no line; Translate! reads the input as
// Windows-1252 bytes, so a last line of characters without a byte there is
// empty too). There is always at least one input line.
//
// The output is one glyph line per Latin line, the glyph bytes exactly as
// TranscribeLine returned them (Windows-1252 bytes, each a glyph of the
// Tengwar font). Export writes them with CR LF after each; Export Unicode
// writes them as Unicode Tengwar (UTF-8) and leaves both modified flags
// alone.
//
// Modified flags: the input counts as modified after an edit by the user
// (an undo too: the session keeps no history of edits) until New, Open or
// Save as; a replacement of its whole text by the front end itself (not an
// edit) leaves it unmodified. The output counts as
// modified whenever it has just been (re)translated and holds lines, until
// Export.
//
// Translation as you type: every edit of the input translates again only
// the Latin lines it touched, and answers which output lines to replace
// (editInput), so a key stroke costs the same in ten lines as in a hundred
// thousand. A line that cannot be translated (a number over 2,147,483,647)
// gets an empty output line, and its conversion error, with the line's
// number, goes to the status text instead of a message at every key. When
// the output was written by something else (Translate! that stopped at a
// line, New or Open emptying the input) the next edit translates the whole
// input once and then follows edits again.
//
// Every dialog and message goes through the session::Dialogs it is given,
// with the texts the user sees here.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "session/dialogs.h"
#include "text/latin_encoding.h"

namespace lumic::translator {

inline constexpr const char* kTranslatorTitle = "Lumic Text Translator";
inline constexpr const char* kLatinQuestion = "Do you want to save Latin text?";
inline constexpr const char* kTengwarQuestion = "Do you want to save Tengwar text?";
// Translate! on a text from this many bytes on shows its progress, and can
// be cancelled.
inline constexpr std::size_t kTranslationProgressBytes = 4 << 20;

// What the status text says when a translation left accented letters out,
// and how to keep them.
inline constexpr const char* kAccentsDroppedNote =
    "Accented letters were left out (Options > Accented vowels keeps them).";

// An edit of the input: its lines [first, first + removed) were replaced by
// `lines` (UTF-8, each without CR or LF; paragraph separators end lines,
// so they are never inside one).
struct InputEdit {
  int first = 0;
  int removed = 0;
  std::vector<std::string> lines;
};

// How an edit came about.
enum class EditKind {
  kTyped,     // the user's: typing, pasting, deleting, undo
  kReplaced,  // the front end set the whole text itself (it leaves it unmodified)
};

// What translation as you type answers an edit with: output lines
// [first, first + removed) are replaced by `lines` (glyph bytes). Before it
// the output had `countBefore` lines. `whole` says that the whole output
// was translated again (then first is 0, removed countBefore, and `lines`
// empty: the front end shows outputLines(), not held twice).
struct OutputChange {
  int first = 0;
  int removed = 0;
  std::vector<std::string> lines;
  int countBefore = 0;
  bool whole = false;
  std::string status;  // the status text after the edit
};

class TranslatorSession {
 public:
  // What the front end shows of the session: told when the session itself
  // changed it (a command, an option). Edits are answered by editInput's
  // return value instead.
  class View {
   public:
    virtual ~View() = default;
    // The input's text was replaced: show inputText().
    virtual void inputReplaced() = 0;
    // The output was replaced: show outputLines().
    virtual void outputReplaced() = 0;
    // status() or statusShown() may have changed.
    virtual void statusChanged() = 0;
  };

  TranslatorSession(session::Dialogs& dialogs, View& view);
  TranslatorSession(const TranslatorSession&) = delete;
  TranslatorSession& operator=(const TranslatorSession&) = delete;

  // --- The input ---------------------------------------------------------

  const std::vector<std::string>& inputLines() const { return inputLines_; }
  // The input's lines joined by '\n', as the front end shows them.
  std::string inputText() const;
  bool inputModified() const { return inputModified_; }
  // The number of Latin lines: what Translate! gives output lines for.
  int latinLineCount() const;

  // The front end's edit of the input. While translation as you type is
  // on, the output lines it changes; otherwise nothing. An edit outside the input's lines is a
  // fault of the caller: std::out_of_range.
  std::optional<OutputChange> editInput(const InputEdit& edit, EditKind kind = EditKind::kTyped);

  // --- The output --------------------------------------------------------

  const std::vector<std::string>& outputLines() const { return outputLines_; }
  bool outputModified() const { return outputModified_; }
  // The output as Unicode Tengwar (UTF-8), its lines joined by '\n', for
  // the clipboard.
  std::string outputAsUnicode() const;

  // --- Status ------------------------------------------------------------

  // While translation as you type is on: the conversion error of the first
  // line that cannot be translated, after its number, and the accents note
  // while accented letters are left out. Otherwise what the last Translate!
  // or Open has to say (the accents note), until the output is emptied or
  // an option changes.
  const std::string& status() const;
  // Whether the front end shows a status line: while translation as you
  // type is on, or when there is something to say.
  bool statusShown() const { return translateAsYouType_ || !status().empty(); }

  // --- Options -----------------------------------------------------------

  bool accentedVowels() const { return foldAccents_; }
  // Accented vowels folded into the apostrophe spelling before translation.
  void setAccentedVowels(bool on);
  bool translateAsYouType() const { return translateAsYouType_; }
  // On: translates the whole input at once, then follows every edit. Off:
  // edits are no longer followed; the output keeps its lines.
  void setTranslateAsYouType(bool on);

  // --- Commands ----------------------------------------------------------

  // Translate!: the whole input, stopping at the first line that cannot be
  // translated with a message (the lines before it kept).
  void translate();
  void newText();
  void open();
  // Save as; false when cancelled or failed.
  bool saveAs();
  // Export; false when cancelled or failed.
  bool exportGlyphs();
  void exportUnicode();
  // Exit: the save questions; true when the program may end.
  bool mayExit();

 private:
  // A line of the input that holds more than one Latin line, and how many
  // more.
  struct LineBreaks {
    int line;
    int extraLines;
  };
  struct LineResult {
    std::string glyphs;
    std::string error;            // the conversion error; empty when the line translated
    bool accentsDropped = false;  // it held accented letters, which the translation left out
  };

  // The save questions. Yes saves (or exports) and then, when asked to,
  // empties the input (or output); No empties it; Cancel, or a save that
  // did not happen, returns false: the command stops and the text stays.
  bool settleInput(bool clearAfterSaving);
  bool settleOutput(bool clearAfterExporting);
  session::Answer ask(const char* question);
  bool confirmOverAlteredFile(const std::string& path);
  std::optional<std::string> askSaveFileName(const char* title);
  bool writeFile(const std::string& path, const std::string& bytes);
  void showError(const std::string& message);

  void load(const std::string& path);
  // The whole input replaced by the session: text with '\n' between lines.
  void replaceInput(std::string text);
  void clearInput();
  void clearOutput();
  void setOutput(std::vector<std::string> lines);
  // The one rule of the output's modified flag, after every change of it.
  void outputChanged() { outputModified_ = !outputLines_.empty(); }

  // The Latin lines of input line `line` (Windows-1252 bytes, accents not
  // yet folded), each handed to `take`; returns how many more than one.
  template <typename Take>
  int forEachLatinLine(const std::string& line, Take take) const;
  int translateInputLine(const std::string& line, std::vector<LineResult>& results) const;
  bool dropsAccents(const std::string& latin) const;
  // The index of the first Latin line of input line `line`, by breaks_.
  int firstLatinLineOf(int line) const;
  // The input line and the Latin line within it of Latin line `latin`.
  std::pair<int, int> inputLineOf(int latin) const;
  void rebuildBreaks();

  OutputChange translateWhole();
  void adoptWhole();
  OutputChange replaceLines(int first, int oldEnd, std::vector<LineResult>& fresh);
  // The output's modified flag and liveStatus_ after a change.
  void finishUpdate();

  session::Dialogs& dialogs_;
  View& view_;

  std::vector<std::string> inputLines_{std::string()};
  std::vector<LineBreaks> breaks_;  // the input lines of more than one Latin line, in order
  int extraLines_ = 0;              // their extra lines, summed
  bool inputModified_ = false;
  text::LatinEncoding latinEncoding_ = text::LatinEncoding::Windows1252;  // what the input came in
  // The file the input was opened from, when reading it changed its bytes
  // (NULs left out, UTF-16): Save as over it asks first.
  std::string alteredFile_;
  std::string alteredHow_;  // what reading it changed, for the question

  std::vector<std::string> outputLines_;
  bool outputModified_ = false;

  bool foldAccents_ = false;
  bool translateAsYouType_ = false;
  std::string translationNote_;  // what the last Translate! or Open has to say
  std::string liveStatus_;

  // Translation as you type's bookkeeping, per Latin line while inSync_.
  bool inSync_ = false;       // outputLines_ follow the Latin lines one for one
  std::vector<char> failed_;  // its translation failed
  std::size_t failures_ = 0;
  std::vector<char> accents_;  // its accented letters were left out
  std::size_t accentLines_ = 0;
  int lineCount_ = 0;  // the Latin line count when last followed
};

}  // namespace lumic::translator
