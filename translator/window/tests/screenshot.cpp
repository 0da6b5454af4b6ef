// SPDX-License-Identifier: MIT
// Draws LumTrans's window after opening a Latin file, as the README shows it:
//   xvfb-run -a lumtrans_screenshot samples/quenya.txt docs/lumtrans.png
// The Open dialog is answered with the file; nothing else is asked.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "gui/testing/scripted_dialogs.h"
#include "translator/window/translator_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(
      QString::fromLatin1(lumic::translator::TranslatorWindow::kApplicationTitle));
  if (argc != 3) {
    std::fprintf(stderr, "usage: lumtrans_screenshot LATIN-FILE PNG-FILE\n");
    return 2;
  }
  lumic::gui::testing::ScriptedDialogs dialogs;
  dialogs.openAnswers.push_back(QString::fromLocal8Bit(argv[1]));
  lumic::translator::TranslatorWindow window(dialogs);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.findChild<QAction*>(QStringLiteral("Open1"))->trigger();
  QTest::qWait(200);
  if (!dialogs.of(QStringLiteral("error")).empty()) {
    std::fprintf(stderr, "%s\n", qPrintable(dialogs.of(QStringLiteral("error")).front().text));
    return 1;
  }
  return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
