// SPDX-License-Identifier: MIT
#pragma once
// What every window test suite sets up: a temporary folder for its files,
// the scripted dialogs, and the window under test, shown and active. A Qt
// Test class derives from WindowFixture<TheWindow> beside QObject, calls
// setUpFixture() from init() and tearDownFixture() from cleanup().

#include <memory>
#include <utility>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "gui/testing/scripted_dialogs.h"

namespace lumic::gui::testing {

template <typename Window>
class WindowFixture {
 protected:
  void setUpFixture() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_ = std::make_unique<ScriptedDialogs>();
  }

  // Destroying the window is not closing it: no question, no message. Every
  // dialog the window showed must have had its answer queued.
  void tearDownFixture() {
    window_.reset();
    if (dialogs_) QCOMPARE(dialogs_->unexpected, 0);
    dialogs_.reset();
    dir_.reset();
  }

  // The window made from the dialogs and `arguments`, shown and active.
  template <typename... Arguments>
  void openWindow(Arguments&&... arguments) {
    window_ = std::make_unique<Window>(*dialogs_, std::forward<Arguments>(arguments)...);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // The path of `name` in the test's folder.
  QString path(const QString& name) const { return dir_->filePath(name); }

  // Writes `bytes` to `name` in the test's folder; its path.
  QString file(const QString& name, const QByteArray& bytes) const {
    const QString where = path(name);
    QFile f(where);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(where));
    return where;
  }

  // The window's action of that object name; a test without it stops.
  QAction* action(const char* name) const {
    auto* found = window_->template findChild<QAction*>(QString::fromLatin1(name));
    if (!found) qFatal("no action %s", name);
    return found;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<Window> window_;
};

}  // namespace lumic::gui::testing
