// SPDX-License-Identifier: MIT
// GlyphPane, LumTrans's output pane, on its own: selection with the keyboard
// and the mouse across rows, the context menu's Copy (glyph text) and Copy
// Unicode, rows replaced under a selection, and a pane of many lines that
// shows and scrolls to its end.
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "gui/tengwar_font.h"
#include "translator/window/glyph_pane.h"
#include "unicode/unicode_tengwar.h"

using lumic::translator::GlyphPane;
using Position = GlyphPane::Position;

namespace {

const std::vector<std::string> kLines = {"5EtE7T`V", "", "j#5# 1C", "tinco"};

// The pane over `lines`, shown at the output pane's size.
struct ShownPane {
  explicit ShownPane(const std::vector<std::string>& shown) : lines(shown), pane(lines) {
    pane.setFont(lumic::gui::TengwarFont(27));
    pane.resize(400, 225);
    pane.linesReset();
    pane.show();
  }
  std::vector<std::string> lines;
  GlyphPane pane;
};

void SendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, viewport->mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(viewport, &event);
}

// Opens the pane's context menu and chooses the entry `text`.
void ChooseFromContextMenu(GlyphPane& pane, const QString& text) {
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

}  // namespace

Q_DECLARE_METATYPE(Position)

class GlyphPaneTest : public QObject {
  Q_OBJECT

 private slots:
  void keysSelect_data();
  void keysSelect();
  void mouseSelectsAcrossRows();
  void shiftClickExtends();
  void contextMenuCopies_data();
  void contextMenuCopies();
  void replacedRowsMoveTheSelection();
  void manyLinesScrollToTheEnd();
};

// From the caret at `from`, the keys (as a key sequence's text) select
// the glyph text `selected` (lines joined by '\n').
void GlyphPaneTest::keysSelect_data() {
  QTest::addColumn<Position>("from");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("selected");
  QTest::newRow("Shift+Right twice") << Position{0, 0} << "Shift+Right, Shift+Right"
                                     << "5E";
  QTest::newRow("Shift+Down takes the line and its break") << Position{0, 0} << "Shift+Down"
                                                           << "5EtE7T`V\n";
  QTest::newRow("Shift+Right over a line's end") << Position{0, 7} << "Shift+Right, Shift+Right"
                                                 << "V\n";
  QTest::newRow("Shift+End, then down to an empty row and on")
      << Position{0, 2} << "Shift+End, Shift+Down, Shift+Down"
      << "tE7T`V\n\n";
  QTest::newRow("Ctrl+Shift+End") << Position{2, 4} << "Ctrl+Shift+End"
                                  << " 1C\ntinco";
  QTest::newRow("Ctrl+Shift+Home") << Position{2, 2} << "Ctrl+Shift+Home"
                                   << "5EtE7T`V\n\nj#";
  QTest::newRow("Shift+Left back over a break") << Position{2, 1} << "Shift+Left, Shift+Left"
                                                << "\nj";
  QTest::newRow("a move without Shift selects nothing") << Position{0, 0} << "Right, Down"
                                                        << "";
  QTest::newRow("Ctrl+A") << Position{1, 0} << "Ctrl+A"
                          << "5EtE7T`V\n\nj#5# 1C\ntinco";
}

void GlyphPaneTest::keysSelect() {
  QFETCH(Position, from);
  QFETCH(QString, keys);
  QFETCH(QString, selected);
  ShownPane shown(kLines);
  shown.pane.select(from, from);
  shown.pane.setFocus();
  const QKeySequence sequence = QKeySequence::fromString(keys);
  for (int i = 0; i < sequence.count(); ++i)
    QTest::keyClick(&shown.pane, sequence[i].key(), sequence[i].keyboardModifiers());
  QCOMPARE(shown.pane.selectedText(), selected);
  QCOMPARE(shown.pane.hasSelection(), !selected.isEmpty());
}

