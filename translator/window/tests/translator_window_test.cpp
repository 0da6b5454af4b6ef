// SPDX-License-Identifier: MIT
// TranslatorWindow driven as a user drives it: real widgets found by object name, real
// key and mouse events, menu actions, files in a temporary folder. Dialogs
// are answered by ScriptedDialogs.
#include <memory>
#include <string>
#include <string_view>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "gui/cp1252_qt.h"
#include "gui/testing/scripted_dialogs.h"
#include "gui/testing/window_fixture.h"
#include "testsupport/file_listing.h"
#include "text/textfile.h"
#include "translator/translum/translum.h"
#include "translator/window/glyph_pane.h"
#include "translator/window/input_pane.h"
#include "translator/window/live_translation.h"
#include "translator/window/translator_window.h"
#include "unicode/unicode_tengwar.h"

using lumic::gui::FromWin1252;
using lumic::gui::testing::ScriptedDialogs;
using lumic::gui::testing::WindowFixture;
using lumic::testsupport::ReadAll;
using lumic::translator::GlyphPane;
using lumic::translator::InputPane;
using lumic::translator::TranslatorWindow;

namespace {

const QString kLatinQuestion = QStringLiteral("Do you want to save Latin text?");
const QString kTengwarQuestion = QStringLiteral("Do you want to save Tengwar text?");

// What Export must write for these Latin lines: each transcription + CR LF.
QByteArray ExportOf(const QByteArrayList& latinLines) {
  std::string out;
  for (const QByteArray& line : latinLines)
    out += lumic::translator::TranscribeLine(line.toStdString()) + "\r\n";
  return QByteArray::fromStdString(out);
}

// What the output pane shows for these Latin lines.
QString ShownOf(const QByteArrayList& latinLines) {
  QStringList shown;
  for (const QByteArray& line : latinLines)
    shown << FromWin1252(lumic::translator::TranscribeLine(line.toStdString()));
  return shown.join(QLatin1Char('\n'));
}

// Types `text` key by key; characters beyond ASCII come as key events that
// carry the character, as from a keyboard layout that has it. A line
// separator (U+2028) is Shift+Enter; a paragraph separator (U+2029) and a
// NEL (U+0085), which no key types, are pasted.
void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch == QChar::LineSeparator) {
      QTest::keyClick(widget, Qt::Key_Return, Qt::ShiftModifier);
    } else if (ch == QChar::ParagraphSeparator || ch == QChar(0x0085)) {
      QGuiApplication::clipboard()->setText(QString(ch));
      QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    } else if (ch.unicode() < 0x80)
      QTest::keyClick(widget, char(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// What Export Unicode writes for these lines of Unicode Tengwar: each line
// as UTF-8 followed by CR LF.
QByteArray UnicodeExportOf(const QStringList& unicodeLines) {
  QByteArray out;
  for (const QString& line : unicodeLines) out += line.toUtf8() + "\r\n";
  return out;
}

// How a pane stands at the start of a scenario.
enum Start { Clean = 0, InputModified = 1, OutputModified = 2, BothModified = 3 };

}  // namespace

Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

class TranslatorWindowTest : public QObject, protected WindowFixture<TranslatorWindow> {
  Q_OBJECT

 private:
  InputPane* in() const { return window_->findChild<InputPane*>(QStringLiteral("txtIn")); }
  GlyphPane* out() const { return window_->findChild<GlyphPane*>(QStringLiteral("txtOut")); }
  // A file name in the test's folder; "" stays "", which cancels a dialog.
  QString path(const QString& name) const {
    return name.isEmpty() ? name : WindowFixture::path(name);
  }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
  }

  // "Translate!" clicked on the menu bar, where it sits as a command.
  void clickTranslate() {
    QMenuBar* bar = window_->menuBar();
    const QRect where = bar->actionGeometry(action("Translate1"));
    QVERIFY(where.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, where.center());
  }

  void queueAnswers(const QList<QMessageBox::StandardButton>& answers, const QStringList& saves) {
    for (const auto answer : answers) dialogs_->questionAnswers.push_back(answer);
    for (const QString& name : saves) dialogs_->saveAnswers.push_back(path(name));
  }

  QStringList questionsAsked() const {
    QStringList texts;
    for (const auto& shown : dialogs_->of(QStringLiteral("question"))) texts << shown.text;
    return texts;
  }

  // The input pane holds "OLD"; with InputModified the user has typed an x
  // after it, with OutputModified it has been translated (before the x).
  void prepare(Start start) {
    in()->setPlainText(QStringLiteral("OLD"));
    if (start & OutputModified) action("Translate1")->trigger();
    if (start & InputModified) {
      QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(in(), Qt::Key_X);
    }
    QCOMPARE(window_->session().inputModified(), bool(start & InputModified));
    QCOMPARE(window_->session().outputModified(), bool(start & OutputModified));
  }

  // The input pane holds text as it stood after prepare(start): "old", "" or
  // "file" (the sample file's text).
  void checkInput(const QString& expected, Start start) {
    if (expected == QLatin1String("old")) {
      QCOMPARE(in()->toPlainText(), QString::fromLatin1(start & InputModified ? "OLDx" : "OLD"));
      QCOMPARE(window_->session().inputModified(), bool(start & InputModified));
    } else if (expected == QLatin1String("file")) {
      QCOMPARE(in()->toPlainText(), QStringLiteral("Elen sila\nlumenn' omentielvo"));
      QVERIFY(!window_->session().inputModified());
    } else {
      QCOMPARE(in()->toPlainText(), QString());
      QVERIFY(!window_->session().inputModified());
    }
  }
  void checkOutput(const QString& expected, bool modifiedIfOld) {
    if (expected == QLatin1String("old")) {
      QCOMPARE(out()->toPlainText(), ShownOf({"OLD"}));
      QCOMPARE(window_->session().outputModified(), modifiedIfOld);
    } else if (expected == QLatin1String("file")) {
      QCOMPARE(out()->toPlainText(), ShownOf({"Elen sila", "lumenn' omentielvo"}));
      QVERIFY(window_->session().outputModified());
    } else {
      QCOMPARE(out()->toPlainText(), QString());
      QVERIFY(!window_->session().outputModified());
    }
  }
  // Save as wrote the old input text, Export the old glyph text, or nothing.
  void checkSaved(bool latinSaved, bool glyphsExported) {
    QCOMPARE(ReadAll(path("saved.txt")),
             latinSaved ? QByteArray("OLDx") : QByteArray("<unreadable>"));
    QCOMPARE(ReadAll(path("export.txt")),
             glyphsExported ? ExportOf({"OLD"}) : QByteArray("<unreadable>"));
  }

  static void addScenarioColumns() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("saves");  // file names for Save as / Export; "" cancels
    QTest::addColumn<QStringList>("questions");
  }

 private slots:
  void init() {
    setUpFixture();
    openWindow();
    writeFile(path("sample.txt"), "Elen sila\r\nlumenn' omentielvo\r\n");
  }

  void cleanup() { tearDownFixture(); }

  // --- Translate! --------------------------------------------------------

  void translate_data() {
    QTest::addColumn<QString>("typed");              // typed key by key; '\n' is Enter
    QTest::addColumn<QByteArrayList>("latinLines");  // what reaches the transcriber
    QTest::newRow("empty pane") << QString() << QByteArrayList{};
    QTest::newRow("one line") << QStringLiteral("Elen sila") << QByteArrayList{"Elen sila"};
    QTest::newRow("second line empty")
        << QStringLiteral("ONE\n\nTWO") << QByteArrayList{"ONE", "", "TWO"};
    QTest::newRow("numbers") << QStringLiteral("In 1944 and 2026.")
                             << QByteArrayList{"In 1944 and 2026."};
    // A character Windows-1252 holds reaches the transcriber as its byte; one
    // it cannot hold is dropped on the way.
    QTest::newRow("win1252 letters")
        << QStringLiteral("Nam\u00e1ri\u00eb") << QByteArrayList{"Nam\xe1ri\xeb"};
    QTest::newRow("no byte for it") << QStringLiteral("ta\u03a9na") << QByteArrayList{"tana"};
    // Every break the pane shows ends a line.
    QTest::newRow("Shift+Enter") << QStringLiteral("tinco\u2028parma")
                                 << QByteArrayList{"tinco", "parma"};
    QTest::newRow("pasted paragraph separator")
        << QStringLiteral("tinco\u2029parma") << QByteArrayList{"tinco", "parma"};
    QTest::newRow("pasted NEL") << QStringLiteral("tinco\u0085parma")
                                << QByteArrayList{"tinco", "parma"};
  }
  void translate() {
    QFETCH(QString, typed);
    QFETCH(QByteArrayList, latinLines);
    const QStringList lines = typed.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(in(), Qt::Key_Return);
      Type(in(), lines[i]);
    }
    QCOMPARE(in()->toPlainText(),
             QString(typed).replace(QChar::ParagraphSeparator, QLatin1Char('\n')));

    clickTranslate();
    QCOMPARE(out()->toPlainText(), ShownOf(latinLines));
    QCOMPARE(window_->session().outputModified(), !latinLines.isEmpty());

    dialogs_->saveAnswers.push_back(path("out.txt"));
    action("Export1")->trigger();
    QCOMPARE(ReadAll(path("out.txt")), ExportOf(latinLines));
    QVERIFY(!window_->session().outputModified());
    const auto saves = dialogs_->of(QStringLiteral("save"));
    QCOMPARE(saves.size(), std::size_t{1});
    QCOMPARE(saves[0].file.filter, QStringLiteral("Text Files (*.txt);;All files (*)"));
    QCOMPARE(saves[0].file.defaultSuffix, QStringLiteral("txt"));
  }

  // Text from a broken source may hold a lone surrogate, which no key
  // types: it is no character, and the translation leaves it out.
  void loneSurrogateIsLeftOut() {
    QGuiApplication::clipboard()->setText(QStringLiteral("ta") + QChar(0xD800) +
                                          QStringLiteral("na"));
    QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(in()->toPlainText().size(), 5);
    clickTranslate();
    QCOMPARE(out()->toPlainText(), ShownOf({"tana"}));
  }

  // The same road with the exported bytes written out, so that a wrong rule
  // fails here too: ELEN SILA, and 1944 in base 12, least significant
  // digit first (0, 6 with its two blanks, 1, 1).
  void translateExportsTheseBytes() {
    Type(in(), QStringLiteral("Elen sila"));
    QTest::keyClick(in(), Qt::Key_Return);
    Type(in(), QStringLiteral("1944"));
    clickTranslate();
    dialogs_->saveAnswers.push_back(path("out.txt"));
    action("Export1")->trigger();
    QCOMPARE(ReadAll(path("out.txt")), QByteArray("`VjR5 8TjE\r\n\x8C  \x92\xBF\xBF\r\n"));
  }

  void translateReplacesOutputWithoutAsking() {
    prepare(OutputModified);
    in()->setPlainText(QStringLiteral("yeni"));
    clickTranslate();
    QCOMPARE(out()->toPlainText(), ShownOf({"yeni"}));
    QVERIFY(dialogs_->shown.empty());
  }

  void translateStopsAtConversionError() {
    in()->setPlainText(QStringLiteral("ONE\n2147483648\nTWO"));
    clickTranslate();
    QCOMPARE(out()->toPlainText(), ShownOf({"ONE"}));
    QVERIFY(window_->session().outputModified());
    const auto errors = dialogs_->of(QStringLiteral("error"));
    QCOMPARE(errors.size(), std::size_t{1});
    QCOMPARE(errors[0].text, QStringLiteral("'2147483648' is not a valid integer value"));
  }

  // --- Open --------------------------------------------------------------

  // Every answer to the questions of Open, New and Exit is the session's
  // rule, tested in translator/session/tests; the window's rows show that
  // the shortcut or the window's close reaches it and that the panes show
  // what it left.
  void open_data() {
    addScenarioColumns();
    QTest::addColumn<QString>("openChoice");  // "" cancels the dialog
    QTest::addColumn<QString>("input");       // afterwards: "old", "", "file"
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("latinSaved");
    QTest::addColumn<bool>("glyphsExported");
    using B = QMessageBox;
    const QStringList none;
    const QStringList latin{kLatinQuestion}, tengwar{kTengwarQuestion},
        both{kLatinQuestion, kTengwarQuestion};
    const QString sample = QStringLiteral("sample.txt");

    QTest::newRow("dialog cancelled, nothing asked")
        << int(BothModified) << QList<B::StandardButton>{} << none << none << QString() << "old"
        << "old" << false << false;
    QTest::newRow("clean panes") << int(Clean) << QList<B::StandardButton>{} << none << none
                                 << sample << "file"
                                 << "file" << false << false;
    QTest::newRow("latin no, tengwar cancel")
        << int(BothModified) << QList{B::No, B::Cancel} << none << both << sample << ""
        << "old" << false << false;
    QTest::newRow("both yes") << int(BothModified) << QList{B::Yes, B::Yes}
                              << QStringList{"saved.txt", "export.txt"} << both << sample << "file"
                              << "file" << true << true;
  }
  void open() {
    QFETCH(int, start);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, saves);
    QFETCH(QStringList, questions);
    QFETCH(QString, openChoice);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, latinSaved);
    QFETCH(bool, glyphsExported);

    prepare(Start(start));
    queueAnswers(answers, saves);
    dialogs_->openAnswers.push_back(path(openChoice));
    QTest::keyClick(in(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(dialogs_->of(QStringLiteral("open")).size(), std::size_t{1});
    QCOMPARE(questionsAsked(), questions);
    checkInput(input, Start(start));
    checkOutput(output, start & OutputModified);
    checkSaved(latinSaved, glyphsExported);
  }

  void openStopsTranslationAtConversionError() {
    writeFile(path("numbers.txt"), "ONE\r\n2147483648\r\nTWO\r\n");
    dialogs_->openAnswers.push_back(path("numbers.txt"));
    action("Open1")->trigger();
    QCOMPARE(in()->toPlainText(), QStringLiteral("ONE\n2147483648\nTWO"));
    QCOMPARE(out()->toPlainText(), ShownOf({"ONE"}));
    QCOMPARE(dialogs_->of(QStringLiteral("error")).size(), std::size_t{1});
  }

  void openUnreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.txt");
    QTest::newRow("a folder") << QStringLiteral("folder");
  }
  void openUnreadableFile() {
    QFETCH(QString, name);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder")));
    prepare(BothModified);
    queueAnswers({QMessageBox::No, QMessageBox::No}, {});
    dialogs_->openAnswers.push_back(path(name));
    action("Open1")->trigger();
    const auto errors = dialogs_->of(QStringLiteral("error"));
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY2(errors[0].text.contains(name), qPrintable(errors[0].text));
    // The questions were answered No, so the panes were already emptied.
    checkInput(QString(), BothModified);
    checkOutput(QString(), false);
  }

  // --- New ---------------------------------------------------------------

  void newCommand_data() {
    addScenarioColumns();
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("outputModified");  // when it keeps its text
    QTest::addColumn<bool>("latinSaved");
    QTest::addColumn<bool>("glyphsExported");
    using B = QMessageBox;
    const QStringList none;
    const QStringList latin{kLatinQuestion}, tengwar{kTengwarQuestion},
        both{kLatinQuestion, kTengwarQuestion};

    QTest::newRow("unmodified panes keep their text")
        << int(Clean) << QList<B::StandardButton>{} << none << none << "old"
        << "" << false << false << false;
    QTest::newRow("latin cancel") << int(BothModified) << QList{B::Cancel} << none << latin << "old"
                                  << "old" << true << false << false;
    QTest::newRow("tengwar yes keeps the glyphs")
        << int(OutputModified) << QList{B::Yes} << QStringList{"export.txt"} << tengwar << "old"
        << "old" << false << false << true;
    QTest::newRow("latin no, tengwar no")
        << int(BothModified) << QList{B::No, B::No} << none << both << ""
        << "" << false << false << false;
  }
  void newCommand() {
    QFETCH(int, start);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, saves);
    QFETCH(QStringList, questions);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, outputModified);
    QFETCH(bool, latinSaved);
    QFETCH(bool, glyphsExported);

    prepare(Start(start));
    queueAnswers(answers, saves);
    QTest::keyClick(in(), Qt::Key_N, Qt::ControlModifier);

    QCOMPARE(questionsAsked(), questions);
    checkInput(input, Start(start));
    checkOutput(output, outputModified);
    checkSaved(latinSaved, glyphsExported);
  }

  // --- Closing -----------------------------------------------------------

  void closing_data() {
    addScenarioColumns();
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("latinSaved");
    QTest::addColumn<bool>("glyphsExported");
    using B = QMessageBox;
    const QStringList none;
    const QStringList latin{kLatinQuestion}, tengwar{kTengwarQuestion},
        both{kLatinQuestion, kTengwarQuestion};

    QTest::newRow("nothing modified") << int(Clean) << QList<B::StandardButton>{} << none << none
                                      << true << "old" << false << false;
    QTest::newRow("latin cancel") << int(BothModified) << QList{B::Cancel} << none << latin << false
                                  << "old" << false << false;
    QTest::newRow("latin no, tengwar cancel") << int(BothModified) << QList{B::No, B::Cancel}
                                              << none << both << false << "" << false << false;
    QTest::newRow("both yes") << int(BothModified) << QList{B::Yes, B::Yes}
                              << QStringList{"saved.txt", "export.txt"} << both << true
                              << "old-saved" << true << true;
  }
  void closing() {
    QFETCH(int, start);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, saves);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);
    QFETCH(QString, input);
    QFETCH(bool, latinSaved);
    QFETCH(bool, glyphsExported);

    prepare(Start(start));
    queueAnswers(answers, saves);
    action("Exit1")->trigger();

    QCOMPARE(questionsAsked(), questions);
    QCOMPARE(window_->isVisible(), !closes);
    if (input == QLatin1String("old-saved")) {
      QCOMPARE(in()->toPlainText(), QStringLiteral("OLDx"));
      QVERIFY(!window_->session().inputModified());
    } else {
      checkInput(input, Start(start));
    }
    checkSaved(latinSaved, glyphsExported);
  }

  // --- Shortcuts ---------------------------------------------------------

  // The Edit commands act on the input pane whichever pane has the focus.
  void editShortcuts_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("clipboardAfter");
    for (const char* focus : {"txtIn", "txtOut"}) {
      const QString f = QString::fromLatin1(focus);
      QTest::addRow("copy, focus in %s", focus) << f << int(Qt::Key_C) << "x"
                                                << "ELEN SILA"
                                                << "SILA";
      QTest::addRow("cut, focus in %s", focus) << f << int(Qt::Key_X) << "x"
                                               << "ELEN "
                                               << "SILA";
      QTest::addRow("paste, focus in %s", focus) << f << int(Qt::Key_V) << "TAR"
                                                 << "ELEN TAR"
                                                 << "TAR";
      QTest::addRow("undo, focus in %s", focus) << f << int(Qt::Key_Z) << "x"
                                                << ""
                                                << "x";
    }
  }
  void editShortcuts() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, inputAfter);
    QFETCH(QString, clipboardAfter);

    QGuiApplication::clipboard()->setText(clipboardBefore);
    QTest::keyClicks(in(), QStringLiteral("ELEN SILA"));
    // Select SILA with Shift+Left, as a user would.
    for (int i = 0; i < 4; ++i) QTest::keyClick(in(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(in()->selectedText(), QStringLiteral("SILA"));

    QWidget* target = window_->findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(in()->toPlainText(), inputAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
  }

  // File and window commands on their shortcuts, from either pane.
  void fileShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");  // kind and title of what shows
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "open Open";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "save Save as";
    QTest::newRow("Ctrl+E") << int(Qt::Key_E) << "save Export";
    QTest::newRow("Ctrl+N") << int(Qt::Key_N)
                            << "question " +
                                   QString::fromLatin1(TranslatorWindow::kApplicationTitle);
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q)
                            << "question " +
                                   QString::fromLatin1(TranslatorWindow::kApplicationTitle);
  }
  void fileShortcuts() {
    QFETCH(int, key);
    QFETCH(QString, dialog);
    prepare(InputModified);
    dialogs_->openAnswers.push_back({});
    dialogs_->saveAnswers.push_back({});
    dialogs_->questionAnswers.push_back(QMessageBox::Cancel);
    out()->setFocus();
    QTRY_VERIFY(out()->hasFocus());
    QTest::keyClick(out(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(dialogs_->shown.size(), std::size_t{1});
    QCOMPARE(dialogs_->shown[0].kind + ' ' + dialogs_->shown[0].title, dialog);
    QVERIFY(window_->isVisible());
  }

  // --- Unicode Tengwar ---------------------------------------------------

  // Latin text typed into the input pane and translated, and the output
  // pane's lines in Unicode Tengwar, written from the code point table.
  static void addUnicodeRows() {
    QTest::addColumn<QString>("typed");  // '\n' is Enter
    QTest::addColumn<QString>("focus");  // the pane that has the focus for the shortcut
    QTest::addColumn<QStringList>("unicodeLines");
    // "Elen sila": short carrier + E, lambe + E, numen, blank, silme + I,
    // lambe + A.
    const QString elenSila =
        QString::fromUcs4(U"\uE02E\uE046\uE022\uE046\uE010 \uE024\uE044\uE022\uE040");
    QTest::newRow("one line, focus in txtIn")
        << QStringLiteral("Elen sila") << QStringLiteral("txtIn") << QStringList{elenSila};
    // 23 is 1 and 11 in base 12, least significant digit first.
    QTest::newRow("an empty line and numerals, focus in txtOut")
        << QStringLiteral("Elen sila\n\n23") << QStringLiteral("txtOut")
        << QStringList{elenSila, QString(), QString::fromUcs4(U"\uE07B\uE071")};
    QTest::newRow("nothing translated") << QString() << QStringLiteral("txtIn") << QStringList{};
    QTest::newRow("Shift+Enter and a pasted NEL, focus in txtIn")
        << QStringLiteral("Elen sila\u202823\u0085Elen sila") << QStringLiteral("txtIn")
        << QStringList{elenSila, QString::fromUcs4(U"\uE07B\uE071"), elenSila};
  }

  // Types and translates `typed`, then gives `focus` the focus.
  void translateTyped(const QString& typed, const QString& focus) {
    const QStringList lines = typed.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(in(), Qt::Key_Return);
      Type(in(), lines[i]);
    }
    clickTranslate();
    QWidget* target = window_->findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
  }

  void exportUnicode_data() { addUnicodeRows(); }
  void exportUnicode() {
    QFETCH(QString, typed);
    QFETCH(QString, focus);
    QFETCH(QStringList, unicodeLines);
    translateTyped(typed, focus);

    dialogs_->saveAnswers.push_back(path("unicode.txt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ReadAll(path("unicode.txt")), UnicodeExportOf(unicodeLines));
    const auto saves = dialogs_->of(QStringLiteral("save"));
    QCOMPARE(saves.size(), std::size_t{1});
    QCOMPARE(saves[0].title, QStringLiteral("Export Unicode"));
    QCOMPARE(saves[0].file.filter, QStringLiteral("Text Files (*.txt);;All files (*)"));
  }

  // The whole pane with '\n' between its lines; an empty pane leaves the
  // clipboard alone.
  void copyUnicode_data() { addUnicodeRows(); }
  void copyUnicode() {
    QFETCH(QString, typed);
    QFETCH(QString, focus);
    QFETCH(QStringList, unicodeLines);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    translateTyped(typed, focus);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), unicodeLines.isEmpty()
                                                       ? QStringLiteral("before")
                                                       : unicodeLines.join(QLatin1Char('\n')));
    // Not Copy or Cut on the input pane.
    QCOMPARE(in()->toPlainText(), typed);
  }

  // With the focus in the output pane and text selected there (Shift+Down
  // from its start: the first line and its break), Copy Unicode copies the
  // selection alone.
  void copyUnicodeOfTheOutputSelection() {
    translateTyped(QStringLiteral("Elen sila\n\n23"), QStringLiteral("txtOut"));
    QTRY_VERIFY(out()->hasFocus());
    QTest::keyClick(out(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(out(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(out(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string first = lumic::translator::TranscribeLine("Elen sila");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(lumic::unicode::GlyphTextToUnicode(first + '\n')));
  }

  // A long file shows in the input pane at once, with nothing to undo; its
  // translation (from kTranslationProgressBytes on) shows progress, and
  // Cancel there keeps the text opened and the lines translated so far.
  void openOfALongFileShowsProgress_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read whole") << false;
    QTest::newRow("cancelled") << true;
  }
  void openOfALongFileShowsProgress() {
    QFETCH(bool, cancel);
    // Eight bytes a line in the pane, its line break one of them.
    const int lines = static_cast<int>(lumic::translator::kTranslationProgressBytes / 8) + 1;
    writeFile(path(QStringLiteral("long.txt")), QByteArray("namarie\r\n").repeated(lines));
    dialogs_->openAnswers.push_back(path(QStringLiteral("long.txt")));
    if (cancel) dialogs_->cancelProgressAt = 1;
    action("Open1")->trigger();

    const auto progress = dialogs_->of(QStringLiteral("progress"));
    QCOMPARE(progress.size(), std::size_t{1});
    QCOMPARE(progress[0].text, QStringLiteral("Translating..."));
    QVERIFY(!window_->session().inputModified());
    QCOMPARE(in()->lineCount(), lines);
    QCOMPARE(in()->lineText(lines - 1), QStringLiteral("namarie"));
    QVERIFY(!in()->isUndoAvailable());
    if (cancel) {
      QVERIFY(out()->lineCount() < lines);
    } else {
      QCOMPARE(out()->lineCount(), lines);
      QVERIFY(window_->session().outputModified());
    }
  }

  // Neither command is a save: both panes keep their modified flags, and no
  // question is asked.
  void unicodeCommandsKeepModifiedFlags_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    const struct {
      Start start;
      const char* name;
    } starts[] = {{Clean, "clean"},
                  {InputModified, "latin modified"},
                  {OutputModified, "tengwar modified"},
                  {BothModified, "both modified"}};
    for (const auto& s : starts) {
      QTest::addRow("Ctrl+Shift+E, %s", s.name) << int(s.start) << int(Qt::Key_E);
      QTest::addRow("Ctrl+Shift+C, %s", s.name) << int(s.start) << int(Qt::Key_C);
    }
  }
  void unicodeCommandsKeepModifiedFlags() {
    QFETCH(int, start);
    QFETCH(int, key);
    prepare(Start(start));
    const QString shown = out()->toPlainText();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    if (key == Qt::Key_E) dialogs_->saveAnswers.push_back(path("unicode.txt"));

    QTest::keyClick(in(), Qt::Key(key), Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(window_->session().inputModified(), bool(start & InputModified));
    QCOMPARE(window_->session().outputModified(), bool(start & OutputModified));
    QCOMPARE(out()->toPlainText(), shown);
    QVERIFY(questionsAsked().isEmpty());
    // The command did run, on the pane as it stood.
    const QString old = QString::fromUtf8(
        lumic::unicode::GlyphTextToUnicode(lumic::translator::TranscribeLine("OLD")));
    const bool translated = start & OutputModified;
    if (key == Qt::Key_E)
      QCOMPARE(ReadAll(path("unicode.txt")), translated ? UnicodeExportOf({old}) : QByteArray());
    else
      QCOMPARE(QGuiApplication::clipboard()->text(), translated ? old : QStringLiteral("before"));
  }

  void unicodeCommandsSitInTheirMenus() {
    const auto* file = window_->findChild<QMenu*>(QStringLiteral("File1"));
    const auto* edit = window_->findChild<QMenu*>(QStringLiteral("Edit1"));
    QVERIFY(file && edit);
    QVERIFY(file->actions().contains(action("ExportUnicode1")));
    QVERIFY(edit->actions().contains(action("CopyUnicode1")));
    QCOMPARE(action("ExportUnicode1")->text(), QStringLiteral("Export &Unicode..."));
    QCOMPARE(action("CopyUnicode1")->text(), QStringLiteral("Copy U&nicode"));
  }

  // Tab in the input pane moves on to the next control; it types nothing.
  void tabMovesTheFocus() {
    in()->setFocus();
    QTRY_VERIFY(in()->hasFocus());
    Type(in(), QStringLiteral("tinco"));
    QTest::keyClick(in(), Qt::Key_Tab);
    QTRY_VERIFY(out()->hasFocus());
    QCOMPARE(in()->toPlainText(), QStringLiteral("tinco"));
  }

  // --- The window's size -------------------------------------------------

  // The output pane is 225 pixels high, and is so again after the window
  // was dragged small (to about 120 x 120) and large again.
  void outputPaneKeepsItsHeight() {
    window_->resize(696, 484);
    QTRY_COMPARE(out()->height(), 225);
    for (int step = 1; step <= 8; ++step) {  // the last step is 120 x 124
      window_->resize(696 - step * 72, 484 - step * 45);
      QTest::qWait(1);
    }
    QTRY_VERIFY(out()->height() < 120);
    for (int step = 7; step >= 0; --step) {
      window_->resize(696 - step * 72, 484 - step * 45);
      QTest::qWait(1);
    }
    QTRY_COMPARE(out()->height(), 225);
    QVERIFY(in()->height() > 100);
  }

  // --- Pasting data without text -----------------------------------------

  // A clipboard, selection or drag that holds no text (a program copied a
  // picture, or copied and closed) pastes nothing: the pane keeps its text
  // and the program goes on.
  void pasteWithoutText_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("formats");  // what the data holds; each with a byte
    for (const char* how : {"Ctrl+V", "Edit > Paste", "middle click", "drop"}) {
      QTest::addRow("%s, no data at all", how) << QString::fromLatin1(how) << QStringList();
      QTest::addRow("%s, only a picture", how)
          << QString::fromLatin1(how) << QStringList{QStringLiteral("image/png")};
    }
  }
  void pasteWithoutText() {
    QFETCH(QString, how);
    QFETCH(QStringList, formats);
    const bool selection = how == QLatin1String("middle click");
    if (selection && !QGuiApplication::clipboard()->supportsSelection())
      QSKIP("this platform has no selection to paste from");
    // Made after the skip: the clipboard takes it over, a drop does not.
    auto* data = new QMimeData;
    for (const QString& format : formats) data->setData(format, QByteArray("x"));

    in()->setPlainText(QStringLiteral("OLD"));  // not modified
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    if (how == QLatin1String("drop")) {
      const QPoint at = in()->viewport()->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(in()->viewport(), &enter);
      QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(in()->viewport(), &drop);
      delete data;
    } else {
      QGuiApplication::clipboard()->setMimeData(
          data, selection ? QClipboard::Selection : QClipboard::Clipboard);
      if (how == QLatin1String("Ctrl+V"))
        QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
      else if (how == QLatin1String("Edit > Paste"))
        action("Paste1")->trigger();
      else
        QTest::mouseClick(in()->viewport(), Qt::MiddleButton, {},
                          in()->viewport()->rect().center());
    }
    QCOMPARE(in()->toPlainText(), QStringLiteral("OLD"));
    QVERIFY(!window_->session().inputModified());
    // Text pastes as before.
    QGuiApplication::clipboard()->setText(QStringLiteral("!"));
    QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(in()->toPlainText(), QStringLiteral("OLD!"));
  }

  // --- Menu keys ---------------------------------------------------------

  // Every menu and item has an Alt key, no two alike in one menu, and the
  // captions are as before apart from the ampersand.
  void everyMenuItemHasAnAltKey() {
    QMenuBar* bar = window_->menuBar();
    QList<QList<QAction*>> menus{bar->actions()};
    for (QAction* item : bar->actions())
      if (item->menu()) menus << item->menu()->actions();
    for (const QList<QAction*>& items : menus) {
      QSet<QKeySequence> keys;
      for (QAction* item : items) {
        if (item->isSeparator()) continue;
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
        QVERIFY2(!keys.contains(key), qPrintable(item->text()));
        keys.insert(key);
      }
    }
    QCOMPARE(action("Translate1")->text().remove(QLatin1Char('&')), QStringLiteral("Translate!"));
    QCOMPARE(action("Save1")->text().remove(QLatin1Char('&')), QStringLiteral("Save as..."));
  }

  // Alt+letter opens its menu (or runs Translate!) and types nothing; F10
  // reaches the menu bar; an Alt key no menu has types nothing either.
  void menuKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");  // the menu that opens; "" for none
    QTest::addColumn<bool>("translates");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "File1" << false;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "Edit1" << false;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << "Options1" << false;
    QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier) << "" << true;
    QTest::newRow("Alt+K, no menu's") << int(Qt::Key_K) << int(Qt::AltModifier) << "" << false;
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "File1" << false;
  }
  void menuKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    QFETCH(bool, translates);
    in()->setPlainText(QStringLiteral("tinco"));  // not modified
    QTest::keyClick(in(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(in(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (!menu.isEmpty()) {
      auto* opened = window_->findChild<QMenu*>(menu);
      QVERIFY(opened);
      QTRY_COMPARE(QApplication::activePopupWidget(), opened);
      opened->close();
    } else {
      QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
    QCOMPARE(in()->toPlainText(), QStringLiteral("tinco"));
    QVERIFY(!window_->session().inputModified());
    QCOMPARE(out()->toPlainText().isEmpty(), !translates);
  }

  // --- Latin files -------------------------------------------------------

  // A file opened and saved back unchanged keeps its bytes and encoding;
  // only its line ends become CR LF between lines.
  void latinRoundTrip_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("ascii") << QByteArray("Elen sila\r\nyeni") << QStringLiteral("Elen sila\nyeni")
                           << QByteArray("Elen sila\r\nyeni");
    QTest::newRow("windows-1252") << QByteArray("Nam\xe1ri\xeb\xa0!\r\n\x80\x81\x9d\xff")
                                  << QStringLiteral(
                                         "Nam\u00e1ri\u00eb\u00a0!\n\u20ac\u0081\u009d\u00ff")
                                  << QByteArray("Nam\xe1ri\xeb\xa0!\r\n\x80\x81\x9d\xff");
    QTest::newRow("utf-8") << QByteArray("Nam\xc3\xa1ri\xc3\xab\xc2\xa0!\r\n\xe2\x82\xac \xce\xa9")
                           << QStringLiteral("Nam\u00e1ri\u00eb\u00a0!\n\u20ac \u03a9")
                           << QByteArray("Nam\xc3\xa1ri\xc3\xab\xc2\xa0!\r\n\xe2\x82\xac \xce\xa9");
    QTest::newRow("line ends") << QByteArray("a\nb\rc\r\n\r\nd\r\n")
                               << QStringLiteral("a\nb\nc\n\nd")
                               << QByteArray("a\r\nb\r\nc\r\n\r\nd");
    // A NUL is no text: it is left out, the text after it kept (see
    // nulBytesAreNamed).
    QTest::newRow("nul left out") << QByteArray("a\r\nb\0c", 6) << QStringLiteral("a\nbc")
                                  << QByteArray("a\r\nbc");
    QTest::newRow("utf-16 with a byte-order mark")
        << QByteArray(
               "\xff\xfe"
               "E\0l\0\r\0\n\0\xe1\0",
               12)
        << QStringLiteral("El\n\u00e1") << QByteArray("El\r\n\xc3\xa1");
  }
  void latinRoundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    writeFile(path("in.txt"), file);
    dialogs_->openAnswers.push_back(path("in.txt"));
    dialogs_->saveAnswers.push_back(path("back.txt"));
    action("Open1")->trigger();
    QCOMPARE(in()->toPlainText(), shown);
    action("Save1")->trigger();
    QCOMPARE(ReadAll(path("back.txt")), saved);
    QVERIFY(!window_->session().inputModified());
  }

  // A file with NUL bytes: they are left out, the rest kept, and a message
  // names the file and the line of the first. Save as over that file asks
  // first, since it would lose the NULs; No leaves the file as it was.
  void nulBytesAreNamed_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Save over it: No") << QMessageBox::No;
    QTest::newRow("Save over it: Yes") << QMessageBox::Yes;
  }
  void nulBytesAreNamed() {
    QFETCH(QMessageBox::StandardButton, answer);
    const QByteArray bytes("Elen sila\r\nlu\0menn'\0\r\nomentielvo", 32);
    const QString original = file(QStringLiteral("nul.txt"), bytes);
    dialogs_->openAnswers.push_back(original);
    action("Open1")->trigger();
    QCOMPARE(in()->toPlainText(), QStringLiteral("Elen sila\nlumenn'\nomentielvo"));
    QCOMPARE(out()->toPlainText(), ShownOf({"Elen sila", "lumenn'", "omentielvo"}));
    const auto messages = dialogs_->of(QStringLiteral("information"));
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].text.contains(QDir::toNativeSeparators(original)) &&
                 messages[0].text.contains(QStringLiteral("line 2")) &&
                 messages[0].text.contains(QStringLiteral("2 NUL bytes")),
             qPrintable(messages[0].text));

    // Save as elsewhere asks nothing.
    dialogs_->saveAnswers.push_back(path(QStringLiteral("copy.txt")));
    action("Save1")->trigger();
    QVERIFY(dialogs_->of(QStringLiteral("question")).empty());
    QCOMPARE(ReadAll(path(QStringLiteral("copy.txt"))),
             QByteArray("Elen sila\r\nlumenn'\r\nomentielvo"));

    dialogs_->saveAnswers.push_back(original);
    dialogs_->questionAnswers.push_back(answer);
    action("Save1")->trigger();
    const auto questions = dialogs_->of(QStringLiteral("question"));
    QCOMPARE(questions.size(), std::size_t{1});
    QVERIFY2(questions[0].text.contains(QDir::toNativeSeparators(original)),
             qPrintable(questions[0].text));
    QCOMPARE(ReadAll(original),
             answer == QMessageBox::Yes ? QByteArray("Elen sila\r\nlumenn'\r\nomentielvo") : bytes);
  }

  // Typed or pasted text is saved as Windows-1252 unless it holds a
  // character that code page has no byte for; then as UTF-8, losing nothing.
  void saveEncoding_data() {
    QTest::addColumn<QByteArray>("opened");  // empty: nothing opened
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("typed, fits") << QByteArray() << QStringLiteral("Nam\u00e1ri\u00eb \u20ac")
                                 << QByteArray("Nam\xe1ri\xeb \x80");
    QTest::newRow("typed, does not fit")
        << QByteArray() << QStringLiteral("\u03a9 \u00e1") << QByteArray("\xce\xa9 \xc3\xa1");
    QTest::newRow("windows-1252 file, pasted omega")
        << QByteArray("\xe1") << QStringLiteral("\u03a9") << QByteArray("\xce\xa9\xc3\xa1");
    QTest::newRow("utf-8 file stays utf-8")
        << QByteArray("\xc3\xa1") << QStringLiteral("\u00eb") << QByteArray("\xc3\xab\xc3\xa1");
    // Line breaks the pane shows are lines of the file, never a reason for
    // UTF-8.
    QTest::newRow("typed, line separator")
        << QByteArray() << QStringLiteral("Nam\u00e1ri\u00eb\u2028tinco")
        << QByteArray("Nam\xe1ri\xeb\r\ntinco");
    QTest::newRow("typed, paragraph separator")
        << QByteArray() << QStringLiteral("Nam\u00e1ri\u00eb\u2029tinco")
        << QByteArray("Nam\xe1ri\xeb\r\ntinco");
    QTest::newRow("typed, NEL") << QByteArray() << QStringLiteral("Nam\u00e1ri\u00eb\u0085tinco")
                                << QByteArray("Nam\xe1ri\xeb\r\ntinco");
  }
  void saveEncoding() {
    QFETCH(QByteArray, opened);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, saved);
    if (!opened.isEmpty()) {
      writeFile(path("in.txt"), opened);
      dialogs_->openAnswers.push_back(path("in.txt"));
      action("Open1")->trigger();
      QTest::keyClick(in(), Qt::Key_Home, Qt::ControlModifier);
    }
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(in(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(window_->session().inputModified());
    // A typed line separator (Shift+Enter) is saved as a pasted one is.
    QCOMPARE(in()->toPlainText().contains(QChar::LineSeparator),
             pasted.contains(QChar::LineSeparator));
    dialogs_->saveAnswers.push_back(path("out.txt"));
    QTest::keyClick(in(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadAll(path("out.txt")), saved);
  }

  // --- Failing writes ----------------------------------------------------

  // A write that fails shows the platform's message, leaves what was at the
  // target as it was and keeps the pane's text and modified state.
  void failingWrite_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    // A file name so long that no temporary file can be made beside it.
    const QString longName = QString(250, QLatin1Char('n')) + QStringLiteral(".txt");
    for (const char* command : {"Save1", "Export1", "ExportUnicode1"}) {
      const QString c = QString::fromLatin1(command);
      QTest::addRow("%s over a folder", command) << c << QStringLiteral("folder");
      QTest::addRow("%s into a missing folder", command) << c << QStringLiteral("missing/out.txt");
      QTest::addRow("%s over a file that cannot be replaced", command) << c << longName;
    }
  }
  void failingWrite() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder/inside")));
    const bool existingFile = target.size() > 200;
    if (existingFile) writeFile(path(target), "old content\r\n");

    prepare(BothModified);
    dialogs_->saveAnswers.push_back(path(target));
    action(command.toLatin1().constData())->trigger();

    const auto errors = dialogs_->of(QStringLiteral("error"));
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(!errors[0].text.isEmpty());
    checkInput(QStringLiteral("old"), BothModified);
    checkOutput(QStringLiteral("old"), true);
    if (existingFile) QCOMPARE(ReadAll(path(target)), QByteArray("old content\r\n"));
    if (target == QLatin1String("folder")) QVERIFY(QDir(path("folder/inside")).exists());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(),
             existingFile ? 2 : 1);  // no stray temporary file
  }
};

QTEST_MAIN(TranslatorWindowTest)
#include "translator_window_test.moc"
