// SPDX-License-Identifier: MIT
#pragma once
// EditorWindow: LumEdit's main window.
//
// Parts, top to bottom:
//   menu bar     File (New, Open, Import Unicode..., Save, Save As..., Export
//                Unicode..., Export Image..., Print..., Print setup..., Exit),
//                Edit (Undo, Redo, Cut, Copy, Paste, Copy Unicode, Find,
//                Find next) and Options (Accented vowels, remembered between
//                runs in the program's QSettings: folds accented vowels into
//                the apostrophe spelling before the line editor's text or the
//                find text is encoded); every menu and item has an Alt key,
//                and F10 opens the File menu
//   tool bar     New, Open, Save, Print | Undo, Cut, Copy, Paste
//   line list    a QListView over LineModel, the document's glyph text lines
//                shown in the Tengwar font, control bytes drawn by name
//                (ControlByteDelegate)
//   line editor  a QLineEdit in a bar at the bottom, where the current line
//                is edited in Latin letters
//   status bar   "Line N" | "Modified" | a hint, once, when accented letters
//                were left out with the accents option off; refreshed
//                whenever the current line or the modified flag changes; the
//                title shows the file's name and a modified mark the same way
//
// Data flow: the document lives in LineModel as bytes. When the current line
// changes, its glyph text goes through GlyphLineToLatin into the line editor
// (loadCurrentLine); whenever the user changes the line editor's text (keys,
// the Edit commands, its context menu), and when a key is released there,
// its Latin text goes through LatinToGlyphLine into the current line
// (storeLineEditor), and the row repaints. Text that is still what was
// loaded is not encoded again: the line keeps its bytes. Pasted text with
// line ends becomes one line per pasted line. Every change of the lines is
// recorded in a session::DocumentHistory, which Undo and Redo walk. Files
// are read and written by document_file.h, printing by printing.h; every
// modal dialog goes through gui::Dialogs.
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
//   MUndo           undoAction_           undo()   (the document's history)
//   MRedo           redoAction_           redo()
//   MCut, MCopy,    cutAction_, ...       the line editor's cut(), copy(),
//   MPaste                                paste()
//   MCopyUnicode    copyUnicodeAction_    copyLineAsUnicode()
//   MFind           findAction_           findText()
//   MFindNext       findNextAction_       findNext()
//   MAccents        accentsAction_        rememberAccentedVowels()

#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPrinter>

#include "editor/session/document_history.h"
#include "editor/window/line_search.h"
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
  int findStart() const { return static_cast<int>(search_.findStart()); }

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
  void findNext();
  void rememberAccentedVowels(bool checked);
  // The document's undo and redo.
  void undo();
  void redo();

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
  // Up, Down, Page Up, Page Down: to the line `delta` lines away (within
  // the document), the caret keeping its column.
  void moveToLine(int delta);
  // Text with line ends in the line editor (a paste, a drop): the line
  // editor's text up to the first line end stays in the current line, each
  // further piece becomes a line of its own after it, the last one current.
  void splitPastedLines();

  // Reads the document at `path`; nothing, after the error message, when
  // that failed.
  std::optional<std::vector<std::string>> readDocument(const QString& path);
  // Makes `lines` the whole document, shown from its first line, the next
  // Find starting at the top.
  void replaceDocument(std::vector<std::string> lines);

  // Operations the commands and events share.
  void loadCurrentLine();
  void storeLineEditor();
  void setModified(bool modified);
  // The status bar, the title and the Undo and Redo commands, after a change
  // of the current line or the modified flag.
  void refreshStatusBar();
  // A new document or one read from its file: nothing to undo.
  void forgetHistory();
  // After undo or redo: `row` current, its text in the line editor.
  void showAfterHistory(std::optional<int> row);
  void selectLine(int row);
  // Latin text from the line editor or the find box as Windows-1252 bytes
  // for the encoder, accents folded when that option is on. With the option
  // off, the encoder drops accented letters: the first time that happens,
  // the status bar says how to keep them.
  std::string latinBytes(const QString& latin);
  void showAccentsHint();
  void clearAccentsHint();
  // The search text from the Find box, which starts with the last one;
  // nothing when the answer is empty or the box was cancelled.
  std::optional<QString> askFindText();
  // Makes the line found current, or says that nothing was found.
  void showFound(std::optional<std::size_t> found);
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
  QAction* redoAction_ = nullptr;
  QAction* cutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* copyUnicodeAction_ = nullptr;
  QAction* findAction_ = nullptr;
  QAction* findNextAction_ = nullptr;
  QAction* accentsAction_ = nullptr;

  bool modified_ = false;
  session::DocumentHistory history_;
  // The current line as it was loaded into the line editor, and the Latin
  // text shown for it: while the line editor still shows that text, storing
  // puts back these bytes rather than the encoder's (which may differ for a
  // line another program wrote).
  std::string loadedBytes_;
  QString loadedLatin_;
  QString fileName_;
  LineSearch search_;
  // The text Find or Find next asked for last: the box starts with it, and
  // Find next looks for it again.
  QString findText_;
  // Set while the program itself moves the selection, which is not a click.
  bool selectingByProgram_ = false;
  // Set while the line editor shows only the start of a line too long for
  // it; such a line is not stored back from the line editor.
  bool lineEditorCut_ = false;
  bool shownOnce_ = false;
  // Set once the accents hint has been shown, until the option is turned on.
  bool accentsHintShown_ = false;
};

}  // namespace lumic::editor
