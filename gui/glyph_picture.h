// SPDX-License-Identifier: MIT
#pragma once
// Glyph text as a picture: each line drawn in the Tengwar font the windows
// show, black on a transparent background, for a card, a web page or an
// engraving. One band of the chosen height per line, top to bottom; the
// width is the widest line's ink, with a small margin all round.
//
// The glyphs are drawn as outlines, so a PNG and an SVG look alike and an
// SVG shows the same on a machine without the font. Each line is shaped
// by Qt as it would outline it whole (kerning included), but each distinct
// glyph is outlined once and its outline placed wherever the glyph stands:
// the cost of a picture grows with its glyphs, not with the work of
// outlining them, and an SVG holds each outline once. Outlines are filled by the nonzero
// winding rule, as the font's own renderer does, so strokes that overlap
// (a sign on its letter, a bow on its stem) stay solid.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QSize>
#include <QString>

namespace lumic::gui {

enum class PictureFormat { kPng, kSvg };

// The format a file name asks for by its suffix, in any letter case.
std::optional<PictureFormat> PictureFormatFor(const QString& path);

inline constexpr int kDefaultPictureLineHeight = 64;
inline constexpr int kMinPictureLineHeight = 8;
inline constexpr int kMaxPictureLineHeight = 1024;

// The longest side of a PNG page: image readers refuse larger pictures
// (Debian's ImageMagick stops at 16,000 pixels a side, Qt's reader at
// 16,384 or 256 MiB), so taller pictures are split into pages of whole
// lines and wider ones are refused.
inline constexpr int kMaxPngSide = 16000;

// The margin around the ink, in pixels.
int PictureMargin(int lineHeight);

// Whether any byte of `lines` shows ink (a line of blanks shows none).
bool HasInk(const std::vector<std::string>& lines);

// Reports `done` lines of the picture measured, drawn or written; false
// stops the work.
using PictureProgress = std::function<bool(std::size_t done)>;

// The lines laid out in bands of `lineHeight` pixels: the outline of each
// distinct glyph and where the ink of every line lies. Holds `lines` by
// reference: they must outlive it.
class PictureLayout {
 public:
  // Measures every line (reported to `progress`, which may stop it: the
  // layout is then incomplete and good for nothing).
  PictureLayout(const std::vector<std::string>& lines, int lineHeight,
                const PictureProgress& progress = {});

  // False when `progress` stopped the measuring.
  bool complete() const { return complete_; }

  int lineHeight() const { return lineHeight_; }
  // The font the outlines are taken from, and where its baseline lies
  // below the top of a band.
  const QFont& font() const { return font_; }
  double baseline() const { return baseline_; }
  // Where the picture's left edge lies left of a line's pen start.
  double left() const { return -shiftX(); }
  int margin() const { return margin_; }
  std::size_t lineCount() const { return lines_.size(); }
  bool hasInk() const { return !ink_.isNull(); }

  // The whole picture: the bands of all lines and the margins.
  QSize size() const;
  // The width of every page: the widest line's ink and the margins.
  int width() const;
  // The height of a picture (or page) of `lineCount` lines.
  int heightOf(std::size_t lineCount) const;

  // The number of lines on each PNG page of at most kMaxPngSide pixels
  // high (and of bounded area, so that one page stays a modest amount of
  // memory); every page but the last is full.
  std::size_t linesPerPngPage() const;

  // The picture of lines [first, first + count) as pixels, each line in
  // its band below the top margin. Nothing when `progress` stopped it.
  std::optional<QImage> image(std::size_t first, std::size_t count,
                              const PictureProgress& progress = {}) const;

  // The whole picture as an SVG file's bytes: each used glyph's outline
  // defined once, each line a group of references to them. Nothing when
  // `progress` stopped it.
  std::optional<QByteArray> svg(const PictureProgress& progress = {}) const;

  // The outline of one line, on the baseline of a band whose top is at 0,
  // starting at x = 0 (before the picture's crop).
  QPainterPath lineOutline(std::size_t line) const;

 private:
  struct Glyph {
    QPainterPath outline;  // on the baseline at 0, pen at x = 0
    QRectF ink;            // the outline's bounds; null when it has no ink
    int id = 0;            // its name in an SVG
  };
  // A glyph of a line: its outline and where its pen starts, relative to
  // the line's pen start on the baseline.
  struct Placed {
    const Glyph* glyph;
    QPointF at;
  };
  // The glyphs of one line as Qt shapes it (kerning and all), each outline
  // taken once per font and glyph and kept.
  std::vector<Placed> shape(std::size_t line) const;
  // Moves the ink's left edge onto the margin.
  double shiftX() const;

  struct FontGlyphs {
    QRawFont font;
    std::unordered_map<quint32, Glyph> glyphs;
  };

  const std::vector<std::string>& lines_;
  int lineHeight_;
  int margin_;
  QFont font_;
  double baseline_ = 0;  // the baseline's height below the top of a band
  // Every glyph the lines use, by font (a byte the font lacks is drawn
  // from another one); std::deque keeps the glyphs where they are.
  mutable std::deque<FontGlyphs> glyphs_;
  mutable int glyphCount_ = 0;
  QRectF ink_;  // where all lines' ink lies within a band; null when none
  bool complete_ = true;
};

// `image` as a PNG file's bytes; empty when it cannot be encoded.
QByteArray EncodePng(const QImage& image);

// The whole picture of `lines` as the bytes of one PNG or SVG file (a PNG
// not split into pages: for pictures known to be small).
QByteArray GlyphPicture(const std::vector<std::string>& lines, PictureFormat format,
                        int lineHeight);

// The picture's size for `lines` drawn with lines `lineHeight` pixels high.
QSize PictureSize(const std::vector<std::string>& lines, int lineHeight);

}  // namespace lumic::gui
