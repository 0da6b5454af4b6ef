// SPDX-License-Identifier: MIT
// The Tengwar controls' font: "Tengwar Quenya" where it is installed, the
// embedded Lumic Tengwar wherever it is not, covering every glyph code the
// transcribers write.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include "gui/cp1252_qt.h"
#include "gui/tengwar_font.h"

namespace lumic::gui {

class TengwarFontTest : public QObject {
  Q_OBJECT

 private slots:
  // With LUMIC_STAND_IN_FONT set, a font file whose family is "Tengwar
  // Quenya" is registered first, as if that font were installed.
  void initTestCase() {
    const QString standIn = qEnvironmentVariable("LUMIC_STAND_IN_FONT");
    if (standIn.isEmpty()) return;
    const int id = QFontDatabase::addApplicationFont(standIn);
    QVERIFY2(id >= 0, qPrintable(standIn));
    QCOMPARE(QFontDatabase::applicationFontFamilies(id),
             QStringList{QString::fromLatin1(kInstalledTengwarFamily)});
  }

  // "Tengwar Quenya" where it is installed, the embedded Lumic Tengwar
  // everywhere else. The test runs once as the machine is and once with the
  // stand-in, so both branches are checked.
  void usesTengwarQuenyaWhereInstalledAndTheEmbeddedFontElsewhere() {
    const bool installed = QFontDatabase::hasFamily(QString::fromLatin1(kInstalledTengwarFamily));
    if (!qEnvironmentVariableIsEmpty("LUMIC_STAND_IN_FONT")) QVERIFY(installed);
    const QFont font = TengwarFont(27);
    QCOMPARE(QFontInfo(font).family(),
             QString::fromLatin1(installed ? kInstalledTengwarFamily : kOwnTengwarFamily));
    QCOMPARE(font.pixelSize(), 27);
  }

  void coversTheGlyphCodes_data() {
    QTest::addColumn<int>("code");
    for (int code = 33; code <= 126; ++code) QTest::addRow("0x%02X", code) << code;
    for (const int code :
         {0x8C, 0xBF, 0xC0, 0xC1, 0xC2, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0xCD, 0xFA, 0xFB})
      QTest::addRow("0x%02X", code) << code;
  }
  void coversTheGlyphCodes() {
    QFETCH(int, code);
    const QString character = FromWin1252(std::string(1, static_cast<char>(code)));
    QVERIFY(QFontMetrics(TengwarFont(19)).inFont(character.front()));
  }
};

}  // namespace lumic::gui

QTEST_MAIN(lumic::gui::TengwarFontTest)
#include "tengwar_font_test.moc"
