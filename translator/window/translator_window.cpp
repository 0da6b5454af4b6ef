// SPDX-License-Identifier: MIT
#include "translator/window/translator_window.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>

#include "gui/picture_export.h"
#include "gui/tengwar_font.h"
#include "translator/window/glyph_pane.h"
#include "translator/window/input_pane.h"
#include "translator/window/live_translation.h"
#include "translator/window/placement.h"

namespace lumic::translator {

namespace {

constexpr QColor kWindowColour(139, 90, 7);
constexpr QColor kPaneColour(211, 205, 171);
constexpr QColor kGlyphColour(255, 128, 64);
constexpr int kOutputHeight = 225;
// What the input pane keeps at least when the output pane takes its height.
constexpr int kMinInputHeight = 60;

// Where the options are remembered, in the program's QSettings.
const char* const kAccentsKey = "options/accentedVowels";
const char* const kLiveKey = "options/translateAsYouType";

template <typename Pane>
void SetUpPane(Pane* pane, const char* name, const QFont& font, const QColor& textColour) {
  pane->setObjectName(QString::fromLatin1(name));
  pane->setFont(font);
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Base, kPaneColour);
  palette.setColor(QPalette::Text, textColour);
  pane->setPalette(palette);
}

// A splitter that tells when it has laid out its panes for a new size.
class PaneSplitter : public QSplitter {
 public:
  PaneSplitter(Qt::Orientation orientation, QWidget* parent, std::function<void()> resized)
      : QSplitter(orientation, parent), resized_(std::move(resized)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QSplitter::resizeEvent(event);
    resized_();
  }

 private:
  std::function<void()> resized_;
};

QAction* MakeAction(QMainWindow* window, const char* name, const char* caption,
                    const QKeySequence& shortcut) {
  auto* action = new QAction(QString::fromLatin1(caption), window);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  return action;
}

}  // namespace

