// SPDX-License-Identifier: MIT
// LumTrans's Options menu driven as a user drives it: accented vowels,
// translation as you type and Translate! on F5. Real widgets found by object
// name, real key events, files in a temporary folder, and the remembered
// options in a settings folder of the test's own.
#include <algorithm>
#include <memory>
#include <string>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/test_settings.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"
#include "text/accents.h"
#include "text/textfile.h"
#include "translator/session/transcribe_pane.h"
#include "translator/translum/translum.h"
#include "translator/window/glyph_pane.h"
#include "translator/window/input_pane.h"
#include "translator/window/translator_window.h"

using lumic::gui::FromWin1252;
using lumic::gui::ToWin1252;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using lumic::translator::GlyphPane;
using lumic::translator::InputPane;
using lumic::translator::TranslatorWindow;

namespace {

const QString kNamarie = QStringLiteral("Nam\u00e1ri\u00eb");
const QString kTooLarge = QStringLiteral("'2147483648' is not a valid integer value");

// The glyph lines of `latin` (Windows-1252 bytes) line by line; a line that
// cannot be translated gives an empty line.
std::vector<std::string> GlyphLinesOf(const std::string& latin) {
  std::vector<std::string> lines;
  for (const std::string_view line : lumic::translator::SplitPaneLines(latin)) {
    try {
      lines.push_back(lumic::translator::TranscribeLine(line));
    } catch (const lumic::translator::ConversionError&) {
      lines.emplace_back();
    }
  }
  return lines;
}

// Types `text` key by key, Enter for '\n'; characters beyond ASCII come as
// key events that carry the character.
void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch == u'\n')
      QTest::keyClick(widget, Qt::Key_Return);
    else if (ch.unicode() < 0x80)
      QTest::keyClick(widget, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

}  // namespace

class OptionsTest : public QObject, protected WindowFixture<TranslatorWindow> {
  Q_OBJECT

 private:
  lumic::gui::testing::TestSettings settings_;

  InputPane* in() const { return window_->findChild<InputPane*>(QStringLiteral("txtIn")); }
  GlyphPane* out() const { return window_->findChild<GlyphPane*>(QStringLiteral("txtOut")); }
  QLabel* statusLine() const { return window_->findChild<QLabel*>(QStringLiteral("StatusLine")); }

  // The window, its input pane taking the keys.
  void showWindow() {
    openWindow();
    in()->setFocus();
  }

  // Chooses an Options item with the mouse, as a user does.
  void chooseOption(const char* name) {
    QMenuBar* bar = window_->menuBar();
    auto* options = window_->findChild<QMenu*>(QStringLiteral("Options1"));
    QVERIFY(options);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
    QTRY_VERIFY(options->isVisible());
    const QRect item = options->actionGeometry(action(name));
    QVERIFY(item.isValid());
    QTest::mouseClick(options, Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!options->isVisible());
  }

