// SPDX-License-Identifier: MIT
// Glyph text as a picture: the PNG's size and where its ink lies, the SVG's
// structure (outlines only, one group per line) and that it shows the same
// ink when rendered without any font.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "gui/glyph_picture.h"

using lumic::gui::GlyphPicture;
using lumic::gui::PictureFormat;
using lumic::gui::PictureFormatFor;
using lumic::gui::PictureMargin;

using Lines = std::vector<std::string>;
Q_DECLARE_METATYPE(Lines)

namespace {

bool RowHasInk(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

bool ColumnHasInk(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y)
    if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

bool BandHasInk(const QImage& image, int top, int height) {
  for (int y = top; y < top + height; ++y)
    if (RowHasInk(image, y)) return true;
  return false;
}

// The checks both formats share, on the picture as pixels.
void CheckInk(const QImage& image, const Lines& lines, int lineHeight) {
  const int margin = PictureMargin(lineHeight);
  QVERIFY(margin >= 2);
  QCOMPARE(image.height(), static_cast<int>(lines.size()) * lineHeight + 2 * margin);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool hasInk = lines[i].find_first_not_of(' ') != std::string::npos;
    QVERIFY2(BandHasInk(image, margin + static_cast<int>(i) * lineHeight, lineHeight) == hasInk,
             qPrintable(QStringLiteral("line %1").arg(i)));
  }
  // Cropped to the ink: nothing in the outermost rows and columns, ink close
  // to the margin on the left and the right.
  QVERIFY(!RowHasInk(image, 0));
  QVERIFY(!RowHasInk(image, image.height() - 1));
  QVERIFY(!ColumnHasInk(image, 0));
  QVERIFY(!ColumnHasInk(image, image.width() - 1));
  QVERIFY(ColumnHasInk(image, margin) || ColumnHasInk(image, margin + 1));
  QVERIFY(ColumnHasInk(image, image.width() - 1 - margin) ||
          ColumnHasInk(image, image.width() - 2 - margin));
  // Black on transparent.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) > 0) QVERIFY(qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0);
    }
}

}  // namespace

class GlyphPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void pngHasABandPerLineAndIsCroppedToTheInk_data();
  void pngHasABandPerLineAndIsCroppedToTheInk();
  void svgHoldsOutlinesOnlyOneGroupPerLine_data() { pngHasABandPerLineAndIsCroppedToTheInk_data(); }
  void svgHoldsOutlinesOnlyOneGroupPerLine();
  void pictureWithoutInkIsTheMarginsAlone();
  void formatFollowsTheSuffix_data();
  void formatFollowsTheSuffix();
};

void GlyphPictureTest::pngHasABandPerLineAndIsCroppedToTheInk_data() {
  QTest::addColumn<Lines>("lines");
  QTest::addColumn<int>("lineHeight");
  // "namarie", "tinco", a line of the translator's numerals.
  QTest::newRow("three lines, 64 px") << Lines{"5EtE7T`V", "1`B5a`N", "\x8C\x92\xBF\xBF"} << 64;
  QTest::newRow("one line, 20 px") << Lines{"1E4R"} << 20;
  QTest::newRow("empty and blank lines keep their bands") << Lines{"", "5E", " ", "`C"} << 48;
  QTest::newRow("tall lines") << Lines{"jE", "~C"} << 200;
}

void GlyphPictureTest::pngHasABandPerLineAndIsCroppedToTheInk() {
  QFETCH(Lines, lines);
  QFETCH(int, lineHeight);
  const QByteArray png = GlyphPicture(lines, PictureFormat::kPng, lineHeight);
  QVERIFY(png.startsWith("\x89PNG"));
  QImage image;
  QVERIFY(image.loadFromData(png, "PNG"));
  QVERIFY(image.hasAlphaChannel());
  CheckInk(image.convertToFormat(QImage::Format_ARGB32), lines, lineHeight);
}

void GlyphPictureTest::svgHoldsOutlinesOnlyOneGroupPerLine() {
  QFETCH(Lines, lines);
  QFETCH(int, lineHeight);
  const QByteArray svg = GlyphPicture(lines, PictureFormat::kSvg, lineHeight);

  // Well-formed, no text elements, a group for each line with ink.
  QXmlStreamReader xml(svg);
  int texts = 0;
  int groupsWithPaths = 0;
  int depth = 0;
  int groupDepthHoldingPath = -1;
  std::vector<int> groupDepths;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QLatin1String("text")) ++texts;
      if (xml.name() == QLatin1String("g")) groupDepths.push_back(depth);
      if (xml.name() == QLatin1String("path") && !groupDepths.empty() &&
          groupDepths.back() == depth - 1 && groupDepthHoldingPath != depth - 1) {
        ++groupsWithPaths;
        groupDepthHoldingPath = depth - 1;
      }
    } else if (xml.isEndElement()) {
      if (xml.name() == QLatin1String("g")) {
        if (groupDepthHoldingPath == groupDepths.back()) groupDepthHoldingPath = -1;
        groupDepths.pop_back();
      }
      --depth;
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(texts, 0);
  int linesWithInk = 0;
  for (const std::string& line : lines)
    linesWithInk += line.find_first_not_of(' ') != std::string::npos;
  QCOMPARE(groupsWithPaths, linesWithInk);

  // Rendered by Qt's SVG renderer, which draws the outlines and needs no
  // font: the same bands of ink as the PNG.
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
  const QSize size = renderer.viewBox().size();
  QCOMPARE(size, lumic::gui::PictureSize(lines, lineHeight));
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  CheckInk(image, lines, lineHeight);
}

void GlyphPictureTest::pictureWithoutInkIsTheMarginsAlone() {
  QImage image;
  QVERIFY(image.loadFromData(GlyphPicture({""}, PictureFormat::kPng, 64), "PNG"));
  QCOMPARE(image.size(), QSize(2 * PictureMargin(64), 64 + 2 * PictureMargin(64)));
}

void GlyphPictureTest::formatFollowsTheSuffix_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("format");  // -1: none
  QTest::newRow("png") << "/tmp/card.png" << static_cast<int>(PictureFormat::kPng);
  QTest::newRow("PNG") << "CARD.PNG" << static_cast<int>(PictureFormat::kPng);
  QTest::newRow("svg") << "card.svg" << static_cast<int>(PictureFormat::kSvg);
  QTest::newRow("Svg") << "card.Svg" << static_cast<int>(PictureFormat::kSvg);
  QTest::newRow("other suffix") << "card.jpg" << -1;
  QTest::newRow("no suffix") << "png" << -1;
}

void GlyphPictureTest::formatFollowsTheSuffix() {
  QFETCH(QString, path);
  QFETCH(int, format);
  const auto found = PictureFormatFor(path);
  QCOMPARE(found ? static_cast<int>(*found) : -1, format);
}

QTEST_MAIN(GlyphPictureTest)
#include "glyph_picture_test.moc"
