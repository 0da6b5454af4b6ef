// SPDX-License-Identifier: MIT
// The real save dialog, driven by keys as a user would: the file type
// chosen in it names a file typed without a suffix, and is reported.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/dialogs.h"

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void saveDialogFollowsTheChosenFileType_data();
  void saveDialogFollowsTheChosenFileType();
};

void QtDialogsTest::saveDialogFollowsTheChosenFileType_data() {
  QTest::addColumn<int>("typeDowns");  // Down presses in the type list
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("filter");
  QTest::newRow("first type kept") << 0 << "card"
                                   << "card.png"
                                   << "PNG image (*.png)";
  QTest::newRow("second type chosen") << 1 << "card"
                                      << "card.svg"
                                      << "SVG image (*.svg)";
  QTest::newRow("suffix typed") << 1 << "card.png"
                                << "card.png"
                                << "SVG image (*.svg)";
  QTest::newRow("type of any name keeps the default") << 2 << "card"
                                                      << "card.png"
                                                      << "Any file (*)";
}

void QtDialogsTest::saveDialogFollowsTheChosenFileType() {
  QFETCH(int, typeDowns);
  QFETCH(QString, typed);
  QFETCH(QString, name);
  QFETCH(QString, filter);
  QTemporaryDir dir;
  bool answered = false;
  // Answers the dialog once it is up: picks the type, types the name,
  // presses Enter.
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      QTimer::singleShot(20, answer);
      return;
    }
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!types || !edit) {
      dialog->reject();
      return;
    }
    for (int i = 0; i < typeDowns; ++i) QTest::keyClick(types, Qt::Key_Down);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    answered = true;
  };
  QTimer::singleShot(0, answer);
  lumic::gui::QtDialogs dialogs;
  QString chosen;
  const QString path =
      dialogs.saveFileName(nullptr,
                           {"Export Image", "PNG image (*.png);;SVG image (*.svg);;Any file (*)",
                            "png", dir.filePath("x")},
                           &chosen);
  QVERIFY(answered);
  QCOMPARE(path, dir.filePath(name));
  QCOMPARE(chosen, filter);
}

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