  // The input pane's text as the translation reads it.
  std::string inputLatin() const {
    QString text = in()->toPlainText();
    // Every break the pane shows ends a line: paragraph breaks, the line
    // separator of Shift+Enter, pasted NELs.
    for (const QChar lineBreak :
         {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator), QChar(0x0085)})
      text.replace(lineBreak, QLatin1Char('\n'));
    std::string latin = ToWin1252(text);
    return action("AccentedVowels1")->isChecked() ? lumic::text::FoldAccents(latin) : latin;
  }

  // The output pane holds, line for line, the translation of the input
  // pane, and is modified exactly when it holds lines.
  void checkLiveOutput() {
    const std::vector<std::string> lines = GlyphLinesOf(inputLatin());
    QCOMPARE(out()->toPlainText(), FromWin1252(lumic::translator::JoinPaneLines(lines)));
    QCOMPARE(window_->session().outputModified(), !lines.empty());
  }

  QByteArray exportNow(const QString& name) {
    dialogs_->saveAnswers.push_back(path(name));
    action("Export1")->trigger();
    return lumic::testsupport::ReadAll(path(name));
  }

 private slots:
  void initTestCase() { settings_.setUp(); }

  void init() {
    QSettings().clear();
    setUpFixture();
    showWindow();
  }

  void cleanup() { tearDownFixture(); }

  // --- The menu and the remembered options -------------------------------

  void menuStartsWithBothOptionsOff() {
    auto* options = window_->findChild<QMenu*>(QStringLiteral("Options1"));
    QVERIFY(options);
    QCOMPARE(options->title(), QStringLiteral("&Options"));
    const QList<QAction*> items = options->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0], action("AccentedVowels1"));
    QCOMPARE(items[0]->text(), QStringLiteral("&Accented vowels (\u00e1 = a')"));
    QCOMPARE(items[1], action("TranslateAsYouType1"));
    QCOMPARE(items[1]->text(), QStringLiteral("Translate as &you type"));
    QVERIFY(items[2]->isSeparator());
    // Translate! is on the bar and in the menu, where its F5 shows.
    QCOMPARE(items[3], action("Translate1"));
    QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::Key_F5));
    QVERIFY(window_->menuBar()->actions().contains(action("Translate1")));
    for (QAction* item : {items[0], items[1]}) {
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
    }
    // Without translation as you type the window has no status bar.
    QVERIFY(statusLine() == nullptr);
  }

  void optionsAreRemembered_data() {
    QTest::addColumn<QStringList>("chosen");  // Options items chosen, in order
    QTest::newRow("accents") << QStringList{"AccentedVowels1"};
    QTest::newRow("live") << QStringList{"TranslateAsYouType1"};
    QTest::newRow("both") << QStringList{"AccentedVowels1", "TranslateAsYouType1"};
    QTest::newRow("accents on and off again") << QStringList{"AccentedVowels1", "AccentedVowels1"};
  }
  void optionsAreRemembered() {
    QFETCH(QStringList, chosen);
    for (const QString& name : chosen) chooseOption(name.toLatin1().constData());
    const bool accents = chosen.count(QStringLiteral("AccentedVowels1")) % 2 == 1;
    const bool live = chosen.count(QStringLiteral("TranslateAsYouType1")) % 2 == 1;

    window_.reset();
    showWindow();
    QCOMPARE(action("AccentedVowels1")->isChecked(), accents);
    QCOMPARE(action("TranslateAsYouType1")->isChecked(), live);
    QCOMPARE(statusLine() != nullptr && window_->statusBar()->isVisible(), live);
    // In the test's own settings folder, not the user's.
    QVERIFY(QSettings().fileName().startsWith(settings_.folder()));
    QCOMPARE(QSettings().value(QStringLiteral("options/accentedVowels"), false).toBool(), accents);
  }

  // --- Accented vowels ---------------------------------------------------

  void accentsOnTranslate_data() {
    QTest::addColumn<bool>("accents");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sameAs");  // the Latin text that translates the same
    QTest::newRow("off: accented vowels are lost")
        << false << kNamarie << QByteArray("Nam\xe1ri\xeb");
    QTest::newRow("on: Namarie") << true << kNamarie << QByteArray("Nama'rie");
    QTest::newRow("on: two lines")
        << true << QStringLiteral("Altariello naini\u00eb\nL\u00f3riendess\u00eb")
        << QByteArray("Altariello nainie\nLo'riendesse");
    QTest::newRow("on: plain text unchanged")
        << true << QStringLiteral("Elen sila") << QByteArray("Elen sila");
  }
  void accentsOnTranslate() {
    QFETCH(bool, accents);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sameAs);
    if (accents) chooseOption("AccentedVowels1");
    Type(in(), typed);
    QTest::keyClick(in(), Qt::Key_F5);
    const std::vector<std::string> expected = GlyphLinesOf(sameAs.toStdString());
    QCOMPARE(out()->toPlainText(), FromWin1252(lumic::translator::JoinPaneLines(expected)));
    QCOMPARE(exportNow(QStringLiteral("out.txt")),
             QByteArray::fromStdString(lumic::text::JoinLinesCrLf(expected)));
    // The Latin text stays as typed.
    QCOMPARE(in()->toPlainText(), typed);
  }

  void accentsOnOpen() {
    chooseOption("AccentedVowels1");
    QFile f(path("namarie.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Nam\xc3\xa1ri\xc3\xab\r\n\xc3\x91oldor\r\n");
    f.close();
    dialogs_->openAnswers.push_back(f.fileName());
    action("Open1")->trigger();
    QCOMPARE(out()->toPlainText(),
             FromWin1252(lumic::translator::JoinPaneLines(GlyphLinesOf("Nama'rie\nngoldor"))));
  }

  // --- Translate as you type -----------------------------------------------

  // Steps: "type:TEXT" ('\n' is Enter), "key:NAME" with NAME one of the
  // keys below, "shift:NAME" (extends the selection), "shiftenter",
  // "paste:TEXT", "undo" (Ctrl+Z), "all" (Ctrl+A).
  void liveFollowsEdits_data() {
    QTest::addColumn<bool>("accents");
    QTest::addColumn<QStringList>("steps");
    QString many;
    for (int i = 0; i < 60; ++i) many += QStringLiteral("line %1 elen sila\n").arg(i);
    QTest::newRow("typing lines") << false
                                  << QStringList{"type:Elen sila\nlumenn' omentielvo", "type:\n"};
    QTest::newRow("insert in the middle of a line") << false
                                                    << QStringList{"type:Elen sila\nomentielvo",
                                                                   "key:Up",
                                                                   "key:Home",
                                                                   "key:Right",
                                                                   "type:x y",
                                                                   "key:End",
                                                                   "type:\nnew line"};
    QTest::newRow("delete across lines") << false
                                         << QStringList{"type:one\ntwo\nthree\nfour",
                                                        "key:Up",
                                                        "key:Up",
                                                        "key:Home",
                                                        "shift:Down",
                                                        "shift:Right",
                                                        "key:Backspace",
                                                        "key:Delete",
                                                        "key:Backspace"};
    QTest::newRow("join and split lines")
        << false << QStringList{"type:ar\nonen", "key:Up",     "key:End",      "key:Delete",
                                "key:Return",    "key:Return", "key:Backspace"};
    QTest::newRow("paste many lines, then undo")
        << false
        << QStringList{"type:first\nlast", "key:Up", "key:End", "paste:\n" + many, "undo", "undo"};
    QTest::newRow("paste over a selection")
        << false << QStringList{"type:a\nb\nc\nd", "all", "paste:x\ny", "type:z"};
    QTest::newRow("delete everything")
        << false << QStringList{"type:a\nb\n", "all", "key:Delete", "type:c"};
    QTest::newRow("trailing empty lines")
        << false
        << QStringList{"type:a\n\n\n", "key:Backspace", "key:Backspace", "key:Backspace", "type:b"};
    QTest::newRow("numbers and a number too large")
        << false << QStringList{"type:12\n2147483647", "type:9", "key:Backspace", "type:\n2026"};
    QTest::newRow("accents folded as typed")
        << true << QStringList{"type:Nam\u00e1ri\u00eb\n\u00d1oldor", "key:Home", "type:\u00e9"};
    QTest::newRow("shift+enter ends a line")
        << false << QStringList{"type:one two", "key:Left",     "key:Left",      "key:Left",
                                "shiftenter",   "type:\nthree", "key:Up",        "key:End",
                                "shiftenter",   "type:x",       "key:Backspace", "key:Backspace",
                                "key:Up",       "key:Home",     "shift:Down",    "key:Delete"};
    QTest::newRow("pasted NEL and line separators")
        << false << QStringList{"type:a\nb",      "key:Up",        "paste:x\u0085y\u2028z\u2028",
                                "shiftenter",     "key:Backspace", "all",
                                "paste:p\u0085q", "undo",          "undo"};
  }
  void liveFollowsEdits() {
    QFETCH(bool, accents);
    QFETCH(QStringList, steps);
    if (accents) chooseOption("AccentedVowels1");
    chooseOption("TranslateAsYouType1");
    in()->setFocus();
    bool sawBreakInParagraph = false;
    for (const QString& step : steps) {
      const QString arg = step.section(QLatin1Char(':'), 1);
      const auto key = [&arg] {
        static const QMap<QString, Qt::Key> keys = {
            {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
            {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
            {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
            {"Return", Qt::Key_Return}, {"Backspace", Qt::Key_Backspace},
            {"Delete", Qt::Key_Delete}};
        return keys.value(arg, Qt::Key_unknown);
      };
      if (step.startsWith(QLatin1String("type:"))) {
        Type(in(), arg);
      } else if (step.startsWith(QLatin1String("key:"))) {
        QTest::keyClick(in(), key());
      } else if (step.startsWith(QLatin1String("shift:"))) {
        QTest::keyClick(in(), key(), Qt::ShiftModifier);
      } else if (step.startsWith(QLatin1String("paste:"))) {
        QGuiApplication::clipboard()->setText(arg);
        QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
      } else if (step == QLatin1String("undo")) {
        QTest::keyClick(in(), Qt::Key_Z, Qt::ControlModifier);
      } else if (step == QLatin1String("shiftenter")) {
        QTest::keyClick(in(), Qt::Key_Return, Qt::ShiftModifier);
      } else if (step == QLatin1String("all")) {
        QTest::keyClick(in(), Qt::Key_A, Qt::ControlModifier);
      } else {
        QFAIL(qPrintable("unknown step " + step));
      }
      checkLiveOutput();
      if (QTest::currentTestFailed()) QFAIL(qPrintable("after the step " + step.left(40)));
      const QString raw = in()->toPlainText();
      sawBreakInParagraph =
          sawBreakInParagraph || raw.contains(QChar::LineSeparator) || raw.contains(QChar(0x85));
    }
    // Shift+Enter and pasted separators do reach the pane as breaks inside
    // a paragraph.
    if (steps.contains(QStringLiteral("shiftenter"))) QVERIFY(sawBreakInParagraph);
    // What Translate! gives for the whole pane, shown and exported.
    const QString live = out()->toPlainText();
    const QByteArray liveExport = exportNow(QStringLiteral("live.txt"));
    QTest::keyClick(in(), Qt::Key_F5);
    QCOMPARE(out()->toPlainText(), live);
    QCOMPARE(exportNow(QStringLiteral("translated.txt")), liveExport);
    QVERIFY(dialogs_->of(QStringLiteral("error")).empty());
  }

  // Many edits at random places, of random text with every kind of line
  // break: after each one the output is the translation of the whole pane.
  void liveFollowsRandomEdits() {
    chooseOption("TranslateAsYouType1");
    QRandomGenerator random(16);
    const QStringList pieces = {"a",    "el",     "en ",    "7",      "2147483648",   "\n",
                                "\n\n", "\u2028", "\u0085", "\u00e1", "sila\nlumenn'"};
    for (int round = 0; round < 400; ++round) {
      // The caret somewhere in the text, then keys as a user presses them.
      const int line = random.bounded(in()->lineCount());
      const int column = random.bounded(static_cast<int>(in()->lineText(line).toUtf8().size()) + 1);
      in()->select({line, column}, {line, column});
      switch (random.bounded(4)) {
        case 0:
        case 1: {
          QString inserted;
          for (int n = random.bounded(1, 4); n > 0; --n)
            inserted += pieces[random.bounded(pieces.size())];
          QGuiApplication::clipboard()->setText(inserted);
          QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
          break;
        }
        case 2:
          for (int n = random.bounded(12); n > 0; --n)
            QTest::keyClick(in(), Qt::Key_Right, Qt::ShiftModifier);
          QTest::keyClick(in(), Qt::Key_Delete);
          break;
        default: QTest::keyClick(in(), Qt::Key_Z, Qt::ControlModifier); break;
      }
      checkLiveOutput();
      if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("after edit %1").arg(round)));
    }
  }

  // A number too large: its line stays empty and the status line says why,
  // without a message box; fixing it brings the line back.
  void liveConversionErrorGoesToTheStatusLine() {
    chooseOption("TranslateAsYouType1");
    in()->setFocus();
    Type(in(), QStringLiteral("ONE\n214748364"));
    QCOMPARE(statusLine()->text(), QString());
    Type(in(), QStringLiteral("8\nTWO"));
    checkLiveOutput();
    QCOMPARE(out()->toPlainText().split(QLatin1Char('\n')).at(1), QString());
    QCOMPARE(statusLine()->text(), QStringLiteral("Line 2: ") + kTooLarge);
    QVERIFY(window_->statusBar()->isVisible());
    QVERIFY(dialogs_->shown.empty());

    // Translate! keeps its own way: the message, and the lines before.
    dialogs_->shown.clear();
    QTest::keyClick(in(), Qt::Key_F5);
    QCOMPARE(dialogs_->of(QStringLiteral("error")).size(), std::size_t{1});
    QCOMPARE(out()->toPlainText(), FromWin1252(lumic::translator::TranscribeLine("ONE")));

    // The next key brings every line back, the wrong one still empty.
    QTest::keyClick(in(), Qt::Key_Up);
    QTest::keyClick(in(), Qt::Key_End);
    QTest::keyClick(in(), Qt::Key_Backspace);
    checkLiveOutput();
    QCOMPARE(statusLine()->text(), QString());
    QCOMPARE(out()->toPlainText().count(QLatin1Char('\n')), 2);

    // Turned off, the status bar goes.
    chooseOption("TranslateAsYouType1");
    QVERIFY(!window_->statusBar()->isVisible());
  }

  // Turning the option on translates the pane at once; Export clears the
  // output pane's flag and the next key sets it again, as Translate! would.
  void liveModifiedFlags() {
    Type(in(), QStringLiteral("Elen sila"));
    QVERIFY(!window_->session().outputModified());
    chooseOption("TranslateAsYouType1");
    checkLiveOutput();
    QVERIFY(window_->session().outputModified());
    exportNow(QStringLiteral("out.txt"));
    QVERIFY(!window_->session().outputModified());
    Type(in(), QStringLiteral("!"));
    QVERIFY(window_->session().outputModified());
    QVERIFY(window_->session().inputModified());
    QTest::keyClick(in(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(in(), Qt::Key_Delete);
    QCOMPARE(out()->toPlainText(), QString());
    QVERIFY(!window_->session().outputModified());
  }

  // The questions of New still guard the output pane: clearing the input
  // pane does not empty it behind the user's back.
  void liveNewStillAsksAboutTheOutput() {
    chooseOption("TranslateAsYouType1");
    Type(in(), QStringLiteral("OLD"));
    const QString shown = out()->toPlainText();
    dialogs_->questionAnswers = {QMessageBox::No, QMessageBox::Cancel};
    action("New1")->trigger();
    QCOMPARE(dialogs_->of(QStringLiteral("question")).size(), std::size_t{2});
    QCOMPARE(in()->toPlainText(), QString());
    QCOMPARE(out()->toPlainText(), shown);
    QVERIFY(window_->session().outputModified());
    // Typing again: the output follows the new text.
    Type(in(), QStringLiteral("yeni"));
    checkLiveOutput();
  }

  void liveAfterOpen() {
    chooseOption("TranslateAsYouType1");
    QFile f(path("sample.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Elen sila\r\n2147483648\r\nlumenn' omentielvo\r\n");
    f.close();
    dialogs_->openAnswers.push_back(f.fileName());
    action("Open1")->trigger();
    // Open translates as it always did, stopping at the line it cannot.
    QCOMPARE(dialogs_->of(QStringLiteral("error")).size(), std::size_t{1});
    QCOMPARE(out()->toPlainText(), FromWin1252(lumic::translator::TranscribeLine("Elen sila")));
    QVERIFY(!window_->session().inputModified());
    in()->setFocus();
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    Type(in(), QStringLiteral("!"));
    checkLiveOutput();
    QCOMPARE(statusLine()->text(), QStringLiteral("Line 2: ") + kTooLarge);
  }

  // A file may hold characters a text document takes for paragraph breaks
  // of its own (Qt's frame marks, U+FDD0 and U+FDD1): the pane keeps them
  // as characters of their lines, and edits after them are followed.
  void liveAfterOpeningFrameMarks() {
    chooseOption("TranslateAsYouType1");
    dialogs_->openAnswers.push_back(file(QStringLiteral("marks.txt"),
                                         "elen\xEF\xB7\x90sila\r\nlumenn\xEF\xB7\x91\r\nvala\r\n"));
    action("Open1")->trigger();
    in()->setFocus();
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    Type(in(), QStringLiteral("!"));
    checkLiveOutput();
    QTest::keyClick(in(), Qt::Key_Home, Qt::ControlModifier);
    Type(in(), QStringLiteral("a\nb"));
    checkLiveOutput();
  }

  // A line that fails and accented letters left out: the status line says
  // both, the failing line first.
  void liveStatusSaysBoth() {
    chooseOption("TranslateAsYouType1");
    in()->setFocus();
    Type(in(), QStringLiteral("2147483648\n") + kNamarie);
    QCOMPARE(statusLine()->text(),
             QStringLiteral("Line 1: ") + kTooLarge +
                 QStringLiteral(". Accented letters were left out (Options > Accented vowels "
                                "keeps them)."));
  }

  // A file opened with translation as you type on is translated once: the
  // first key after it changes only its own line of the output pane.
  void liveOpenTranslatesOnce() {
    chooseOption("TranslateAsYouType1");
    dialogs_->openAnswers.push_back(
        file(QStringLiteral("sample.txt"), "Elen sila\r\nlumenn'\r\nomentielvo\r\n"));
    action("Open1")->trigger();
    QVERIFY(dialogs_->of(QStringLiteral("error")).empty());
    QSignalSpy changes(out(), &GlyphPane::rowsReplaced);
    in()->setFocus();
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    Type(in(), QStringLiteral("!"));
    checkLiveOutput();
    QVERIFY(!changes.isEmpty());
    for (const QList<QVariant>& change : changes)
      QVERIFY2(change.at(0).toInt() > 0 && change.at(1).toInt() >= 0,
               "the whole output pane was set again");
  }

  // With accented vowels off, a translation that leaves accented letters
  // out says so in the status line, once, with the way to keep them.
  void accentsLeftOutAreNamed_data() {
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("accents");
    QTest::addColumn<bool>("opened");  // from a file rather than typed
    QTest::addColumn<QString>("latin");
    QTest::addColumn<bool>("noted");
    for (const bool live : {false, true}) {
      for (const bool opened : {false, true}) {
        const char* how =
            live ? (opened ? "live, opened" : "live, typed") : (opened ? "Open" : "Translate!");
        QTest::addRow("%s: accents dropped", how) << live << false << opened << kNamarie << true;
        QTest::addRow("%s: on, kept", how) << live << true << opened << kNamarie << false;
        QTest::addRow("%s: nothing accented", how)
            << live << false << opened << QStringLiteral("Elen sila\n2 lumenn'") << false;
      }
    }
  }
  void accentsLeftOutAreNamed() {
    QFETCH(bool, live);
    QFETCH(bool, accents);
    QFETCH(bool, opened);
    QFETCH(QString, latin);
    QFETCH(bool, noted);
    if (live) chooseOption("TranslateAsYouType1");
    if (accents) chooseOption("AccentedVowels1");
    const QString twoLines = QStringLiteral("tinco\n") + latin;
    if (opened) {
      dialogs_->openAnswers.push_back(
          file(QStringLiteral("in.txt"), twoLines.toUtf8().replace("\n", "\r\n")));
      action("Open1")->trigger();
    } else {
      in()->setFocus();
      Type(in(), twoLines);
      if (!live) QTest::keyClick(in(), Qt::Key_F5);
    }
    const QString note =
        QStringLiteral("Accented letters were left out (Options > Accented vowels keeps them).");
    QCOMPARE(statusLine() ? statusLine()->text() : QString(), noted ? note : QString());
    QCOMPARE(statusLine() != nullptr && window_->statusBar()->isVisible(), noted || live);
    QVERIFY(dialogs_->of(QStringLiteral("error")).empty());
    if (!live || !noted) return;
    // Gone with the accented line; back with another.
    in()->setFocus();
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    for (qsizetype i = 0; i < latin.size(); ++i) QTest::keyClick(in(), Qt::Key_Backspace);
    checkLiveOutput();
    QCOMPARE(statusLine()->text(), QString());
    Type(in(), QStringLiteral("\u00d1oldor"));
    QCOMPARE(statusLine()->text(), note);
  }

  // Turning accents on or off with live translation on translates again.
  void liveAccentsToggle() {
    chooseOption("TranslateAsYouType1");
    Type(in(), kNamarie);
    checkLiveOutput();
    chooseOption("AccentedVowels1");
    checkLiveOutput();
    QCOMPARE(out()->toPlainText(), FromWin1252(lumic::translator::TranscribeLine("Nama'rie")));
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
