// SPDX-License-Identifier: MIT
// One reading of Latin files: a file opened in LumTrans and exported gives
// the bytes that `lumic translate` writes for it, from the file and from
// standard input, with the accented-vowels option off and on. The window is
// driven through its menu with real files; lumic runs as its own process.
#include <memory>

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/test_settings.h"
#include "testsupport/file_listing.h"
#include "translator/window/translator_window.h"

using lumic::gui::testing::ScriptedDialogs;
using lumic::translator::TranslatorWindow;

// Sends the same bytes down two roads and demands identical output: the window's Open and Export
// actions, and a lumic process given first the file's path, then the bytes on standard input. Each
// data row writes its content to a temporary file and runs the window first; the exported bytes
// are then the expected value for both lumic runs. The accents option reaches the window through
// the stored settings and lumic through an argument.
class SameReadingTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  lumic::gui::testing::TestSettings settings_;

  // lumic's standard output for `arguments`, with `input` on its standard
  // input.
  static QByteArray Lumic(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess lumic;
    lumic.start(QStringLiteral(LUMIC_BINARY), arguments);
    if (!lumic.waitForStarted()) return "<not started>";
    lumic.write(input);
    // Closing the channel gives lumic the end of its input; without it a run that reads standard
    // input would wait for more until waitForFinished gives up.
    lumic.closeWriteChannel();
    if (!lumic.waitForFinished()) return "<not finished>";
    return lumic.readAllStandardOutput();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    settings_.setUp();
  }

  void windowAndToolAgree_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accents");
    // Some literals are split after a hex escape because a following a or b would be read as
    // another hex digit.
    const struct {
      const char* name;
      QByteArray content;
    } files[] = {
        {"UTF-8 with accents",
         "Nam\xc3\xa1ri\xc3\xab\r\nAltariello naini\xc3\xab L\xc3\xb3riendess\xc3\xab\r\n"
         "\xc3\x91oldor 1944\r\n"},
        {"Windows-1252 with accents",
         "Nam\xe1ri\xeb\r\nAltariello naini\xeb L\xf3riendess\xeb\r\n\xd1oldor 1944\r\n"},
        {"UTF-8, then a Windows-1252 byte", "Nam\xc3\xa1ri\xc3\xab\n\xe9lena\n"},
        {"UTF-8 with separators and a BOM",
         "\xef\xbb\xbf"
         "a\xe2\x80\xa8"
         "b\xc2\x85\xc3\xa9\xe2\x80\xa8\r\n"},
        {"ASCII", "Elen sila lumenn' omentielvo\n\nsi'la\n"},
        {"a number too large", "Nam\xc3\xa1ri\xc3\xab\n2147483648\nlast\n"},
    };
    for (const auto& file : files)
      for (const bool accents : {false, true})
        QTest::addRow("%s, accents %s", file.name, accents ? "on" : "off")
            << file.content << accents;
  }
  void windowAndToolAgree() {
    QFETCH(QByteArray, content);
    QFETCH(bool, accents);
    const QString latin = dir_.filePath(QStringLiteral("latin.txt"));
    const QString exported = dir_.filePath(QStringLiteral("exported.txt"));
    // The rows share this file name, so an export left by the row before could pass for this
    // one's.
    QFile::remove(exported);
    {
      // The inner scope closes the file, which flushes the content before the window and lumic
      // read it.
      QFile f(latin);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }

    // This must come before the window is made: the check right after its construction expects the
    // action to show the stored value already.
    QSettings().setValue(QStringLiteral("options/accentedVowels"), accents);
    ScriptedDialogs dialogs;
    {
      TranslatorWindow window(dialogs);
      QCOMPARE(window.findChild<QAction*>(QStringLiteral("AccentedVowels1"))->isChecked(), accents);
      dialogs.openAnswers.push_back(latin);
      window.findChild<QAction*>(QStringLiteral("Open1"))->trigger();
      dialogs.saveAnswers.push_back(exported);
      window.findChild<QAction*>(QStringLiteral("Export1"))->trigger();
    }
    QCOMPARE(dialogs.unexpected, 0);
    const QByteArray fromWindow = lumic::testsupport::ReadAll(exported);

    QStringList arguments{QStringLiteral("translate")};
    if (accents) arguments << QStringLiteral("--accents");
    QCOMPARE(Lumic(arguments + QStringList{latin}), fromWindow);
    QCOMPARE(Lumic(arguments, content), fromWindow);
  }
};

QTEST_MAIN(SameReadingTest)
#include "same_reading_test.moc"
