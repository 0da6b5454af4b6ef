// SPDX-License-Identifier: MIT
#pragma once
// TranslatorWindow: LumTrans's main window.
//
// Parts:
//   input pane   Latin text the user types, pastes or opens
//   splitter     the movable border between the panes
//   output pane  read-only: glyph text in the Tengwar font
//   menu bar     File (New, Open..., Save as..., Export..., Export
//                Unicode..., Export Image..., Exit), Edit (Undo, Cut, Copy,
//                Paste, Copy Unicode), Options and the command Translate! on
//                the bar itself
//
// Data flow: Open reads a Latin file through DecodeLatinFile into the input
// pane. Translating takes the input pane's text as Windows-1252 bytes, line
// by line through TranscribeLine, into glyphLines_, which keeps the glyph
// bytes exactly as returned; the output pane shows them (each byte as its
// Windows-1252 character) set in one go. Export writes glyphLines_, Save as
// writes the input pane's text through EncodeLatinFile. Export Unicode and
// Copy Unicode hand glyphLines_ out as Unicode Tengwar (UTF-8) to a file or
// the clipboard, and Export Image draws them as a PNG or SVG picture; these
// are extra commands that leave both modified flags alone. Both panes'
// modified flags are their documents' own. Every dialog and message goes
// through the gui::Dialogs the window is given.
//
// Options (remembered between runs in the program's QSettings): accented
// vowels are folded into the apostrophe spelling before translation;
// translation as you type hands the panes to a LiveTranslation, which
// follows every edit of the input pane and shows a line's conversion error,
// with its number, in the status line. With accented vowels off, a
// translation that leaves accented letters out says so in the status line. Translate! (F5) also
// sits at the end of the Options menu, where its shortcut shows.
//
// Object names (what tests and the window's users see) and the code behind
// them:
//   txtIn                inputPane_
//   Splitter1            splitter_
//   txtOut               outputPane_
//   StatusLine           statusLine_ (made when first needed)
//   MainMenu1            the menu bar: File1, Edit1, Options1
//   New1                 newAction_                 newText()
//   Open1                openAction_                openLatinText()
//   Save1                saveAsAction_              saveLatinTextAs()
//   Export1              exportAction_              exportGlyphText()
//   ExportUnicode1       exportUnicodeAction_       exportUnicode()
//   ExportImage1         exportImageAction_         exportImage()
//   Exit1                exitAction_                close()
//   Undo1, Cut1,         undoAction_, ...           the input pane's undo(),
//   Copy1, Paste1                                   cut(), copy(), paste()
//   CopyUnicode1         copyUnicodeAction_         copyUnicode()
//   Translate1           translateAction_           translateAll()
//   AccentedVowels1      accentsAction_             setAccentedVowels()
//   TranslateAsYouType1  translateAsYouTypeAction_  setTranslateAsYouType()

#include <string>
#include <vector>

#include <QMainWindow>

#include "gui/dialogs.h"
#include "text/latin_encoding.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;

namespace lumic::translator {

class LiveTranslation;

class TranslatorWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kApplicationTitle = "Lumic Text Translator";
  static constexpr const char* kCaption =
      "Lumic Latin2Tengwar Text Translator - by the Lumic developers";

  explicit TranslatorWindow(gui::Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void newText();
  void openLatinText();
  bool saveLatinTextAs();  // false when cancelled or failed
  bool exportGlyphText();  // likewise
  void exportUnicode();
  void exportImage();
  void copyUnicode();
  void translateAll();
  void setAccentedVowels(bool on);
  void setTranslateAsYouType(bool on);
  void showStatus();

 private:
  void createPanes();
  void createActions();
  void createMenus();
  void createOptions();  // the Options menu, set as last remembered
  void centreOnScreen();
  void keepOutputHeight();

  // The save questions. Yes saves (or exports) and then, when asked to,
  // empties the pane; No empties it; Cancel, or a save that did not happen,
  // returns false: the command stops and the pane keeps its text.
  bool settleInput(bool clearAfterSaving);
  bool settleOutput(bool clearAfterExporting);
  QMessageBox::StandardButton ask(const char* question);

  void loadLatinFile(const QString& path);
  void clearInput();
  void clearOutput();
  void showGlyphLines();
  QString inputText() const;
  bool writeFile(const QString& path, const std::string& bytes);
  bool confirmOverAlteredFile(const QString& path);
  QString askSaveFileName(const QString& title);
  void showError(const QString& message);

  gui::Dialogs& dialogs_;
  std::vector<std::string> glyphLines_;  // the output pane's lines, byte for byte
  text::LatinEncoding latinEncoding_ = text::LatinEncoding::Windows1252;  // what the input came in
  // The file the input pane was opened from, when reading it changed its
  // bytes (NULs left out, UTF-16): Save as over it asks first.
  QString alteredFile_;
  QString alteredHow_;  // what reading it changed, for the question

  QPlainTextEdit* inputPane_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QPlainTextEdit* outputPane_ = nullptr;
  int outputHeight_ = 225;        // the output pane's height, while there is room for it
  QLabel* statusLine_ = nullptr;  // made when it first has something to say
  QString translationNote_;       // what the last Translate! or Open has to say, or empty

  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exportAction_ = nullptr;
  QAction* exportUnicodeAction_ = nullptr;
  QAction* exportImageAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* cutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* copyUnicodeAction_ = nullptr;
  QAction* translateAction_ = nullptr;
  QAction* accentsAction_ = nullptr;
  QAction* translateAsYouTypeAction_ = nullptr;

  LiveTranslation* liveTranslation_ = nullptr;
};

}  // namespace lumic::translator
