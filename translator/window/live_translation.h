// SPDX-License-Identifier: MIT
#pragma once
// Translation as the user types: every edit of the input pane translates
// again only the lines it touched and replaces only their lines in the
// output pane, so a key stroke costs the same in a pane of ten lines as in
// one of a hundred thousand.
//
// The output is what Translate! gives for the whole pane, line for line,
// with one difference: a line that cannot be translated (a number over
// 2,147,483,647) gets an empty output line, and the conversion error's text,
// with the line's number, goes to the status line instead of a message box
// at every key. While accented letters are left out (the accents option is
// off and some line holds one), the status line says so too. The output
// pane's modified flag follows the rule of Translate!: set when the pane
// holds translated lines, clear when it is empty.
//
// The glyph lines are the window's own (what Export writes), kept here one
// per line of the input pane. When something else has written them (the
// window's Translate! or Open) or the window changed the input pane itself,
// the next edit translates the whole pane once and then follows edits again.

#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTextBlock;

namespace lumic::translator {

// What the status line says when a translation left accented letters out,
// and how to keep them.
inline constexpr const char* kAccentsDroppedNote =
    "Accented letters were left out (Options > Accented vowels keeps them).";

class LiveTranslation : public QObject {
  Q_OBJECT

 public:
  LiveTranslation(QPlainTextEdit* input, QPlainTextEdit* output,
                  std::vector<std::string>& glyphLines, QObject* parent = nullptr);

  // On: translates the whole pane at once and then every edit. Off: edits
  // are no longer followed; the output pane keeps what it shows.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // Whether accented vowels are folded before translation; with live
  // translation on, the whole pane is translated again.
  void setFoldAccents(bool on);

  // The glyph lines were just written for the whole pane as it stands, with
  // no line failing (Translate!, Open): follow edits from here on without
  // translating the pane again.
  void adoptWhole();

  // What the status line shows: the conversion error of the first line
  // that cannot be translated, after its number, and the accents note
  // while accented letters are left out; or empty.
  const QString& status() const { return status_; }

  // While one lives, changes of the input pane are the window's own (a file
  // opened, the pane cleared): they are not followed, and the next edit
  // translates the whole pane.
  class Pause {
   public:
    explicit Pause(LiveTranslation& live) : live_(live) { ++live_.paused_; }
    ~Pause() {
      --live_.paused_;
      live_.inSync_ = false;
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    LiveTranslation& live_;
  };

 signals:
  void statusChanged(const QString& status);

 private:
  struct LineResult {
    std::string glyphs;
    std::string error;            // the conversion error's message; empty when the line translated
    bool accentsDropped = false;  // it held accented letters, which the translation left out
  };
  // A block of the input pane is one line, or more when it holds line
  // separators or NELs (a block of QPlainTextEdit ends at a paragraph
  // break only): each ends a line as a paragraph break does.
  struct BlockBreaks {
    int block;
    int extraLines;
  };

  void onContentsChange(int position, int removed, int added);
  void translateWhole();
  // Appends the results of the lines of `block` to `lines`; returns how
  // many more lines than one the block holds.
  int translateBlock(const QTextBlock& block, std::vector<LineResult>& lines) const;
  // The lines of `block` as translation reads them (Windows-1252 bytes,
  // accents not yet folded), each handed to `take`; returns how many more
  // lines than one the block holds.
  template <typename Take>
  static int forEachLatinLine(const QTextBlock& block, Take take);
  // Whether translating `latin` leaves accented letters out.
  bool dropsAccents(const std::string& latin) const;
  // The index of the first line of `block`, by breaks_.
  int firstLineOf(int block) const;
  // The block and the line within it of line `line`, by breaks_.
  std::pair<int, int> blockOfLine(int line) const;
  // The input pane's line count: its blocks' lines, less a last line that
  // is empty, which a final line break leaves and which is no line.
  int inputLineCount() const;
  // Replaces lines [first, oldEnd) of the glyph lines and of the output
  // pane with `fresh`.
  void replaceLines(int first, int oldEnd, std::vector<LineResult>& fresh);
  void replaceOutputText(int first, int oldEnd, const std::vector<std::string>& lines);
  void finishUpdate();

  QPlainTextEdit* input_;
  QPlainTextEdit* output_;
  std::vector<std::string>& glyphLines_;
  std::vector<char> failed_;         // per line: its translation failed
  std::size_t failures_ = 0;         // lines whose translation failed
  std::vector<char> accents_;        // per line: its accented letters were left out
  std::size_t accentLines_ = 0;      // lines whose accented letters were left out
  std::vector<BlockBreaks> breaks_;  // the blocks of more than one line, in order
  int extraLines_ = 0;               // their extra lines, summed
  bool enabled_ = false;
  bool foldAccents_ = false;
  bool inSync_ = false;  // glyphLines_ follow the input pane line for line
  int lines_ = 0;        // the input pane's line count when last followed
  int blocks_ = 1;       // and its block count
  int paused_ = 0;
  QString status_;
};

}  // namespace lumic::translator
