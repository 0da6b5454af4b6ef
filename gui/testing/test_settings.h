// SPDX-License-Identifier: MIT
#pragma once
// Remembered options in a test: QSettings pointed at a temporary folder of
// the test program's own, never at the user's settings.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace lumic::gui::testing {

class TestSettings {
 public:
  // From initTestCase(), before any window reads its options.
  void setUp() {
    QVERIFY(folder_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumic tests"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  }

  QString folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace lumic::gui::testing
