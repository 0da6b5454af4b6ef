// SPDX-License-Identifier: MIT
#pragma once
// TranslatorWindow: LumTrans's main window, the view of its session.
//
// LumTrans in three layers: the rules (translator/translum: a Latin line
// to a glyph line), the session (translator/session: TranslatorSession,
// what the program does with its input and output, its commands, questions
// and options, in plain C++) and this view (translator/window): the
// widgets, which show the session's state and hand it the user's edits and
// commands. The window keeps no rule of its own: both modified flags, the
// status text and every file command are the session's.
//
// What the window holds:
//   input pane   Latin text the user types, pastes or opens
//   splitter     the movable border between the panes
//   output pane  read-only: glyph text in the Tengwar font
//   menu bar     File (New, Open..., Save as..., Export..., Export
//                Unicode..., Export Image..., Exit), Edit (Undo, Cut, Copy,
//                Paste, Copy Unicode), Options and the command Translate! on
//                the bar itself
//
// Data flow: the input pane (InputPane) is a view over the session's input
// lines, and every edit in it goes to the session as an edit of those
// lines; LiveTranslation shows what translation as you type answers. The
// session's output lines (glyph
// bytes) show in the output pane (GlyphPane, a view over those lines that
// lays out only the rows on the screen), each byte as its Windows-1252
// character. Copy Unicode puts them on the clipboard as Unicode Tengwar
// (the output pane's selection when it has the focus and one), and Export
// Image draws them as a PNG or SVG picture; neither touches a modified
// flag. The session's dialogs and messages go through gui::SessionDialogs to
// the gui::Dialogs the window is given, as the window's own do.
//
// Options (remembered between runs in the program's QSettings): accented
// vowels are folded into the apostrophe spelling before translation;
// translation as you type follows every edit of the input pane and shows a
// line's conversion error, with its number, in the status line. With
// accented vowels off, a translation that leaves accented letters out says
// so in the status line. Translate! (F5) also sits at the end of the
// Options menu, where its shortcut shows.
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
#include "gui/session_dialogs.h"
#include "translator/session/translator_session.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;

namespace lumic::translator {

class GlyphPane;
class InputPane;
class LiveTranslation;

class TranslatorWindow : public QMainWindow, private TranslatorSession::View {
  Q_OBJECT

 public:
  static constexpr const char* kApplicationTitle = kTranslatorTitle;
  static constexpr const char* kCaption =
      "Lumic Latin2Tengwar Text Translator - by the Lumic developers";

  explicit TranslatorWindow(gui::Dialogs& dialogs, QWidget* parent = nullptr);
  ~TranslatorWindow() override;

  // What the window shows.
  const TranslatorSession& session() const { return session_; }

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

  // TranslatorSession::View
  void inputReplaced() override;
  void outputReplaced() override;
  void statusChanged() override { showStatus(); }

  gui::Dialogs& dialogs_;
  gui::SessionDialogs sessionDialogs_;
  TranslatorSession session_;

  InputPane* inputPane_ = nullptr;
  QSplitter* splitter_ = nullptr;
  GlyphPane* outputPane_ = nullptr;
  int outputHeight_ = 225;        // the output pane's height, while there is room for it
  QLabel* statusLine_ = nullptr;  // made when it first has something to say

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
