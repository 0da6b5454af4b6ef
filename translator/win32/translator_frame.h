// SPDX-License-Identifier: MIT
#pragma once
// TranslatorFrame: LumTrans's main window in plain Win32, the view of a
// TranslatorSession. It keeps no rule of its own: both modified flags, the
// status text, the options' effect and every file command are the
// session's.
//
// What the window holds:
//   input pane   an editable view over the session's input lines
//                (InputView, edited by an InputEditor): the Latin text the
//                user types, pastes or opens, only the lines on the screen
//                drawn
//   splitter     the strip of the window between the panes, which the
//                mouse drags to move the border
//   output pane  a read-only view over the session's glyph lines
//                (GlyphView): the glyph text in the Tengwar font, each
//                glyph byte as its Windows-1252 character, only the rows
//                on the screen drawn
//   status bar   shown while the session has a status text to show
//   menu bar     File, Edit, Options and the command Translate! (F5)
//
// Every edit of the input pane goes to the session as an edit of the
// lines it touched (InputEditor), so that translation as you type
// translates only those; the output lines that change are replaced in the
// output pane, the rest left as they are.
//
// The Edit menu acts on the input pane whichever pane has the focus; the
// shortcuts Ctrl+C and Ctrl+Shift+C copy the output pane's selection when
// that pane has the focus and a selection (Copy Unicode from the menu too),
// and otherwise do what the menu does.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "translator/session/input_editor.h"
#include "translator/session/translator_session.h"
#include "translator/win32/glyph_view.h"
#include "translator/win32/input_view.h"

namespace lumic::session {
class Dialogs;
}

namespace lumic::translator::win32 {

class TranslatorFrame final : private TranslatorSession::View {
 public:
  static constexpr const wchar_t* kCaption =
      L"Lumic Latin2Tengwar Text Translator - by the Lumic developers";
  // The window's class name.
  static constexpr const wchar_t* kClassName = L"LumicTextTranslator";
  // The panes' fonts and colours, as in the other front end.
  static constexpr int kLatinPixels = 21;
  static constexpr int kGlyphPixels = 27;
  static constexpr COLORREF kWindowColour = RGB(139, 90, 7);
  static constexpr COLORREF kPaneColour = RGB(211, 205, 171);
  static constexpr COLORREF kGlyphColour = RGB(255, 128, 64);
  static constexpr int kOutputHeight = 225;
  static constexpr int kSplitterHeight = 2;

  explicit TranslatorFrame(lumic::session::Dialogs& dialogs);
  ~TranslatorFrame() override;
  TranslatorFrame(const TranslatorFrame&) = delete;
  TranslatorFrame& operator=(const TranslatorFrame&) = delete;

  // Makes the window (hidden). Null when Windows refused it.
  HWND create();

  // Runs the message loop with the window's shortcuts until the window is
  // gone; the program's exit status.
  int run();
  // One message through the shortcuts and the window; for callers with
  // their own loop.
  void dispatch(MSG& message);

  HWND window() const { return window_; }
  HWND inputPane() const { return inputPane_; }
  HWND outputPane() const { return outputView_.window(); }
  const GlyphView& outputView() const { return outputView_; }
  const InputView& inputView() const { return inputView_; }
  const InputEditor& inputEditor() const { return inputEditor_; }
  HWND statusBar() const { return statusBar_; }
  const TranslatorSession& session() const { return session_; }
  // The output pane's height (the splitter's place).
  int outputHeight() const { return outputHeight_; }

 private:
  // TranslatorSession::View
  void inputReplaced() override;
  void outputReplaced() override;
  void statusChanged() override;

  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void createChildren();
  void layOut();
  // Where the splitter lies in the client area.
  RECT splitterRect() const;
  bool onSplitter(LPARAM point) const;
  // A command of the menu, or of a shortcut when `fromKeys`.
  void command(int id, bool fromKeys);
  // The output pane has the focus and text selected in it.
  bool outputSelectionFocused() const;
  void showOutput();
  // Translation as you type's answer to an edit, in the output pane.
  void changeOutput(const OutputChange& change);
  void copyUnicode();
  void setAccentedVowels(bool on);
  void setTranslateAsYouType(bool on);

  lumic::session::Dialogs& dialogs_;
  TranslatorSession session_;
  GlyphView outputView_{session_.outputLines()};
  InputEditor inputEditor_{session_};
  InputView inputView_{inputEditor_};
  HWND window_ = nullptr;
  HWND inputPane_ = nullptr;   // inputView_'s window
  HWND outputPane_ = nullptr;  // outputView_'s window
  HWND statusBar_ = nullptr;
  HWND focusedPane_ = nullptr;  // the pane that last had the focus
  HACCEL shortcuts_ = nullptr;
  HFONT latinFont_ = nullptr;
  HFONT glyphFont_ = nullptr;
  HFONT statusFont_ = nullptr;
  HBRUSH paneBrush_ = nullptr;
  int outputHeight_ = kOutputHeight;
  // While the mouse drags the splitter: how far below the splitter's top
  // it was taken.
  bool dragging_ = false;
  int grip_ = 0;
};

}  // namespace lumic::translator::win32
