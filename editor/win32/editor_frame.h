// SPDX-License-Identifier: MIT
#pragma once
// EditorFrame: LumEdit's main window in plain Win32, the view of an
// EditorSession. The document's lines are an owner-drawn list box that
// asks the session for each row as it is drawn, in the Tengwar font; the
// line editor is an edit box whose keys are passed to the session; the
// status bar has the line number, the modified state and the hint.

#include <windows.h>

#include <memory>
#include <string>

#include "editor/session/editor_session.h"
#include "editor/win32/printing.h"
#include "editor/win32/row_painter.h"

namespace lumic::session {
class Dialogs;
}

namespace lumic::editor::win32 {

class EditorFrame final : public session::EditorView {
 public:
  // The pixel size of the glyph text and the height of a row, as in the
  // other front end.
  static constexpr int kFontPixels = 19;
  static constexpr int kRowHeight = 31;

  explicit EditorFrame(lumic::session::Dialogs& dialogs);
  ~EditorFrame() override;
  EditorFrame(const EditorFrame&) = delete;
  EditorFrame& operator=(const EditorFrame&) = delete;

  // Makes the window (hidden) and starts the session on `path` (UTF-8;
  // empty for none). Null when Windows refused the window.
  HWND create(const std::string& path);

  // Runs the message loop with the window's shortcuts until the window is
  // gone; the program's exit status.
  int run();
  // One message through the shortcuts and the window; for callers with
  // their own loop.
  void dispatch(MSG& message);

  HWND window() const { return window_; }
  HWND lineList() const { return lineList_; }
  HWND lineEditor() const { return lineEditor_; }
  HWND statusBar() const { return statusBar_; }
  HWND toolBar() const { return toolBar_; }
  session::EditorSession& session() { return session_; }
  // The print dialogs answer here instead of Windows' own (for tests).
  void setPrintDialogs(PrintDialogs& dialogs) { printDialogs_ = &dialogs; }

  // The window's class name.
  static constexpr const wchar_t* kClassName = L"LumicTextEditor";

 private:
  // session::EditorView
  void endResetLines() override;
  void beginInsertLines(std::size_t row, std::size_t count) override;
  void endInsertLines() override;
  void endRemoveLine() override;
  void lineChanged(std::size_t row, std::string_view before) override;
  void currentLineChanged() override;
  void lineLoaded() override;
  void stateChanged() override;
  void closing() override;

  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK LineEditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
  static LRESULT CALLBACK LineListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  // A key or character in the line editor; true when it was used up here.
  bool lineEditorKey(UINT message, WPARAM wParam);
  void createChildren();
  void createToolBar();
  // A tool-bar button's tip: its caption and shortcut.
  static const wchar_t* ToolTip(UINT_PTR command);
  void layOut();
  void command(int id);
  void drawRow(const DRAWITEMSTRUCT& item);
  void showLineCount();
  void selectCurrentLine();
  void storeLineEditor();
  void moveToLine(int delta);
  int linesPerPage() const;
  void printDocument();
  void copyLineAsUnicode();
  void setAccentedVowels(bool on);
  int widthOf(const std::string& bytes);

  lumic::session::Dialogs& dialogs_;
  session::EditorSession session_;
  CommonPrintDialogs commonPrintDialogs_;
  PrintDialogs* printDialogs_ = &commonPrintDialogs_;
  HWND window_ = nullptr;
  HWND lineList_ = nullptr;
  HWND lineEditor_ = nullptr;
  HWND statusBar_ = nullptr;
  HWND toolBar_ = nullptr;
  HACCEL shortcuts_ = nullptr;
  HFONT glyphFont_ = nullptr;
  HFONT nameFont_ = nullptr;  // control bytes' names in the rows
  std::unique_ptr<RowPainter> painter_;
  HFONT textFont_ = nullptr;
  // The widest row in pixels, for the list's sideways scrolling.
  int widest_ = 0;
  // The lines being inserted.
  std::size_t insertedFirst_ = 0;
  std::size_t insertedCount_ = 0;
  // While the program itself selects a row or loads the line editor, the
  // controls' notifications are not the user's doing.
  bool selectingByProgram_ = false;
  bool loading_ = false;
};

}  // namespace lumic::editor::win32
