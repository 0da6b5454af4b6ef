// SPDX-License-Identifier: MIT
// Each program's identity: the version CMake's project() gives, its desktop
// entry's name, and its icon embedded in every size the hicolor theme gets.
#include <QApplication>
#include <QtTest>

#include "gui/application_identity.h"

namespace lumic::gui {

// Checks what an application id leads to: the version, desktop name and window icon set on the
// running application, and the icon found for the id alone. The first test runs once for each row
// of its _data() function and reads the state back from Qt's static getters.
class ApplicationIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void setsVersionDesktopEntryAndIcon_data() {
    QTest::addColumn<QString>("appId");
    QTest::newRow("LumEdit") << QString::fromLatin1(kLumEditId);
    QTest::newRow("LumTrans") << QString::fromLatin1(kLumTransId);
  }
  void setsVersionDesktopEntryAndIcon() {
    QFETCH(QString, appId);
    SetApplicationIdentity(appId);
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(LUMIC_PROJECT_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), appId);

    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      // pixmap() can scale a larger image down, so the size must also be listed as available.
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
      QCOMPARE(icon.pixmap(side).size(), QSize(side, side));
    }
  }

  void theTwoProgramsHaveTheirOwnIcons() {
    const QImage lumEdit = ApplicationIcon(QString::fromLatin1(kLumEditId)).pixmap(48).toImage();
    const QImage lumTrans = ApplicationIcon(QString::fromLatin1(kLumTransId)).pixmap(48).toImage();
    // Without this, one missing icon would pass as a difference.
    QVERIFY(!lumEdit.isNull());
    QVERIFY(lumEdit != lumTrans);
  }

  void unknownIdHasNoIcon() { QVERIFY(ApplicationIcon(QStringLiteral("no.such.App")).isNull()); }
};

}  // namespace lumic::gui

// Creates the QApplication that the pixmaps and the window icon need.
QTEST_MAIN(lumic::gui::ApplicationIdentityTest)
#include "application_identity_test.moc"
