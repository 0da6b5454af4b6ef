// SPDX-License-Identifier: MIT
#pragma once
// TForm1: LumEdit's main window.
//
// Parts, top to bottom:
//   MainMenu1   File (New, Open, Import Unicode..., Save, Save As..., Export
//               Unicode..., Export Image..., Print..., Print setup..., Exit),
//               Edit (Undo, Cut, Copy, Paste, Copy Unicode, Find) and Options
//               (Accented vowels, remembered between runs in the program's
//               QSettings: folds accented vowels into the apostrophe
//               spelling before the line editor's text or the find text is
//               encoded)
//   ToolBar1    New, Open, Save, Print | Undo, Cut, Copy, Paste
//   TextArea    the line list: a QListView over LineModel, the document's
//               glyph text lines shown in the Tengwar font
//   CoolBar1    the bar at the bottom holding TextLine, the line editor,
//               where the current line is edited in Latin letters
//   StatusBar   "Line N" | "Modified" | (unused)
//   PrintBuf    a hidden rich-text control; printing goes through it
//
// Data flow: the document lives in LineModel as bytes. When the current line
// changes, its glyph text goes through GlyphLineToLatin into TextLine ("load
// the current line"); whenever the user changes TextLine's text (keys, the
// Edit commands, its context menu), and when a key is released there, its
// Latin text goes through LatinToGlyphLine into the current line ("store the
// line editor"), and the row repaints. Files are read and written by document_file.h,
// printing by printing.h; every modal dialog goes through gui::Dialogs.
//
// The event handlers keep the names by which the window's events are known
// (FormCreate, TextLineKeyUp, MOpenClick...). The line editing handlers are
// in tform1.cpp, the menu commands in tform1_commands.cpp.

#include <string>
#include <vector>

#include <QMainWindow>
#include <QPrinter>

#include "editor/window/printing.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QTextEdit;
class QToolBar;

namespace lumic::gui {
class Dialogs;
}

namespace lumic::editor {

class LineModel;

class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Lumic Text Editor";

  // `startPath` is the program's first argument: a document to open, or
  // empty.
  explicit TForm1(gui::Dialogs& dialogs, const QString& startPath = {},
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The print jobs go here instead of to the printer (for tests).
  void setPrintJobs(PrintJobs& jobs) { printJobs_ = &jobs; }
  QPrinter& printer() { return printer_; }

  // The window's state, for whoever drives it.
  const std::vector<std::string>& lines() const;
  int currentLine() const;
  bool isModified() const { return modified_; }
  const QString& fileName() const { return fileName_; }
  int findStart() const { return findStart_; }

  // The closing message, three lines.
  static QString ClosingMessage();

 public slots:
  // Menu and tool-bar commands.
  void MCreateClick();
  void MOpenClick();
  void MSaveClick();
  void MSaveAsClick();
  void MPrintClick();
  void MPrintSetupClick();
  void MExitClick();
  void MUndoClick();
  void MCutClick();
  void MCopyClick();
  void MPasteClick();
  void MFindClick();
  // Unicode Tengwar for other programs: the document to a UTF-8 file, the
  // current line to the clipboard.
  void MExportUnicodeClick();
  void MCopyUnicodeClick();
  // The document as a PNG or SVG picture.
  void MExportImageClick();
  // A file of Unicode Tengwar read into a new untitled document.
  void MImportUnicodeClick();
  void MAccentsClick(bool checked);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window.
  void createActions();
  void createMenus();
  void createToolBar();
  void createLineList();
  void createLineEditor();
  void createStatusBar();
  void createPrintBuf();
  void createOptionsMenu();

  // Events of the window and its controls.
  void FormCreate(const QString& startPath);
  void FormResize();
  void TextLineKeyPress(const QString& text);
  void TextLineKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void TextLineKeyUp(int key);
  void TextLineClick();
  void TextAreaClick();
  void TextAreaKeyPress();
  void TextAreaKeyUp();
  bool FormCloseQuery();
  void FormClose();

  // Operations the handlers share.
  void loadCurrentLine();
  void storeLineEditor();
  void refreshStatusBar();
  void selectLine(int row);
  // Latin text from the line editor or the find box as Windows-1252 bytes
  // for the encoder, accents folded when that option is on.
  std::string latinBytes(const QString& latin) const;
  // Makes the line editor read-only, with `why` as its tool tip, or (with an
  // empty `why`) editable again.
  void setLineEditorCut(const QString& why);
  void keepCurrentLineHighlighted();
  // The save question; false when the caller must stop.
  bool askToSave();
  // Writes the document to `path`; false (after the error message) when it
  // failed.
  bool writeTo(const QString& path);

  gui::Dialogs& dialogs_;
  QtPrintJobs qtPrintJobs_;
  PrintJobs* printJobs_ = &qtPrintJobs_;
  QPrinter printer_;

  LineModel* model_ = nullptr;
  QListView* textArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QToolBar* coolBar_ = nullptr;
  QLineEdit* textLine_ = nullptr;
  QLabel* statusPanels_[3] = {};
  QTextEdit* printBuf_ = nullptr;

  QAction* mCreate_ = nullptr;
  QAction* mOpen_ = nullptr;
  QAction* mSave_ = nullptr;
  QAction* mSaveAs_ = nullptr;
  QAction* mPrint_ = nullptr;
  QAction* mPrintSetup_ = nullptr;
  QAction* mExit_ = nullptr;
  QAction* mUndo_ = nullptr;
  QAction* mCut_ = nullptr;
  QAction* mCopy_ = nullptr;
  QAction* mPaste_ = nullptr;
  QAction* mFind_ = nullptr;
  QAction* mExportUnicode_ = nullptr;
  QAction* mCopyUnicode_ = nullptr;
  QAction* mExportImage_ = nullptr;
  QAction* mImportUnicode_ = nullptr;
  QAction* mAccents_ = nullptr;

  bool modified_ = false;
  QString fileName_;
  int findStart_ = 0;
  // Set while the program itself moves the selection, which is not a click.
  bool selectingByProgram_ = false;
  // Set while the line editor shows only the start of a line too long for
  // it; such a line is not stored back from the line editor.
  bool lineEditorCut_ = false;
  bool shownOnce_ = false;
};

}  // namespace lumic::editor
