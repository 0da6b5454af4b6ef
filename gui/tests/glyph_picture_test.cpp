// SPDX-License-Identifier: MIT
// Glyph text as a picture: the PNG's size and where its ink lies, the SVG's
// structure (each outline defined once, one group of references per line),
// that it shows the same ink as the PNG when rendered without any font, that
// glyphs placed one by one keep the shape of the line outlined whole, and
// that strokes which overlap are solid ink.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <vector>

#include "gui/cp1252_qt.h"
#include "gui/glyph_picture.h"

using lumic::gui::GlyphPicture;
using lumic::gui::PictureFormat;
using lumic::gui::PictureFormatFor;
using lumic::gui::PictureLayout;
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

QImage Png(const Lines& lines, int lineHeight) {
  QImage image;
  image.loadFromData(GlyphPicture(lines, PictureFormat::kPng, lineHeight), "PNG");
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage RenderSvg(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  QImage image(renderer.viewBox().size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// The lines outlined whole by Qt, as the picture's lines are placed, filled
// by `rule`: what a picture of them should look like.
QImage Reference(const Lines& lines, int lineHeight, Qt::FillRule rule) {
  const PictureLayout layout(lines, lineHeight);
  QImage image(layout.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QPainterPath path;
    path.addText(0, layout.baseline(), layout.font(), lumic::gui::FromWin1252(lines[i]));
    path.setFillRule(rule);
    painter.setTransform(QTransform::fromTranslate(
        -layout.left(), layout.margin() + static_cast<double>(i) * lineHeight));
    painter.fillPath(path, Qt::black);
  }
  return image;
}

}  // namespace

class GlyphPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void pngHasABandPerLineAndIsCroppedToTheInk_data();
  void pngHasABandPerLineAndIsCroppedToTheInk();
  void svgHoldsOutlinesOnlyOneGroupPerLine_data() { pngHasABandPerLineAndIsCroppedToTheInk_data(); }
  void svgHoldsOutlinesOnlyOneGroupPerLine();
  void svgShowsThePngsInk_data() { pngHasABandPerLineAndIsCroppedToTheInk_data(); }
  void svgShowsThePngsInk();
  void svgHoldsEachOutlineOnce();
  void glyphsPlacedOneByOneMakeTheLinesOutline_data();
  void glyphsPlacedOneByOneMakeTheLinesOutline();
  void overlappingStrokesAreSolid_data();
  void overlappingStrokesAreSolid();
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

  // Well-formed; no text elements; outlines defined once, filled by the
  // winding rule; a group of references for each line with ink, each
  // reference to a defined outline.
  QXmlStreamReader xml(svg);
  int texts = 0;
  int groupsWithUses = 0;
  bool inDefs = false;
  bool inGroup = false;
  int usesInGroup = 0;
  std::set<QString> defined;
  std::vector<QString> referenced;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("text")) ++texts;
      if (xml.name() == QLatin1String("defs")) inDefs = true;
      if (xml.name() == QLatin1String("path")) {
        QVERIFY(inDefs);
        QCOMPARE(xml.attributes().value("fill-rule").toString(), QStringLiteral("nonzero"));
        defined.insert(xml.attributes().value("id").toString());
      }
      if (xml.name() == QLatin1String("g")) {
        inGroup = true;
        usesInGroup = 0;
      }
      if (xml.name() == QLatin1String("use")) {
        QVERIFY(inGroup);
        ++usesInGroup;
        referenced.push_back(
            xml.attributes().value("http://www.w3.org/1999/xlink", "href").toString());
      }
    } else if (xml.isEndElement()) {
      if (xml.name() == QLatin1String("defs")) inDefs = false;
      if (xml.name() == QLatin1String("g")) {
        inGroup = false;
        groupsWithUses += usesInGroup > 0;
      }
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(texts, 0);
  int linesWithInk = 0;
  for (const std::string& line : lines)
    linesWithInk += line.find_first_not_of(' ') != std::string::npos;
  QCOMPARE(groupsWithUses, linesWithInk);
  for (const QString& href : referenced) {
    QVERIFY(href.startsWith(u'#'));
    QVERIFY2(defined.count(href.mid(1)) == 1, qPrintable(href));
  }

  // Rendered by Qt's SVG renderer, which draws the outlines and needs no
  // font: the same bands of ink as the PNG.
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
  const QSize size = renderer.viewBox().size();
  QCOMPARE(size, lumic::gui::PictureSize(lines, lineHeight));
  CheckInk(RenderSvg(svg), lines, lineHeight);
}

// Pixel by pixel, the rendered SVG is the PNG, but for antialiasing at the
// edges (the SVG's coordinates are rounded to hundredths of a pixel).
void GlyphPictureTest::svgShowsThePngsInk() {
  QFETCH(Lines, lines);
  QFETCH(int, lineHeight);
  const QImage png = Png(lines, lineHeight);
  const QImage svg = RenderSvg(GlyphPicture(lines, PictureFormat::kSvg, lineHeight));
  QCOMPARE(svg.size(), png.size());
  int ink = 0;
  int differing = 0;
  for (int y = 0; y < png.height(); ++y)
    for (int x = 0; x < png.width(); ++x) {
      const int a = qAlpha(png.pixel(x, y));
      const int b = qAlpha(svg.pixel(x, y));
      ink += a > 0;
      QVERIFY2(std::abs(a - b) <= 128, qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
      differing += std::abs(a - b) > 32;
    }
  QVERIFY(ink > 0);
  QVERIFY2(differing * 100 <= ink, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(ink)));
}

