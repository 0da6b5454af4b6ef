// SPDX-License-Identifier: MIT
// The line model the LumEdit window shows the session's lines through.
// (Reading and writing documents and the searches are the session's, tested
// in editor/session/tests.)

#include <QFont>
#include <QTest>

#include "editor/window/line_model.h"

using lumic::editor::LineModel;
using Lines = std::vector<std::string>;

class PartsTest : public QObject {
  Q_OBJECT

 private slots:
  void modelShowsBytesAsWindows1252();
  void modelShowsControlBytesAsPictures();
  void modelFollowsTheLinesChanges();
};

void PartsTest::modelShowsBytesAsWindows1252() {
  const Lines lines = {"a\x80", "\x8d"};
  LineModel model(lines);
  QCOMPARE(model.rowCount(), 2);
  QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("a\u20ac"));
  QCOMPARE(model.data(model.index(1)).toString(), QString(QChar(0x8d)));
  QCOMPARE(model.data(model.index(0), Qt::SizeHintRole).toSize().height(), 31);
}

// A control byte has no glyph: its row shows the byte's control picture,
// and the line keeps the byte.
void PartsTest::modelShowsControlBytesAsPictures() {
  const std::string line("1\0q\t\x1b\x7f", 6);
  const Lines lines = {line};
  LineModel model(lines);
  QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("1\u2400q\u2409\u241b\u2421"));
  QVERIFY(model.line(0) == line);
}

// The rows follow what the session announces: inserted and removed rows,
// a changed line repainted, and the width of the widest line with them.
void PartsTest::modelFollowsTheLinesChanges() {
  Lines lines = {"a", "b"};
  LineModel model(lines);
  model.setFont(QFont());
  const int narrow = model.widestLine();
  model.beginInsert(1, 2);
  lines.insert(lines.begin() + 1, {std::string(300, 'w'), "c"});
  model.endInsert();
  QCOMPARE(model.rowCount(), 4);
  QCOMPARE(model.data(model.index(2)).toString(), QStringLiteral("c"));
  QVERIFY(model.widestLine() > narrow);
  model.beginRemove(1);
  lines.erase(lines.begin() + 1);
  model.endRemove();
  QCOMPARE(model.rowCount(), 3);
  QCOMPARE(model.widestLine(), narrow);
  const std::string before = lines[0];
  lines[0] = std::string(300, 'w');
  model.lineChanged(0, before);
  QVERIFY(model.widestLine() > narrow);
  QCOMPARE(model.data(model.index(0)).toString(), QString(300, u'w'));
}

QTEST_MAIN(PartsTest)
#include "parts_test.moc"
