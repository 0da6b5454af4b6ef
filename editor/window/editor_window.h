// SPDX-License-Identifier: MIT
#pragma once
// EditorWindow: LumEdit's main window.
//
// Parts, top to bottom:
//   menu bar     File (New, Open, Import Unicode..., Save, Save As..., Export
//                Unicode..., Export Image..., Print..., Print setup..., Exit),
//                Edit (Undo, Cut, Copy, Paste, Copy Unicode, Find) and Options
//                (Accented vowels, remembered between runs in the program's
//                QSettings: folds accented vowels into the apostrophe
//                spelling before the line editor's text or the find text is
//                encoded)
//   tool bar     New, Open, Save, Print | Undo, Cut, Copy, Paste
//   line list    a QListView over LineModel, the document's glyph text lines
//                shown in the Tengwar font
//   line editor  a QLineEdit in a bar at the bottom, where the current line
//                is edited in Latin letters
//   status bar   "Line N" | "Modified" | (unused)
//
// Data flow: the document lives in LineModel as bytes. When the current line
// changes, its glyph text goes through GlyphLineToLatin into the line editor
// (loadCurrentLine); whenever the user changes the line editor's text (keys,
// the Edit commands, its context menu), and when a key is released there,
// its Latin text goes through LatinToGlyphLine into the current line
// (storeLineEditor), and the row repaints. Files are read and written by
// document_file.h, printing by printing.h; every modal dialog goes through
// gui::Dialogs.
//
// Building the window and the line editing are in editor_window.cpp, the
// menu commands in editor_window_commands.cpp.
//
// Object names (what tests and the window's users see) and the code behind
// them:
//   TForm1          this window
//   MainMenu1       the menu bar: MFile, MEdit, MOptions
//   ToolBar1        toolBar_
//   TextArea        lineList_, over lineModel_
//   CoolBar1        lineEditorBar_, holding
//   TextLine        lineEditor_
//   StatusBar       the status bar: StatusPanel0..2 in statusPanels_
//   MCreate         newAction_            newDocument()
//   MOpen           openAction_           openDocument()
//   MImportUnicode  importUnicodeAction_  importUnicode()
//   MSave           saveAction_           saveDocument()
//   MSaveAs         saveAsAction_         saveDocumentAs()
//   MExportUnicode  exportUnicodeAction_  exportUnicode()
//   MExportImage    exportImageAction_    exportImage()
//   MPrint          printAction_          printDocument()
//   MPrintSetup     printSetupAction_     setUpPrinter()
//   MExit           exitAction_           close()
//   MUndo, MCut,    undoAction_, ...      the line editor's undo(), cut(),
//   MCopy, MPaste                         copy(), paste()
//   MCopyUnicode    copyUnicodeAction_    copyLineAsUnicode()
//   MFind           findAction_           findText()
//   MAccents        accentsAction_        rememberAccentedVowels()

#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPrinter>

#include "editor/window/printing.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QToolBar;

namespace lumic::gui {
class Dialogs;
}

namespace lumic::editor {

class LineModel;

class EditorWindow final : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Lumic Text Editor";

  // `startPath` is the program's first argument: a document to open, or
  // empty.
  explicit EditorWindow(gui::Dialogs& dialogs, const QString& startPath = {},
                        QWidget* parent = nullptr);
  ~EditorWindow() override;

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  // The menu and tool-bar commands.
  void newDocument();
  void openDocument();
  void importUnicode();   // a file of Unicode Tengwar as a new untitled document
  bool saveDocument();    // false when the document was not saved
  bool saveDocumentAs();  // likewise
  // Unicode Tengwar for other programs: the document to a UTF-8 file, the
  // current line to the clipboard.
  void exportUnicode();
  void copyLineAsUnicode();
  void exportImage();  // the document as a PNG or SVG picture
  void printDocument();
  void setUpPrinter();
  void findText();
  void rememberAccentedVowels(bool checked);

 private:
  // Building the window.
  void createActions();
  void createMenus();
  void createToolBar();
  void createLineList();
  void createLineEditor();
  void createStatusBar();
  void createOptionsMenu();
  void openStartDocument(const QString& startPath);

  // The line editor's keys that edit the document rather than the line.
  void insertLine();         // Enter
  void deleteCurrentLine();  // Ctrl+Delete

  // Reads the document at `path`; nothing, after the error message, when
  // that failed.
  std::optional<std::vector<std::string>> readDocument(const QString& path);
  // Makes `lines` the whole document, shown from its first line, the next
  // Find starting at the top.
  void replaceDocument(std::vector<std::string> lines);

  // Operations the commands and events share.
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
  void showError(const QString& message);

  gui::Dialogs& dialogs_;
  QtPrintJobs qtPrintJobs_;
  PrintJobs* printJobs_ = &qtPrintJobs_;
  QPrinter printer_;

  LineModel* lineModel_ = nullptr;
  QListView* lineList_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QToolBar* lineEditorBar_ = nullptr;
  QLineEdit* lineEditor_ = nullptr;
  QLabel* statusPanels_[3] = {};

  QAction* newAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* importUnicodeAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* exportUnicodeAction_ = nullptr;
  QAction* exportImageAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* printSetupAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* cutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* copyUnicodeAction_ = nullptr;
  QAction* findAction_ = nullptr;
  QAction* accentsAction_ = nullptr;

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