// A drag from the start of the first row to past the end of the third
// selects the three lines.
void GlyphPaneTest::mouseSelectsAcrossRows() {
  ShownPane shown(kLines);
  QWidget* viewport = shown.pane.viewport();
  const int row = shown.pane.rowHeight();
  SendMouse(viewport, QEvent::MouseButtonPress, QPoint(0, row / 2), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseMove, QPoint(200, row + row / 2), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseMove, QPoint(390, 2 * row + row / 2), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(390, 2 * row + row / 2), Qt::NoButton);
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("5EtE7T`V\n\nj#5# 1C"));
}

// A click puts the caret; Shift+click selects from it.
void GlyphPaneTest::shiftClickExtends() {
  ShownPane shown(kLines);
  QWidget* viewport = shown.pane.viewport();
  const int row = shown.pane.rowHeight();
  SendMouse(viewport, QEvent::MouseButtonPress, QPoint(390, row / 2), Qt::LeftButton);
  SendMouse(viewport, QEvent::MouseButtonRelease, QPoint(390, row / 2), Qt::NoButton);
  QVERIFY(!shown.pane.hasSelection());
  SendMouse(viewport, QEvent::MouseButtonPress, QPoint(0, 3 * row + row / 2), Qt::LeftButton,
            Qt::ShiftModifier);
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("\n\nj#5# 1C\n"));
}

// Copy puts the selection on the clipboard as glyph text (each byte as its
// Windows-1252 character); Copy Unicode as Unicode Tengwar. Nothing
// selected: both are greyed and the clipboard keeps what it had.
void GlyphPaneTest::contextMenuCopies_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("selected");
  QTest::addColumn<QString>("clipboard");
  const std::string glyphs = "j#5# 1C\ntinco";
  QTest::newRow("Copy") << "&Copy" << true << QString::fromLatin1(glyphs.c_str());
  QTest::newRow("Copy Unicode") << "Copy U&nicode" << true
                                << QString::fromStdString(
                                       lumic::unicode::GlyphTextToUnicode(glyphs));
  QTest::newRow("Copy, nothing selected") << "&Copy" << false << "before";
  QTest::newRow("Copy Unicode, nothing selected") << "Copy U&nicode" << false << "before";
}

void GlyphPaneTest::contextMenuCopies() {
  QFETCH(QString, entry);
  QFETCH(bool, selected);
  QFETCH(QString, clipboard);
  ShownPane shown(kLines);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  if (selected) shown.pane.select({2, 0}, {3, 5});
  ChooseFromContextMenu(shown.pane, entry);
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// Rows replaced above a selection move it with its lines; the pane shows
// the new lines.
void GlyphPaneTest::replacedRowsMoveTheSelection() {
  ShownPane shown(kLines);
  shown.pane.select({2, 0}, {3, 2});
  QSignalSpy replaced(&shown.pane, &GlyphPane::rowsReplaced);
  shown.lines.erase(shown.lines.begin(), shown.lines.begin() + 2);
  shown.lines.insert(shown.lines.begin(), {"a", "b", "c"});
  shown.pane.linesReplaced(0, 2, 3);
  QCOMPARE(replaced.size(), 1);
  QCOMPARE(shown.pane.selectedText(), QStringLiteral("j#5# 1C\nti"));
  QCOMPARE(shown.pane.toPlainText(), QStringLiteral("a\nb\nc\nj#5# 1C\ntinco"));
}

// Half a million lines: Ctrl+End goes to the last, which the pane scrolls
// to and paints.
void GlyphPaneTest::manyLinesScrollToTheEnd() {
  std::vector<std::string> lines(500'000, "5EtE7T`V j#5# 1C");
  lines.back() = "tinco";
  ShownPane shown(lines);
  shown.pane.setFocus();
  QTest::keyClick(&shown.pane, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(shown.pane.cursorPosition(), (Position{499'999, 5}));
  QCOMPARE(shown.pane.verticalScrollBar()->value(), shown.pane.verticalScrollBar()->maximum());
  QVERIFY(shown.pane.firstVisibleLine() > 499'990);
  QVERIFY(!shown.pane.grab().isNull());
}

QTEST_MAIN(GlyphPaneTest)
#include "glyph_pane_test.moc"
