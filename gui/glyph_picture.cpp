// SPDX-License-Identifier: MIT
#include "gui/glyph_picture.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "gui/cp1252_qt.h"
#include "gui/tengwar_font.h"

namespace lumic::gui {

namespace {

// The lines as outlines, each on the baseline of a band at the top, and
// where the ink of all of them lies within a band.
struct Outlines {
  std::vector<QPainterPath> lines;
  QRectF ink;  // null when no line has ink
  QSize size;
  int lineHeight = 0;
  int margin = 0;
  double shiftX = 0;  // moves the ink's left edge onto the margin
};

// The Tengwar font at the size whose line spacing (ascent and descent, which
// hold every mark above and below) fills a band of `lineHeight` pixels.
QFont FontForLineHeight(int lineHeight) {
  constexpr int kProbeSize = 200;
  const double probeHeight = QFontMetricsF(TengwarFont(kProbeSize)).height();
  const int pixelSize =
      std::max(1, static_cast<int>(std::floor(lineHeight * kProbeSize / probeHeight)));
  return TengwarFont(pixelSize);
}

Outlines Outline(const std::vector<std::string>& lines, int lineHeight) {
  const QFont font = FontForLineHeight(lineHeight);
  const QFontMetricsF metrics(font);
  const int margin = PictureMargin(lineHeight);
  // The line's ascent and descent centred in its band.
  const double baselineInBand = (lineHeight - metrics.height()) / 2 + metrics.ascent();

  Outlines out;
  out.lineHeight = lineHeight;
  out.margin = margin;
  out.lines.reserve(lines.size());
  for (const std::string& line : lines) {
    QPainterPath path;
    path.addText(0, baselineInBand, font, FromWin1252(line));
    if (!path.isEmpty())
      out.ink = out.ink.isNull() ? path.boundingRect() : out.ink.united(path.boundingRect());
    out.lines.push_back(std::move(path));
  }
  const int inkWidth = out.ink.isNull() ? 0 : static_cast<int>(std::ceil(out.ink.width()));
  out.size = QSize(inkWidth + 2 * margin, static_cast<int>(lines.size()) * lineHeight + 2 * margin);
  out.shiftX = out.ink.isNull() ? 0 : margin - out.ink.left();
  return out;
}

void Draw(QPainter& painter, const Outlines& outlines) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Each line moved into its band; in an SVG each move of the painter
  // starts a group, so every line with ink is one group.
  for (std::size_t i = 0; i < outlines.lines.size(); ++i) {
    if (outlines.lines[i].isEmpty()) continue;
    painter.setTransform(QTransform::fromTranslate(
        outlines.shiftX, outlines.margin + static_cast<double>(i) * outlines.lineHeight));
    painter.fillPath(outlines.lines[i], Qt::black);
  }
}

QByteArray Png(const Outlines& outlines) {
  QImage image(outlines.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    Draw(painter, outlines);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray Svg(const Outlines& outlines) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(outlines.size);
  generator.setViewBox(QRect(QPoint(0, 0), outlines.size));
  generator.setTitle(QStringLiteral("Tengwar"));
  {
    QPainter painter(&generator);
    Draw(painter, outlines);
  }
  return bytes;
}

}  // namespace

std::optional<PictureFormat> PictureFormatFor(const QString& path) {
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::kPng;
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::kSvg;
  return std::nullopt;
}

int PictureMargin(int lineHeight) { return std::max(2, lineHeight / 8); }

QSize PictureSize(const std::vector<std::string>& lines, int lineHeight) {
  return Outline(lines, lineHeight).size;
}

QByteArray GlyphPicture(const std::vector<std::string>& lines, PictureFormat format,
                        int lineHeight) {
  const Outlines outlines = Outline(lines, lineHeight);
  return format == PictureFormat::kPng ? Png(outlines) : Svg(outlines);
}

}  // namespace lumic::gui
