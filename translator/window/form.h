// SPDX-License-Identifier: MIT
#pragma once
// LumTrans's main window, TForm1.
//
// Parts:
//   txtIn      the input pane: Latin text the user types, pastes or opens
//   Splitter1  the movable border between the panes
//   txtOut     the output pane, read-only: glyph text in the Tengwar font
//   MainMenu1  File (New1, Open1, Save1, Export1, ExportUnicode1, ExportImage1,
//              Exit1), Edit
//              (Undo1, Cut1, Copy1, Paste1, CopyUnicode1) and the command
//              Translate1 on the bar itself
//
// Data flow: Open reads a Latin file through DecodeLatinFile into txtIn.
// Translating takes txtIn's text as Windows-1252 bytes, line by line through
// TranscribeLine, into glyphLines_, which keeps the glyph bytes exactly as
// returned; txtOut shows them (each byte as its Windows-1252 character) set
// in one go. Export writes glyphLines_, Save as writes txtIn's text through
// EncodeLatinFile. Export Unicode and Copy Unicode hand glyphLines_ out as
// Unicode Tengwar (UTF-8) to a file or the clipboard, and Export Image draws
// them as a PNG or SVG picture; these are extra commands that leave both
// modified flags alone. Both panes' modified flags
// are their documents' own.
// Every dialog and message goes through the gui::Dialogs the window is given.
//
// Options (Options1, remembered between runs in the program's QSettings):
// AccentedVowels1 folds accented vowels into the apostrophe spelling before
// translation; TranslateAsYouType1 hands the panes to a LiveTranslation,
// which follows every edit of txtIn and shows a line's conversion error in
// StatusLine. Translate1 (F5) also sits at the end of the Options menu, where
// its shortcut shows.

#include <string>
#include <vector>

#include <QMainWindow>

#include "gui/dialogs.h"
#include "translator/window/latin_encoding.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;

namespace lumic::translator {

class LiveTranslation;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kApplicationTitle = "Lumic Text Translator";
  static constexpr const char* kCaption =
      "Lumic Latin2Tengwar Text Translator - by the Lumic developers";

  explicit TForm1(gui::Dialogs& dialogs, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void New1Click();
  void Open1Click();
  void Save1Click();
  void Export1Click();
  void ExportUnicode1Click();
  void ExportImage1Click();
  void Exit1Click();
  void Undo1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void CopyUnicode1Click();
  void Translate1Click();
  void AccentedVowels1Click(bool checked);
  void TranslateAsYouType1Click(bool checked);

 private:
  void createPanes();
  void createActions();
  void createMenus();
  void centreOnScreen();
  void createOptions();  // the Options menu, set as last remembered
  // txtIn's text as Windows-1252 bytes, accents folded when that option is on.
  std::string latinForTranslation() const;

  // Whether the window may close; asks about unsaved panes.
  bool FormCloseQuery();

  // The save questions. Yes saves (or exports) and then, when asked to,
  // empties the pane; No empties it; Cancel, or a save that did not happen,
  // returns false: the command stops and the pane keeps its text.
  bool settleInput(bool clearAfterSaving);
  bool settleOutput(bool clearAfterExporting);
  QMessageBox::StandardButton ask(const char* question);

  bool saveLatin();     // Save as; false when cancelled or failed
  bool exportGlyphs();  // Export; false when cancelled or failed
  void openLatin(const QString& path);
  void translateAll();

  void clearInput();
  void clearOutput();
  void showGlyphLines();
  QString inputText() const;
  bool writeFile(const QString& path, const std::string& bytes);
  QString askSaveFileName(const QString& title);
  void showError(const QString& message);

  gui::Dialogs& dialogs_;
  std::vector<std::string> glyphLines_;  // txtOut's lines, byte for byte
  LatinEncoding latinEncoding_ = LatinEncoding::Windows1252;  // what txtIn's text came in

  QPlainTextEdit* txtIn = nullptr;
  QSplitter* Splitter1 = nullptr;
  QPlainTextEdit* txtOut = nullptr;

  QMenu* File1 = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* New1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Export1 = nullptr;
  QAction* ExportUnicode1 = nullptr;
  QAction* ExportImage1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* CopyUnicode1 = nullptr;
  QAction* Translate1 = nullptr;

  QMenu* Options1 = nullptr;
  QAction* AccentedVowels1 = nullptr;
  QAction* TranslateAsYouType1 = nullptr;
  LiveTranslation* live_ = nullptr;
  QLabel* StatusLine = nullptr;  // made when translation as you type is first turned on
};

}  // namespace lumic::translator