TranslatorWindow::TranslatorWindow(gui::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      sessionDialogs_(dialogs, this),
      session_(sessionDialogs_, *this) {
  setWindowTitle(QString::fromLatin1(kCaption));
  createPanes();
  createActions();
  createMenus();
  createOptions();
  resize(696, 484);
  centreOnScreen();
}

// The panes outlive the window's members, the session among them: their
// last changes are followed no more.
TranslatorWindow::~TranslatorWindow() { delete liveTranslation_; }

// --- Building the window -------------------------------------------------

void TranslatorWindow::createPanes() {
  splitter_ = new PaneSplitter(Qt::Vertical, this, [this] { keepOutputHeight(); });
  splitter_->setObjectName(QStringLiteral("Splitter1"));
  splitter_->setHandleWidth(2);
  splitter_->setChildrenCollapsible(false);
  // The window's colour fills its client area: what shows between the panes.
  QPalette palette = splitter_->palette();
  palette.setColor(QPalette::Window, kWindowColour);
  splitter_->setPalette(palette);
  splitter_->setAutoFillBackground(true);

  QFont latinFont(QStringLiteral("Tahoma"));
  latinFont.setPixelSize(21);
  inputPane_ = new InputPane(session_, splitter_);
  SetUpPane(inputPane_, "txtIn", latinFont, Qt::black);
  outputPane_ = new GlyphPane(session_.outputLines(), splitter_);
  SetUpPane(outputPane_, "txtOut", gui::TengwarFont(27), kGlyphColour);

  // The output pane keeps its height when the window is resized.
  splitter_->addWidget(inputPane_);
  splitter_->addWidget(outputPane_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  outputHeight_ = kOutputHeight;
  splitter_->setSizes({484 - kOutputHeight, kOutputHeight});
  connect(splitter_, &QSplitter::splitterMoved, this,
          [this] { outputHeight_ = splitter_->sizes().value(1, kOutputHeight); });
  setCentralWidget(splitter_);
  setTabOrder(inputPane_, outputPane_);
  inputPane_->setFocus();
}

void TranslatorWindow::createActions() {
  newAction_ = MakeAction(this, "New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
  openAction_ = MakeAction(this, "Open1", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
  saveAsAction_ = MakeAction(this, "Save1", "&Save as...", QKeySequence(Qt::CTRL | Qt::Key_S));
  exportAction_ = MakeAction(this, "Export1", "&Export...", QKeySequence(Qt::CTRL | Qt::Key_E));
  exportUnicodeAction_ = MakeAction(this, "ExportUnicode1", "Export &Unicode...",
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  exportImageAction_ = MakeAction(this, "ExportImage1", "Export &Image...", QKeySequence());
  exitAction_ = MakeAction(this, "Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q));
  undoAction_ = MakeAction(this, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  cutAction_ = MakeAction(this, "Cut1", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
  copyAction_ = MakeAction(this, "Copy1", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  pasteAction_ = MakeAction(this, "Paste1", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  copyUnicodeAction_ = MakeAction(this, "CopyUnicode1", "Copy U&nicode",
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  translateAction_ = MakeAction(this, "Translate1", "&Translate!", QKeySequence(Qt::Key_F5));

  connect(newAction_, &QAction::triggered, this, &TranslatorWindow::newText);
  connect(openAction_, &QAction::triggered, this, &TranslatorWindow::openLatinText);
  connect(saveAsAction_, &QAction::triggered, this, &TranslatorWindow::saveLatinTextAs);
  connect(exportAction_, &QAction::triggered, this, &TranslatorWindow::exportGlyphText);
  connect(exportUnicodeAction_, &QAction::triggered, this, &TranslatorWindow::exportUnicode);
  connect(exportImageAction_, &QAction::triggered, this, &TranslatorWindow::exportImage);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);
  // The Edit commands act on the input pane whichever pane has the focus.
  connect(undoAction_, &QAction::triggered, inputPane_, &InputPane::undo);
  connect(cutAction_, &QAction::triggered, inputPane_, &InputPane::cut);
  connect(copyAction_, &QAction::triggered, inputPane_, &InputPane::copy);
  connect(pasteAction_, &QAction::triggered, inputPane_, &InputPane::paste);
  connect(copyUnicodeAction_, &QAction::triggered, this, &TranslatorWindow::copyUnicode);
  connect(translateAction_, &QAction::triggered, this, &TranslatorWindow::translateAll);
}

void TranslatorWindow::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));

  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("File1"));
  fileMenu_->addActions({newAction_, openAction_, saveAsAction_, exportAction_,
                         exportUnicodeAction_, exportImageAction_});
  fileMenu_->addSeparator();
  fileMenu_->addAction(exitAction_);

  editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("Edit1"));
  editMenu_->addActions({undoAction_, cutAction_, copyAction_, pasteAction_});
  editMenu_->addSeparator();
  editMenu_->addAction(copyUnicodeAction_);

  bar->addAction(translateAction_);

  // F10 takes the keyboard to the menu bar, as in other desktop programs:
  // it opens the first menu, where the arrow keys go on.
  auto* toMenuBar = new QAction(this);
  toMenuBar->setObjectName(QStringLiteral("MenuBarKey"));
  toMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
  connect(toMenuBar, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(fileMenu_->menuAction()); });
  addAction(toMenuBar);
}

// Both options start as they were left, off the first time.
void TranslatorWindow::createOptions() {
  liveTranslation_ = new LiveTranslation(inputPane_, outputPane_, this);

  accentsAction_ = MakeAction(this, "AccentedVowels1", "", QKeySequence());
  accentsAction_->setText(QStringLiteral("&Accented vowels (\u00E1 = a')"));
  accentsAction_->setCheckable(true);
  translateAsYouTypeAction_ =
      MakeAction(this, "TranslateAsYouType1", "Translate as &you type", QKeySequence());
  translateAsYouTypeAction_->setCheckable(true);

  optionsMenu_ = new QMenu(QStringLiteral("&Options"), this);
  optionsMenu_->setObjectName(QStringLiteral("Options1"));
  optionsMenu_->addActions({accentsAction_, translateAsYouTypeAction_});
  optionsMenu_->addSeparator();
  optionsMenu_->addAction(translateAction_);
  menuBar()->insertMenu(translateAction_, optionsMenu_);

  const QSettings settings;
  accentsAction_->setChecked(settings.value(QString::fromLatin1(kAccentsKey), false).toBool());
  translateAsYouTypeAction_->setChecked(
      settings.value(QString::fromLatin1(kLiveKey), false).toBool());
  session_.setAccentedVowels(accentsAction_->isChecked());
  if (translateAsYouTypeAction_->isChecked()) setTranslateAsYouType(true);

  connect(liveTranslation_, &LiveTranslation::statusChanged, this, &TranslatorWindow::showStatus);
  connect(accentsAction_, &QAction::toggled, this, &TranslatorWindow::setAccentedVowels);
  connect(translateAsYouTypeAction_, &QAction::toggled, this,
          &TranslatorWindow::setTranslateAsYouType);
}

// Before the window is first shown it has no frame yet; the frame that a
// window manager will add is guessed from the style, so that the title bar
// too stays on the screen.
void TranslatorWindow::centreOnScreen() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  QMargins frame(
      frameGeometry().left() - geometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  if (frame.isNull()) {
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    frame = QMargins(border, titleBar + border, border, border);
  }
  setGeometry(CentredClientRect(size(), frame, s->availableGeometry()));
}

// The splitter shrinks both panes when the window gets small, but gives
// all the room it gains back to the input pane, whose stretch it is; the
// output pane takes back its own height (the default or where the user
// last dragged the border) as soon as there is room for it.
void TranslatorWindow::keepOutputHeight() {
  const QList<int> sizes = splitter_->sizes();
  if (sizes.size() != 2) return;
  const int total = sizes[0] + sizes[1];
  const int output = std::max(0, std::min(outputHeight_, total - kMinInputHeight));
  if (total > 0 && sizes[1] != output) splitter_->setSizes({total - output, output});
}

// --- Commands ------------------------------------------------------------

void TranslatorWindow::setAccentedVowels(bool checked) {
  QSettings().setValue(QString::fromLatin1(kAccentsKey), checked);
  session_.setAccentedVowels(checked);
}

void TranslatorWindow::setTranslateAsYouType(bool checked) {
  QSettings().setValue(QString::fromLatin1(kLiveKey), checked);
  session_.setTranslateAsYouType(checked);
}

// The status line shows only while the session says there is one; once
// made, it stays and is hidden.
void TranslatorWindow::showStatus() {
  const bool shown = session_.statusShown();
  const QString text = QString::fromStdString(session_.status());
  if (statusLine_ == nullptr) {
    if (!shown) return;
    statusLine_ = new QLabel(this);
    statusLine_->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(statusLine_, 1);
  }
  statusLine_->setText(text);
  statusLine_->setToolTip(text);  // the whole of it, where the window is narrow
  statusBar()->setVisible(shown);
}

void TranslatorWindow::newText() { session_.newText(); }

void TranslatorWindow::openLatinText() { session_.open(); }

bool TranslatorWindow::saveLatinTextAs() { return session_.saveAs(); }

bool TranslatorWindow::exportGlyphText() { return session_.exportGlyphs(); }

void TranslatorWindow::exportUnicode() { session_.exportUnicode(); }

void TranslatorWindow::translateAll() { session_.translate(); }

void TranslatorWindow::closeEvent(QCloseEvent* event) {
  if (session_.mayExit())
    event->accept();
  else
    event->ignore();
}

// The output pane as a picture; like Export Unicode, no save of the pane.
void TranslatorWindow::exportImage() {
  gui::ExportPicture(this, dialogs_, QString::fromLatin1(kApplicationTitle),
                     session_.outputLines());
}

// The output as Unicode Tengwar, its lines joined with '\n' as the pane
// shows them; the platform's clipboard turns that into its own line ends.
// With the focus in the output pane and text selected there, the
// selection alone. An empty pane has nothing to copy and leaves the
// clipboard as it was.
void TranslatorWindow::copyUnicode() {
  if (outputPane_->hasFocus() && outputPane_->hasSelection()) {
    outputPane_->copyUnicode();
    return;
  }
  const std::string unicodeText = session_.outputAsUnicode();
  if (unicodeText.empty()) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(unicodeText));
}

void TranslatorWindow::inputReplaced() { liveTranslation_->showInput(); }

void TranslatorWindow::outputReplaced() { liveTranslation_->showOutput(); }

}  // namespace lumic::translator
