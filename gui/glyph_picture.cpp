// SPDX-License-Identifier: MIT
#include "gui/glyph_picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImageWriter>
#include <QPainter>
#include <QTextLayout>

#include "gui/cp1252_qt.h"
#include "gui/tengwar_font.h"

namespace lumic::gui {

namespace {

// The Tengwar font at the size whose line spacing (ascent and descent, which
// hold every mark above and below) fills a band of `lineHeight` pixels.
QFont FontForLineHeight(int lineHeight) {
  constexpr int kProbeSize = 200;
  const double probeHeight = QFontMetricsF(TengwarFont(kProbeSize)).height();
  const int pixelSize =
      std::max(1, static_cast<int>(std::floor(lineHeight * kProbeSize / probeHeight)));
  return TengwarFont(pixelSize);
}

QString CharacterOf(unsigned char byte) {
  const char c = static_cast<char>(byte);
  return FromWin1252(std::string_view(&c, 1));
}

// One page's pixels stay under this many (128 MiB of ARGB, half of what
// Qt's image reader accepts by default): a picture nearly as wide as the
// limit gets shorter pages rather than a page of a gigabyte.
constexpr std::int64_t kMaxPngPagePixels = std::int64_t{1} << 25;

// SVG path data for an outline, as short as it can be without changing the
// shape: coordinates rounded to hundredths of a pixel (far below what anyone
// sees) and written relative to the previous point, computed from the
// rounded points so that no error adds up; the font's quadratic curves,
// which Qt holds as cubic ones, written back as quadratic ones; points on a
// straight stretch dropped. Every subpath is closed, as a glyph's contours
// are.
class PathWriter {
 public:
  QByteArray finish() {
    flushLine();
    if (!d_.isEmpty()) d_ += 'z';
    return std::move(d_);
  }

  void moveTo(QPointF p) {
    flushLine();
    if (!d_.isEmpty()) d_ += 'z';
    const Point to = Round(p);
    // The first move is absolute; after 'z' the current point is the
    // subpath's start.
    command('m');
    if (d_.size() == 1) {
      number(to.x);
      number(to.y);
    } else {
      number(to.x - start_.x);
      number(to.y - start_.y);
    }
    start_ = current_ = to;
    lineEnd_.reset();
  }

  void lineTo(QPointF p) {
    const Point to = Round(p);
    if (to == (lineEnd_ ? *lineEnd_ : current_)) return;
    if (lineEnd_ && OnLine(current_, to, *lineEnd_)) {
      lineEnd_ = to;
      return;
    }
    flushLine();
    lineEnd_ = to;
  }

  void cubicTo(QPointF c1, QPointF c2, QPointF p) {
    const QPointF from = lineEnd_ ? Unround(*lineEnd_) : Unround(current_);
    const QPointF q1 = from + 1.5 * (c1 - from);
    const QPointF q2 = p + 1.5 * (c2 - p);
    const Point to = Round(p);
    if (std::abs(q1.x() - q2.x()) < 0.005 && std::abs(q1.y() - q2.y()) < 0.005) {
      const Point q = Round((q1 + q2) / 2);
      const Point at = lineEnd_ ? *lineEnd_ : current_;
      if (OnLine(at, to, q)) {
        lineTo(p);
        return;
      }
      flushLine();
      command('q');
      number(q.x - current_.x);
      number(q.y - current_.y);
      number(to.x - current_.x);
      number(to.y - current_.y);
    } else {
      flushLine();
      const Point a = Round(c1);
      const Point b = Round(c2);
      command('c');
      number(a.x - current_.x);
      number(a.y - current_.y);
      number(b.x - current_.x);
      number(b.y - current_.y);
      number(to.x - current_.x);
      number(to.y - current_.y);
    }
    current_ = to;
  }

 private:
  struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;  // hundredths of a pixel
    bool operator==(const Point&) const = default;
  };
  static Point Round(QPointF p) { return {std::llround(p.x() * 100), std::llround(p.y() * 100)}; }
  static QPointF Unround(Point p) { return {p.x / 100.0, p.y / 100.0}; }
  // Whether `middle` lies within a hundredth of a pixel of the straight
  // line from `a` to `b`, between them.
  static bool OnLine(Point a, Point b, Point middle) {
    const double dx = static_cast<double>(b.x - a.x);
    const double dy = static_cast<double>(b.y - a.y);
    const double length = std::hypot(dx, dy);
    if (length == 0) return false;
    const double mx = static_cast<double>(middle.x - a.x);
    const double my = static_cast<double>(middle.y - a.y);
    const double along = (mx * dx + my * dy) / length;
    return std::abs(mx * dy - my * dx) / length <= 1.0 && along >= 0 && along <= length;
  }

  void flushLine() {
    if (!lineEnd_) return;
    command('l');
    number(lineEnd_->x - current_.x);
    number(lineEnd_->y - current_.y);
    current_ = *lineEnd_;
    lineEnd_.reset();
  }

