// SPDX-License-Identifier: MIT
// Draws LumEdit's window on a document, as the README shows it:
//   xvfb-run -a lumedit_screenshot GLYPH-FILE PNG-FILE [LINE]
// The line LINE (default 0) is chosen in the line list, so the line editor
// shows its Latin text.
#include <cstdio>

#include <QApplication>
#include <QListView>
#include <QPixmap>
#include <QTest>

#include "editor/window/editor_window.h"
#include "gui/testing/scripted_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(lumic::editor::EditorWindow::kTitle));
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: lumedit_screenshot GLYPH-FILE PNG-FILE [LINE]\n");
    return 2;
  }
  lumic::gui::testing::ScriptedDialogs dialogs;
  lumic::editor::EditorWindow window(dialogs, QString::fromLocal8Bit(argv[1]));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* textArea = window.findChild<QListView*>(QStringLiteral("TextArea"));
  const QModelIndex row = textArea->model()->index(argc == 4 ? std::atoi(argv[3]) : 0, 0);
  QTest::mouseClick(textArea->viewport(), Qt::LeftButton, {}, textArea->visualRect(row).center());
  QTest::keyClick(textArea, Qt::Key_Shift);  // a key release in the list refreshes the status bar
  QTest::qWait(200);
  if (!dialogs.shown.empty()) {
    std::fprintf(stderr, "%s\n", qPrintable(dialogs.shown.front().text));
    return 1;
  }
  return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
