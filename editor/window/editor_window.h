// SPDX-License-Identifier: MIT
#pragma once
// EditorWindow: LumEdit's main window, the view of an EditorSession.
//
// The editor in three layers:
//   rules    editor/translum   glyph text <-> Latin text
//   session  editor/session    EditorSession: the document and the current
//                              line, the line editor's text and when it is
//                              stored, the modified flag, the file name,
//                              undo and redo, Find and Find next, the file
//                              commands with their questions, the status
//                              texts and the title
//   view     editor/window     this window: the widgets, which show the
//                              session's state and pass the user's keys,
//                              clicks and commands on to it
//
// What the window holds, top to bottom:
//   menu bar     File (New, Open, Import Unicode..., Save, Save As..., Export
//                Unicode..., Export Image..., Print..., Print setup..., Exit),
//                Edit (Undo, Redo, Cut, Copy, Paste, Copy Unicode, Find,
//                Find next) and Options (Accented vowels, remembered between
//                runs in the program's QSettings); every menu and item has an
//                Alt key, and F10 opens the File menu
//   tool bar     New, Open, Save, Print | Undo, Cut, Copy, Paste
//   line list    a QListView over LineModel, which shows the session's glyph
//                text lines in the Tengwar font, control bytes drawn by name
//                (ControlByteDelegate)
//   line editor  a QLineEdit in a bar at the bottom, where the current line
//                is edited in Latin letters
//   status bar   the session's "Line N" | "Modified" | accents hint; the
//                title shows the file's name and a modified mark
//
// What stays here: the keys (which key types, which moves, which deletes a
// line), the caret, the focus, the clipboard, printing and Export Image
// (printing.h, gui/picture_export.h, reading the session's lines), the
// remembered options, and the conversions between the session's UTF-8 and
// Windows-1252 bytes and QString. Every modal dialog goes through
// gui::Dialogs (the session's through gui::SessionDialogs over it).
//
// Building the window and the events are in editor_window.cpp, the menu
// commands in editor_window_commands.cpp.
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

#include "editor/session/editor_session.h"
#include "editor/window/printing.h"
#include "gui/session_dialogs.h"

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

class EditorWindow final : public QMainWindow, private session::EditorView {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = session::EditorSession::kTitle;

  // `startPath` is the program's first argument: a document to open, or
  // empty.
  explicit EditorWindow(gui::Dialogs& dialogs, const QString& startPath = {},
                        QWidget* parent = nullptr);
  ~EditorWindow() override;

  // The print jobs go here instead of to the printer (for tests).
  void setPrintJobs(PrintJobs& jobs) { printJobs_ = &jobs; }
  QPrinter& printer() { return printer_; }

  // The window's state, for whoever drives it.
  const std::vector<std::string>& lines() const { return session_.lines(); }
  int currentLine() const { return session_.currentLine(); }
  bool isModified() const { return session_.isModified(); }
  QString fileName() const { return QString::fromStdString(session_.fileName()); }
  int findStart() const { return static_cast<int>(session_.findStart()); }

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

  // Up, Down, Page Up, Page Down: to the line `delta` lines away (within
  // the document), the caret keeping its column.
  void moveToLine(int delta);
  // The line editor's text reaches the session (after an edit, or when a
  // key or the mouse button is released there).
  void storeLineEditor();

  // What the session tells its view (session::EditorView).
  void beginResetLines() override;
  void endResetLines() override;
  void beginInsertLines(std::size_t row, std::size_t count) override;
  void endInsertLines() override;
  void beginRemoveLine(std::size_t row) override;
  void endRemoveLine() override;
  void lineChanged(std::size_t row, std::string_view before) override;
  void currentLineChanged() override;
  void lineLoaded() override;
  void stateChanged() override;
  void closing() override;

  // The status bar, the title and the Undo and Redo commands, from the
  // session's state.
  void refreshStatusBar();
  // The accents hint in the status bar, or (empty) none.
  void showAccentsHint(const QString& hint);
  void selectLine(int row);
  void keepCurrentLineHighlighted();
  void showError(const QString& message);

  gui::Dialogs& dialogs_;
  gui::SessionDialogs sessionDialogs_;
  session::EditorSession session_;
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

  // Set while the program itself moves the selection or changes the lines,
  // which is not a click.
  bool selectingByProgram_ = false;
  bool selectingBeforeChange_ = false;
  bool shownOnce_ = false;
  // Whether the status bar shows the accents hint.
  bool accentsHintShown_ = false;
};

}  // namespace lumic::editor
