// SPDX-License-Identifier: MIT
// InputPane, LumTrans's input pane, on its own over a session: keys that
// move, select, type, delete and undo; selection with the mouse; the
// clipboard (and a clipboard without text), the context menu, an input
// method's commit, and a pane of many lines that scrolls to its end.
#include <memory>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "session/testing/scripted_dialogs.h"
#include "translator/session/translator_session.h"
#include "translator/window/input_pane.h"

using lumic::translator::InputPane;
using lumic::translator::TranslatorSession;
using Position = InputPane::Position;

namespace {

class NoView : public TranslatorSession::View {
 public:
  void inputReplaced() override {}
  void outputReplaced() override {}
  void statusChanged() override {}
};

// A session and the pane over its input, holding `text`, shown at the
// input pane's font and size.
struct ShownPane {
  explicit ShownPane(const QString& text) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(21);
    pane.setFont(font);
    pane.resize(400, 200);
    pane.setPlainText(text);
    pane.show();
    pane.setFocus();
  }
  lumic::session::testing::ScriptedDialogs dialogs;
  NoView view;
  TranslatorSession session{dialogs, view};
  InputPane pane{session};
};

void SendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, viewport->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(viewport, &event);
}

// The middle of row `row`, `x` pixels into it.
QPoint RowPoint(const InputPane& pane, int row, int x) {
  return {x, row * pane.rowHeight() + pane.rowHeight() / 2};
}

// Opens the pane's context menu and chooses the entry `text`.
void ChooseFromContextMenu(InputPane& pane, const QString& text) {
  QTimer::singleShot(0, [text] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions())
      if (action->text() == text && action->isEnabled()) action->trigger();
    menu->close();
  });
  const QPoint at(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, pane.viewport()->mapToGlobal(at));
  QApplication::sendEvent(pane.viewport(), &event);
}

// What an input method asks a widget.
QVariant Query(const QWidget& widget, Qt::InputMethodQuery query) {
  return widget.inputMethodQuery(query);
}

void PressKeys(QWidget* widget, const QString& keys) {
  const QKeySequence sequence = QKeySequence::fromString(keys);
  for (int i = 0; i < sequence.count(); ++i)
    QTest::keyClick(widget, sequence[i].key(), sequence[i].keyboardModifiers());
}

}  // namespace

Q_DECLARE_METATYPE(Position)

class InputPaneTest : public QObject {
  Q_OBJECT

 private slots:
  void keys_data();
  void keys();
  void typedTextBeyondAscii();
  void mouseDragSelectsAcrossRows();
  void shiftClickExtends();
  void doubleClickSelectsAWord();
  void clipboardWithoutText_data();
  void clipboardWithoutText();
  void contextMenuCutAndPaste();
  void inputMethodCommits();
  void editsReachTheSession();
  void longLinesWrap();
  void aLineTallerThanThePaneScrollsByRows();
  void manyLinesScrollToTheEnd();
};