  // A command letter, left out when it repeats the previous one.
  void command(char c) {
    if (c != last_ || c == 'm') {
      d_ += c;
      last_ = c;
      separate_ = false;
    }
  }

  // A number of hundredths as the shortest decimal: "1.5", ".25", "-3".
  void number(std::int64_t hundredths) {
    const bool negative = hundredths < 0;
    const std::int64_t magnitude = negative ? -hundredths : hundredths;
    QByteArray text;
    if (magnitude / 100 != 0) text += QByteArray::number(magnitude / 100);
    const std::int64_t fraction = magnitude % 100;
    if (fraction != 0) {
      text += '.';
      text += static_cast<char>('0' + fraction / 10);
      if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    if (text.isEmpty()) text = "0";
    // A sign, or a point after a number that holds none, separates numbers
    // by itself.
    if (negative)
      d_ += '-';
    else if (separate_ && !(text.startsWith('.') && lastHadPoint_))
      d_ += ' ';
    d_ += text;
    lastHadPoint_ = text.contains('.');
    separate_ = true;
  }

  QByteArray d_;
  Point start_;
  Point current_;
  std::optional<Point> lineEnd_;  // a straight stretch not yet written
  char last_ = 0;
  bool separate_ = false;
  bool lastHadPoint_ = false;
};

QByteArray PathData(const QPainterPath& path) {
  PathWriter writer;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement: writer.moveTo(e); break;
      case QPainterPath::LineToElement: writer.lineTo(e); break;
      case QPainterPath::CurveToElement:
        writer.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
        i += 2;
        break;
      case QPainterPath::CurveToDataElement: break;  // consumed with its curve
    }
  }
  return writer.finish();
}

// A coordinate for an SVG's placements: two decimals at most, no trailing
// zeros.
void AppendNumber(QByteArray& out, double value) {
  const double rounded = std::round(value * 100) / 100;
  QByteArray text = QByteArray::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  out += text;
}

QByteArray GlyphId(int id) { return "g" + QByteArray::number(id); }

}  // namespace

std::optional<PictureFormat> PictureFormatFor(const QString& path) {
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return PictureFormat::kPng;
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return PictureFormat::kSvg;
  return std::nullopt;
}

int PictureMargin(int lineHeight) { return std::max(2, lineHeight / 8); }

bool HasInk(const std::vector<std::string>& lines) {
  // Whether a byte has ink does not depend on the size; one small font
  // answers for every byte, each looked at once.
  std::array<bool, 256> seen{};
  const QFont font = TengwarFont(32);
  for (const std::string& line : lines)
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (seen[byte]) continue;
      seen[byte] = true;
      QPainterPath path;
      path.addText(0, 0, font, CharacterOf(byte));
      if (!path.isEmpty() && !path.boundingRect().isEmpty()) return true;
    }
  return false;
}

PictureLayout::PictureLayout(const std::vector<std::string>& lines, int lineHeight,
                             const PictureProgress& progress)
    : lines_(lines),
      lineHeight_(lineHeight),
      margin_(PictureMargin(lineHeight)),
      font_(FontForLineHeight(lineHeight)) {
  const QFontMetricsF metrics(font_);
  // The line's ascent and descent centred in its band.
  baseline_ = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  bool any = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    for (const Placed& p : shape(i)) {
      const QRectF r = p.glyph->ink.translated(p.at);
      if (!any) {
        left = r.left();
        right = r.right();
        top = r.top();
        bottom = r.bottom();
        any = true;
      } else {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
      }
    }
    if (progress && !progress(i + 1)) {
      complete_ = false;
      return;
    }
  }
  if (any) ink_ = QRectF(QPointF(left, top + baseline_), QPointF(right, bottom + baseline_));
}

std::vector<PictureLayout::Placed> PictureLayout::shape(std::size_t line) const {
  std::vector<Placed> placed;
  if (lines_[line].empty()) return placed;
  QTextLayout layout(FromWin1252(lines_[line]), font_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  textLine.setPosition(QPointF(0, 0));
  layout.endLayout();
  const double ascent = textLine.ascent();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    auto known = std::find_if(glyphs_.begin(), glyphs_.end(),
                              [&font](const FontGlyphs& f) { return f.font == font; });
    if (known == glyphs_.end()) {
      glyphs_.push_back({font, {}});
      known = std::prev(glyphs_.end());
    }
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype k = 0; k < indexes.size(); ++k) {
      auto [at, added] = known->glyphs.try_emplace(indexes[k]);
      Glyph& g = at->second;
      if (added) {
        g.outline = font.pathForGlyph(indexes[k]);
        g.outline.setFillRule(Qt::WindingFill);
        if (!g.outline.isEmpty() && !g.outline.boundingRect().isEmpty())
          g.ink = g.outline.boundingRect();
        g.id = glyphCount_++;
      }
      if (!g.ink.isNull())
        placed.push_back({&g, QPointF(positions[k].x(), positions[k].y() - ascent)});
    }
  }
  return placed;
}