// Five short lines are a few kilobytes: the outline of each glyph is written
// once, not once for every time it stands in a line.
void GlyphPictureTest::svgHoldsEachOutlineOnce() {
  const Lines lines{"5EtE7T`V", "1`B5a`N", "jEtE7T`V 1`B", "5EtE7T`V", "`C1E4R"};
  const QByteArray svg = GlyphPicture(lines, PictureFormat::kSvg, 64);
  QVERIFY2(svg.size() < 20'000, qPrintable(QString::number(svg.size())));
  QCOMPARE(svg.count("<path"), 15);  // the distinct bytes with ink
  QCOMPARE(svg.count("<use"), 40);   // every byte with ink
}

void GlyphPictureTest::glyphsPlacedOneByOneMakeTheLinesOutline_data() {
  QTest::addColumn<Lines>("lines");
  QTest::addColumn<int>("lineHeight");
  QTest::newRow("words, 64 px") << Lines{"5EtE7T`V", "1`B5a`N", "jE ~C"} << 64;
  QTest::newRow("numerals, 20 px") << Lines{"\x8C\x92\xBF\xBF"} << 20;
  std::string printable;
  for (int c = 0x21; c < 0x100; ++c)
    if (c != 0x7F) printable += static_cast<char>(c);
  QTest::newRow("every printable byte, 37 px") << Lines{printable} << 37;
}

// Each glyph's outline, taken once and placed where Qt's shaping of the
// line puts it, draws the line as Qt outlines it whole: the picture keeps
// its shape. (The order of the outlines may differ, where a byte is drawn
// from another font; the ink may not.)
void GlyphPictureTest::glyphsPlacedOneByOneMakeTheLinesOutline() {
  QFETCH(Lines, lines);
  QFETCH(int, lineHeight);
  const PictureLayout layout(lines, lineHeight);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QPainterPath whole;
    whole.addText(0, layout.baseline(), layout.font(), lumic::gui::FromWin1252(lines[i]));
    whole.setFillRule(Qt::WindingFill);
    const QPainterPath placed = layout.lineOutline(i);
    QCOMPARE(placed.elementCount(), whole.elementCount());
    const QRectF a = placed.boundingRect();
    const QRectF b = whole.boundingRect();
    QVERIFY2(std::abs(a.left() - b.left()) < 0.01 && std::abs(a.right() - b.right()) < 0.01 &&
                 std::abs(a.top() - b.top()) < 0.01 && std::abs(a.bottom() - b.bottom()) < 0.01,
             qPrintable(QStringLiteral("line %1").arg(i)));
    QImage drawn[2];
    for (int k = 0; k < 2; ++k) {
      drawn[k] = QImage(b.toAlignedRect().size() + QSize(2, 2), QImage::Format_ARGB32);
      drawn[k].fill(Qt::transparent);
      QPainter painter(&drawn[k]);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.translate(1 - b.toAlignedRect().left(), 1 - b.toAlignedRect().top());
      painter.fillPath(k == 0 ? placed : whole, Qt::black);
    }
    for (int y = 0; y < drawn[0].height(); ++y)
      for (int x = 0; x < drawn[0].width(); ++x)
        QVERIFY2(std::abs(qAlpha(drawn[0].pixel(x, y)) - qAlpha(drawn[1].pixel(x, y))) <= 8,
                 qPrintable(QStringLiteral("line %1 at %2,%3: %4 %5")
                                .arg(i)
                                .arg(x)
                                .arg(y)
                                .arg(qAlpha(drawn[0].pixel(x, y)))
                                .arg(qAlpha(drawn[1].pixel(x, y)))));
  }
}

void GlyphPictureTest::overlappingStrokesAreSolid_data() {
  QTest::addColumn<int>("format");
  QTest::newRow("png") << static_cast<int>(PictureFormat::kPng);
  QTest::newRow("svg") << static_cast<int>(PictureFormat::kSvg);
}

// Where the font's strokes overlap, filling by the even-odd rule would
// leave a hole; the picture has solid ink there, as the font's winding
// rule gives.
void GlyphPictureTest::overlappingStrokesAreSolid() {
  QFETCH(int, format);
  const Lines lines{"5EtE7T`V", "1`B5a`N", "jE ~C 2#"};
  const int lineHeight = 96;
  const QImage winding = Reference(lines, lineHeight, Qt::WindingFill);
  const QImage evenOdd = Reference(lines, lineHeight, Qt::OddEvenFill);
  const QImage picture = static_cast<PictureFormat>(format) == PictureFormat::kPng
                             ? Png(lines, lineHeight)
                             : RenderSvg(GlyphPicture(lines, PictureFormat::kSvg, lineHeight));
  QCOMPARE(picture.size(), winding.size());
  int overlaps = 0;
  for (int y = 0; y < winding.height(); ++y)
    for (int x = 0; x < winding.width(); ++x) {
      if (qAlpha(winding.pixel(x, y)) < 255 || qAlpha(evenOdd.pixel(x, y)) > 0) continue;
      ++overlaps;
      QVERIFY2(qAlpha(picture.pixel(x, y)) >= 250,
               qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
    }
  QVERIFY2(overlaps > 0, "these lines should have strokes that overlap");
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