// From the caret at `from` in `text`, the keys (a key sequence's text)
// leave `after` in the pane and `selected` selected.
void InputPaneTest::keys_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<Position>("from");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("selected");
  const QString elen = QStringLiteral("elen sila\nlumenn omentielvo");
  QTest::newRow("typing at the caret") << elen << Position{0, 4} << "X, Y"
                                       << "elenxy sila\nlumenn omentielvo"
                                       << "";
  QTest::newRow("Shift+Right twice")
      << elen << Position{0, 0} << "Shift+Right, Shift+Right" << elen << "el";
  QTest::newRow("Ctrl+Right, then Shift+End")
      << elen << Position{0, 0} << "Ctrl+Right, Shift+End" << elen << "sila";
  QTest::newRow("Shift+Down takes the line and its break")
      << elen << Position{0, 0} << "Shift+Down" << elen << "elen sila\n";
  QTest::newRow("Shift+Down, then Shift+Up, selects nothing")
      << elen << Position{0, 5} << "Shift+Down, Shift+Up" << elen << "";
  QTest::newRow("Shift+Up from the first row takes it to the start")
      << elen << Position{0, 5} << "Shift+Up" << elen << "elen ";
  QTest::newRow("Ctrl+Shift+End") << elen << Position{1, 7} << "Ctrl+Shift+End" << elen
                                  << "omentielvo";
  QTest::newRow("Ctrl+Shift+Home")
      << elen << Position{1, 2} << "Ctrl+Shift+Home" << elen << "elen sila\nlu";
  QTest::newRow("Ctrl+Shift+Left") << elen << Position{0, 9} << "Ctrl+Shift+Left" << elen << "sila";
  QTest::newRow("Home, then Shift+PgDown")
      << elen << Position{0, 3} << "Home, Shift+PgDown" << elen << "elen sila\n";
  QTest::newRow("Ctrl+A") << elen << Position{1, 0} << "Ctrl+A" << elen << elen;
  QTest::newRow("Ctrl+A, then typing replaces all") << elen << Position{0, 0} << "Ctrl+A, Q"
                                                    << "q"
                                                    << "";
  QTest::newRow("Backspace joins lines") << elen << Position{1, 0} << "Backspace"
                                         << "elen silalumenn omentielvo"
                                         << "";
  QTest::newRow("Delete at a line's end joins lines") << elen << Position{0, 9} << "Delete"
                                                      << "elen silalumenn omentielvo"
                                                      << "";
  QTest::newRow("Ctrl+Backspace removes a word") << elen << Position{0, 9} << "Ctrl+Backspace"
                                                 << "elen \nlumenn omentielvo"
                                                 << "";
  QTest::newRow("Ctrl+Delete removes a word") << elen << Position{1, 0} << "Ctrl+Delete"
                                              << "elen sila\nomentielvo"
                                              << "";
  QTest::newRow("Enter breaks the line") << elen << Position{0, 4} << "Return"
                                         << "elen\n sila\nlumenn omentielvo"
                                         << "";
  QTest::newRow("Shift+Enter breaks it inside the line")
      << elen << Position{0, 4} << "Shift+Return"
      << QStringLiteral("elen\u2028 sila\nlumenn omentielvo") << "";
  QTest::newRow("typed letters are one undo step")
      << elen << Position{0, 4} << "X, Y, Z, Ctrl+Z" << elen << "";
  QTest::newRow("Enter and the letters after it: two undo steps")
      << elen << Position{0, 4} << "Return, X, Ctrl+Z, Ctrl+Z" << elen << "";
  QTest::newRow("undo brings back what Backspace took")
      << elen << Position{0, 9} << "Shift+Home, Backspace, Ctrl+Z" << elen << "elen sila";
  QTest::newRow("Ctrl+X cuts the selection") << elen << Position{0, 0} << "Ctrl+Shift+Right, Ctrl+X"
                                             << "sila\nlumenn omentielvo"
                                             << "";
  QTest::newRow("Ctrl+C copies, Ctrl+V pastes")
      << elen << Position{0, 0} << "Shift+End, Ctrl+C, Ctrl+End, Ctrl+V"
      << "elen sila\nlumenn omentielvoelen sila"
      << "";
  QTest::newRow("Alt+letter is the window's")
      << elen << Position{0, 0} << "Alt+F, Alt+E" << elen << "";
  QTest::newRow("Tab types nothing") << elen << Position{0, 0} << "Tab" << elen << "";
  QTest::newRow("Up from the first line goes to its start") << elen << Position{0, 3} << "Up, X"
                                                            << "xelen sila\nlumenn omentielvo"
                                                            << "";
}

void InputPaneTest::keys() {
  QFETCH(QString, text);
  QFETCH(Position, from);
  QFETCH(QString, keys);
  QFETCH(QString, after);
  QFETCH(QString, selected);
  ShownPane shown(text);
  shown.pane.select(from, from);
  PressKeys(&shown.pane, keys);
  QCOMPARE(shown.pane.toPlainText(), after);
  QCOMPARE(shown.pane.selectedText(), selected);
}

// Keys that carry a character beyond ASCII, as a keyboard layout sends
// them; the caret steps over it whole.
void InputPaneTest::typedTextBeyondAscii() {
  ShownPane shown{QString()};
  for (const QChar c : QStringLiteral("n\u00e1ma"))
    QTest::sendKeyEvent(QTest::Click, &shown.pane, Qt::Key_unknown, QString(c), Qt::NoModifier);
  QTest::keyClick(&shown.pane, Qt::Key_Left);
  QTest::keyClick(&shown.pane, Qt::Key_Left);
  QTest::keyClick(&shown.pane, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("\u00e1"));
  QCOMPARE(shown.session.inputLines().front(), std::string("n\xC3\xA1ma"));
}