QSize PictureLayout::size() const { return {width(), heightOf(lines_.size())}; }

int PictureLayout::width() const {
  const int inkWidth = ink_.isNull() ? 0 : static_cast<int>(std::ceil(ink_.width()));
  return inkWidth + 2 * margin_;
}

int PictureLayout::heightOf(std::size_t lineCount) const {
  return static_cast<int>(std::min<std::int64_t>(
      INT_MAX, static_cast<std::int64_t>(lineCount) * lineHeight_ + std::int64_t{2} * margin_));
}

std::size_t PictureLayout::linesPerPngPage() const {
  const std::int64_t byHeight = (kMaxPngSide - 2 * margin_) / lineHeight_;
  const std::int64_t byArea =
      (kMaxPngPagePixels / std::max(1, width()) - 2 * margin_) / lineHeight_;
  return static_cast<std::size_t>(std::max<std::int64_t>(1, std::min(byHeight, byArea)));
}

double PictureLayout::shiftX() const { return ink_.isNull() ? 0 : margin_ - ink_.left(); }

QPainterPath PictureLayout::lineOutline(std::size_t line) const {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const Placed& p : shape(line))
    path.addPath(p.glyph->outline.translated(p.at.x(), p.at.y() + baseline_));
  return path;
}

std::optional<QImage> PictureLayout::image(std::size_t first, std::size_t count,
                                           const PictureProgress& progress) const {
  QImage image(width(), heightOf(count), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double shift = shiftX();
  for (std::size_t i = 0; i < count; ++i) {
    const double y = margin_ + static_cast<double>(i) * lineHeight_ + baseline_;
    for (const Placed& p : shape(first + i)) {
      painter.setTransform(QTransform::fromTranslate(shift + p.at.x(), y + p.at.y()));
      painter.drawPath(p.glyph->outline);
    }
    if (progress && !progress(first + i + 1)) return std::nullopt;
  }
  painter.end();
  return image;
}

std::optional<QByteArray> PictureLayout::svg(const PictureProgress& progress) const {
  const QSize whole = size();
  QByteArray out;
  const QByteArray w = QByteArray::number(whole.width());
  const QByteArray h = QByteArray::number(whole.height());
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h +
      "\">\n<title>Tengwar</title>\n<defs>\n";
  // Every glyph with ink that the lines use (the layout met each of them),
  // in the order first met. The fill rides on each outline so that every
  // use of it is drawn alike, whatever a renderer makes of inheritance
  // through <use>.
  std::vector<const Glyph*> defined(static_cast<std::size_t>(glyphCount_), nullptr);
  for (const FontGlyphs& font : glyphs_)
    for (const auto& [index, g] : font.glyphs)
      if (!g.ink.isNull()) defined[static_cast<std::size_t>(g.id)] = &g;
  for (const Glyph* g : defined)
    if (g)
      out += "<path id=\"" + GlyphId(g->id) + "\" fill=\"#000\" fill-rule=\"nonzero\" d=\"" +
             PathData(g->outline) + "\"/>\n";
  out += "</defs>\n";
  const double shift = shiftX();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    QByteArray group;
    for (const Placed& p : shape(i)) {
      group += "<use xlink:href=\"#" + GlyphId(p.glyph->id) + "\" x=\"";
      AppendNumber(group, p.at.x());
      group += '"';
      if (p.at.y() != 0) {
        group += " y=\"";
        AppendNumber(group, p.at.y());
        group += '"';
      }
      group += "/>";
    }
    if (!group.isEmpty()) {
      out += "<g transform=\"translate(";
      AppendNumber(out, shift);
      out += ' ';
      AppendNumber(out, margin_ + static_cast<double>(i) * lineHeight_ + baseline_);
      out += ")\">" + group + "</g>\n";
    }
    if (progress && !progress(i + 1)) return std::nullopt;
  }
  out += "</svg>\n";
  return out;
}

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Qt's PNG writer turns quality 80 into zlib's fastest level: a page of
  // black ink on transparency compresses almost as well by it (about a
  // quarter larger) in half the time, and compressing is most of an
  // export's time.
  writer.setQuality(80);
  if (!writer.write(image)) return {};
  return bytes;
}

QByteArray GlyphPicture(const std::vector<std::string>& lines, PictureFormat format,
                        int lineHeight) {
  const PictureLayout layout(lines, lineHeight);
  if (format == PictureFormat::kSvg) return layout.svg().value_or(QByteArray());
  const std::optional<QImage> image = layout.image(0, lines.size());
  return image ? EncodePng(*image) : QByteArray();
}

QSize PictureSize(const std::vector<std::string>& lines, int lineHeight) {
  return PictureLayout(lines, lineHeight).size();
}

}  // namespace lumic::gui
