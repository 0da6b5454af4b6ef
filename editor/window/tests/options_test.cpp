// SPDX-License-Identifier: MIT
// LumEdit's Options menu: accented vowels folded into the apostrophe
// spelling in what is typed into the line editor and in the find text, and
// the option remembered in a settings folder of the test's own.

#include <memory>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "editor/translum/translum.h"
#include "editor/window/editor_window.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/test_settings.h"
#include "gui/testing/window_fixture.h"

using lumic::editor::EditorWindow;
using lumic::editor::LatinToGlyphLine;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using Lines = std::vector<std::string>;

namespace {

// Types `text` key by key; characters beyond ASCII come as key events that
// carry the character, as from a keyboard layout that has it.
void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80)
      QTest::keyClick(widget, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

}  // namespace

class OptionsTest : public QObject, protected WindowFixture<EditorWindow> {
  Q_OBJECT

 private:
  lumic::gui::testing::TestSettings settings_;

  QString panel(int i) const {
    return window_->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i))->text();
  }
  QLineEdit* textLine() const { return window_->findChild<QLineEdit*>(QStringLiteral("TextLine")); }
  QAction* accents() const { return window_->findChild<QAction*>(QStringLiteral("MAccents")); }

  // Chooses Options > Accented vowels with the mouse.
  void chooseAccents() {
    QMenuBar* bar = window_->menuBar();
    auto* options = window_->findChild<QMenu*>(QStringLiteral("MOptions"));
    QVERIFY(options);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY(options->isVisible());
    QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(accents()).center());
    QTRY_VERIFY(!options->isVisible());
  }

 private slots:
  void initTestCase() { settings_.setUp(); }

  void init() {
    QSettings().clear();
    setUpFixture();
    openWindow();
  }

  void cleanup() { tearDownFixture(); }

  void menuHoldsTheOptionOff() {
    auto* options = window_->findChild<QMenu*>(QStringLiteral("MOptions"));
    QVERIFY(options);
    QCOMPARE(options->title(), QStringLiteral("&Options"));
    QCOMPARE(options->actions(), QList<QAction*>{accents()});
    QCOMPARE(accents()->text(), QStringLiteral("&Accented vowels (\u00e1 = a')"));
    QVERIFY(accents()->isCheckable());
    QVERIFY(!accents()->isChecked());
  }

  void optionIsRemembered() {
    chooseAccents();
    QVERIFY(accents()->isChecked());
    window_.reset();
    openWindow();
    QVERIFY(accents()->isChecked());
    chooseAccents();
    window_.reset();
    openWindow();
    QVERIFY(!accents()->isChecked());
    QVERIFY(QSettings().fileName().startsWith(settings_.folder()));
  }

  // What the line editor stores into the line, with the option off and on.
  void typedTextIsFolded_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sameAs");  // the Latin text whose encoding the line holds
    QTest::newRow("off") << false << QStringLiteral("Nam\u00e1ri\u00eb")
                         << QByteArray("Nam\xe1ri\xeb");
    QTest::newRow("on") << true << QStringLiteral("Nam\u00e1ri\u00eb") << QByteArray("Nama'rie");
    QTest::newRow("on, n with tilde")
        << true << QStringLiteral("\u00d1oldor") << QByteArray("ngoldor");
    QTest::newRow("on, circumflex")
        << true << QStringLiteral("S\u00fblimo") << QByteArray("Su'limo");
    QTest::newRow("on, plain") << true << QStringLiteral("tinco") << QByteArray("tinco");
  }
  void typedTextIsFolded() {
    QFETCH(bool, on);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sameAs);
    if (on) chooseAccents();
    textLine()->setFocus();
    Type(textLine(), typed);
    QCOMPARE(window_->lines(), Lines{LatinToGlyphLine(sameAs.toStdString())});
    // The line editor keeps the text as typed.
    QCOMPARE(textLine()->text(), typed);
  }

  // With the option off, accented letters typed are left out of the line:
  // the status bar says so once, with the way to keep them, beside the line
  // number and the modified state; and again only after the option was on.
  void droppedAccentsAreSaidOnce() {
    const QString hint =
        QStringLiteral("Accents are left out: Options > Accented vowels keeps them.");
    textLine()->setFocus();
    Type(textLine(), QStringLiteral("tinco "));
    QCOMPARE(panel(2), QString());
    Type(textLine(), QStringLiteral("Nam\u00e1"));
    QCOMPARE(panel(2), hint);
    // Not said again at every key: a cleared panel stays clear.
    window_->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->clear();
    Type(textLine(), QStringLiteral("ri\u00eb"));
    QCOMPARE(panel(2), QString());
    window_->resize(800, 480);  // a refresh of the status bar
    QTRY_COMPARE(panel(0), QStringLiteral("Line 0"));
    QCOMPARE(panel(1), QStringLiteral("Modified"));

    // On: accents are kept, and there is nothing to say.
    chooseAccents();
    QCOMPARE(panel(2), QString());
    textLine()->setFocus();
    Type(textLine(), QStringLiteral("\u00e1"));
    QCOMPARE(panel(2), QString());
    // Off again: the next dropped accent is said again.
    chooseAccents();
    textLine()->setFocus();
    Type(textLine(), QStringLiteral("\u00e9"));
    QCOMPARE(panel(2), hint);
  }

  // An accented find text with the option off: said as well.
  void droppedAccentsInTheFindTextAreSaid() {
    dialogs_->textAnswers = {QStringLiteral("m\u00e1r")};
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(panel(2).contains(QStringLiteral("Options > Accented vowels")));
  }

  // The find text is folded as typed text is, so an accented search finds
  // the line typed with apostrophes, and the other way round.
  void findTextIsFolded_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("found");  // -1: "not found"
    QTest::newRow("off: accented search misses") << false << QStringLiteral("m\u00e1r") << -1;
    QTest::newRow("on: accented search") << true << QStringLiteral("m\u00e1r") << 1;
    QTest::newRow("on: apostrophe search") << true << QStringLiteral("ma'r") << 1;
    QTest::newRow("on: n with tilde") << true << QStringLiteral("\u00f1oldo") << 2;
  }
  void findTextIsFolded() {
    QFETCH(bool, on);
    QFETCH(QString, search);
    QFETCH(int, found);
    if (on) chooseAccents();
    textLine()->setFocus();
    // Three lines typed: "tinco", "Namárië" and "ngoldor" (as Ñoldor).
    Type(textLine(), QStringLiteral("tinco"));
    QTest::keyClick(textLine(), Qt::Key_Return);
    Type(textLine(), on ? QStringLiteral("Nam\u00e1ri\u00eb") : QStringLiteral("Nama'rie"));
    QTest::keyClick(textLine(), Qt::Key_Return);
    Type(textLine(), QStringLiteral("ngoldor"));
    QCOMPARE(window_->lines().size(), std::size_t{3});
    window_->findChild<QListView*>(QStringLiteral("TextArea"))->setFocus();
    QTest::keyClick(window_->findChild<QListView*>(QStringLiteral("TextArea")), Qt::Key_Home);

    dialogs_->textAnswers = {search};
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    if (found < 0) {
      QCOMPARE(dialogs_->of(QStringLiteral("information")).size(), std::size_t{1});
    } else {
      QVERIFY(dialogs_->of(QStringLiteral("information")).empty());
      QCOMPARE(window_->currentLine(), found);
    }
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