void InputPaneTest::mouseDragSelectsAcrossRows() {
  ShownPane shown(QStringLiteral("elen sila\nlumenn omentielvo\nvanwa"));
  QWidget* viewport = shown.pane.viewport();
  SendMouse(viewport, QEvent::MouseButtonPress, RowPoint(shown.pane, 0, 1), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseMove, RowPoint(shown.pane, 1, 1), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseMove, RowPoint(shown.pane, 2, 2000), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonRelease, RowPoint(shown.pane, 2, 2000), Qt::NoButton);
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("elen sila\nlumenn omentielvo\nvanwa"));
  QCOMPARE(shown.pane.cursorPosition(), (Position{2, 5}));
}

void InputPaneTest::shiftClickExtends() {
  ShownPane shown(QStringLiteral("elen sila\nlumenn omentielvo"));
  shown.pane.select({0, 5}, {0, 5});
  QTest::mouseClick(shown.pane.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    RowPoint(shown.pane, 1, 2000));
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("sila\nlumenn omentielvo"));
}

void InputPaneTest::doubleClickSelectsAWord() {
  ShownPane shown(QStringLiteral("nama'rie elen"));
  QTest::mouseDClick(shown.pane.viewport(), Qt::LeftButton, {}, RowPoint(shown.pane, 0, 20));
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("nama'rie"));
}

// A clipboard that is empty, or holds no text, pastes nothing, by key or
// from the context menu, and the pane goes on.
void InputPaneTest::clipboardWithoutText_data() {
  QTest::addColumn<QStringList>("formats");  // what the clipboard holds; each with a byte
  QTest::addColumn<bool>("byMenu");
  for (const bool byMenu : {false, true}) {
    const char* how = byMenu ? "context menu" : "Ctrl+V";
    QTest::addRow("%s, cleared", how) << QStringList{QStringLiteral("-")} << byMenu;
    QTest::addRow("%s, no data at all", how) << QStringList() << byMenu;
    QTest::addRow("%s, only a picture", how) << QStringList{QStringLiteral("image/png")} << byMenu;
    QTest::addRow("%s, empty text", how) << QStringList{QStringLiteral("text/plain")} << byMenu;
  }
}

void InputPaneTest::clipboardWithoutText() {
  QFETCH(QStringList, formats);
  QFETCH(bool, byMenu);
  ShownPane shown(QStringLiteral("OLD"));
  if (formats == QStringList{QStringLiteral("-")}) {
    QGuiApplication::clipboard()->clear();
  } else {
    auto* data = new QMimeData;
    for (const QString& format : formats)
      data->setData(format, format == QLatin1String("text/plain") ? QByteArray() : "x");
    QGuiApplication::clipboard()->setMimeData(data);
  }
  if (byMenu)
    ChooseFromContextMenu(shown.pane, QStringLiteral("&Paste"));
  else
    QTest::keyClick(&shown.pane, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("OLD"));
  QVERIFY(!shown.session.inputModified());
  QVERIFY(!shown.pane.isUndoAvailable());
}

void InputPaneTest::contextMenuCutAndPaste() {
  ShownPane shown(QStringLiteral("elen sila"));
  ChooseFromContextMenu(shown.pane, QStringLiteral("Select &All"));
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("elen sila"));
  ChooseFromContextMenu(shown.pane, QStringLiteral("Cu&t"));
  QCOMPARE(shown.pane.toPlainText(), QString());
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("elen sila"));
  ChooseFromContextMenu(shown.pane, QStringLiteral("&Paste"));
  ChooseFromContextMenu(shown.pane, QStringLiteral("&Paste"));
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("elen silaelen sila"));
  ChooseFromContextMenu(shown.pane, QStringLiteral("&Undo"));
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("elen sila"));
  QVERIFY(shown.session.inputModified());
}

// An input method composes a character, then commits it at the caret; it
// can ask where the caret is and what text stands around it.
void InputPaneTest::inputMethodCommits() {
  ShownPane shown(QStringLiteral("nma"));
  shown.pane.select({0, 1}, {0, 1});
  QInputMethodEvent composing(QStringLiteral("a"), {});
  QApplication::sendEvent(&shown.pane, &composing);
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("nma"));  // not yet in the text
  QVERIFY(!shown.pane.grab().isNull());
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("\u00e1"));
  QApplication::sendEvent(&shown.pane, &commit);
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("n\u00e1ma"));
  QVERIFY(shown.session.inputModified());
  QCOMPARE(Query(shown.pane, Qt::ImCursorPosition).toInt(), 2);
  QCOMPARE(Query(shown.pane, Qt::ImSurroundingText).toString(), QStringLiteral("n\u00e1ma"));
  QVERIFY(Query(shown.pane, Qt::ImEnabled).toBool());
  QVERIFY(Query(shown.pane, Qt::ImCursorRectangle).toRect().height() > 0);
}

