// The Tengwar controls' font: the embedded Lumic Tengwar wherever
// "Tengwar Quenya" is not installed, covering every glyph code the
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
  void isTheEmbeddedFontWithoutTengwarQuenya() {
    if (QFontDatabase::hasFamily(QString::fromLatin1(kInstalledTengwarFamily)))
      QFAIL("\"Tengwar Quenya\" is installed here: this test needs a machine without it");
    const QFont font = TengwarFont(27);
    QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(kOwnTengwarFamily));
    QCOMPARE(font.pixelSize(), 27);
  }

  void coversTheGlyphCodes_data() {
    QTest::addColumn<int>("code");
    for (int code = 33; code <= 126; ++code) QTest::addRow("0x%02X", code) << code;
    for (const int code : {0x8C, 0xBF, 0xC0, 0xC1, 0xC2, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96,
                           0x97, 0xCD, 0xFA, 0xFB})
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