// The pane's edits are the session's: its lines change, the input is
// modified, and setPlainText leaves it unmodified with nothing to undo.
void InputPaneTest::editsReachTheSession() {
  ShownPane shown(QStringLiteral("a\nb"));
  QVERIFY(!shown.session.inputModified());
  QVERIFY(!shown.pane.isUndoAvailable());
  QTest::keyClick(&shown.pane, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&shown.pane, Qt::Key_Return);
  QTest::keyClicks(&shown.pane, "c");
  QCOMPARE(shown.session.inputLines(), (std::vector<std::string>{"a", "b", "c"}));
  QVERIFY(shown.session.inputModified());
  QVERIFY(shown.pane.isUndoAvailable());
}

// A line longer than the pane is wide goes on in the rows below it: Down
// and a click there stay in the line; the next line starts after its rows.
void InputPaneTest::longLinesWrap() {
  const QString longLine = QStringLiteral("elen sila lumenn omentielvo ").repeated(6);
  ShownPane shown(longLine + QStringLiteral("\nvanwa"));
  QTest::keyClick(&shown.pane, Qt::Key_Down);
  QCOMPARE(shown.pane.cursorPosition().line, 0);
  QVERIFY(shown.pane.cursorPosition().column > 0);
  QTest::mouseClick(shown.pane.viewport(), Qt::LeftButton, {}, RowPoint(shown.pane, 1, 2000));
  QCOMPARE(shown.pane.cursorPosition().line, 0);
  QVERIFY(shown.pane.cursorPosition().column < longLine.size());
  QTest::keyClick(&shown.pane, Qt::Key_End, Qt::ControlModifier);
  const QRect caret = Query(shown.pane, Qt::ImCursorRectangle).toRect();
  QVERIFY(caret.top() >= 2 * shown.pane.rowHeight());  // below the long line's rows
  QVERIFY(!shown.pane.grab().isNull());
}

// A line of more rows than the pane shows: the caret at its end is on the
// screen, and back at its start too.
void InputPaneTest::aLineTallerThanThePaneScrollsByRows() {
  ShownPane shown(QStringLiteral("elen sila lumenn omentielvo ").repeated(100));
  QTest::keyClick(&shown.pane, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(shown.pane.firstVisibleLine(), 0);
  QRect caret = Query(shown.pane, Qt::ImCursorRectangle).toRect();
  QVERIFY(caret.top() >= 0);
  QVERIFY(caret.bottom() < shown.pane.viewport()->height());
  QTest::keyClick(&shown.pane, Qt::Key_Up);
  QTest::keyClick(&shown.pane, Qt::Key_Home, Qt::ControlModifier);
  caret = Query(shown.pane, Qt::ImCursorRectangle).toRect();
  QCOMPARE(caret.top(), 0);
}

// Half a million lines: Ctrl+End goes to the last, which the pane scrolls
// to and paints, and typing there is at once in the session.
void InputPaneTest::manyLinesScrollToTheEnd() {
  QString text = QStringLiteral("elen sila lumenn omentielvo\n").repeated(499'999);
  text += QStringLiteral("tinco");
  ShownPane shown(text);
  text.clear();
  QCOMPARE(shown.pane.lineCount(), 500'000);
  QTest::keyClick(&shown.pane, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(shown.pane.cursorPosition(), (Position{499'999, 5}));
  QCOMPARE(shown.pane.verticalScrollBar()->value(), shown.pane.verticalScrollBar()->maximum());
  QVERIFY(shown.pane.firstVisibleLine() > 499'990);
  QVERIFY(!shown.pane.grab().isNull());
  QTest::keyClicks(&shown.pane, "!");
  QCOMPARE(shown.session.inputLines().back(), std::string("tinco!"));
  // The whole text selected and deleted, then back with Undo.
  QTest::keyClick(&shown.pane, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(shown.pane.firstVisibleLine(), 0);
  QTest::keyClick(&shown.pane, Qt::Key_Backspace);
  QCOMPARE(shown.pane.lineCount(), 1);
  QTest::keyClick(&shown.pane, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown.pane.lineCount(), 500'000);
  QCOMPARE(shown.session.inputLines().back(), std::string("tinco!"));
}

QTEST_MAIN(InputPaneTest)
#include "input_pane_test.moc"
