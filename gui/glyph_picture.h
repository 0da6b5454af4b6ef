// SPDX-License-Identifier: MIT
#pragma once
// Glyph text as a picture: each line drawn in the Tengwar font the windows
// show, black on a transparent background, for a card, a web page or an
// engraving. One band of the chosen height per line, top to bottom; the
// width is cropped to the ink, with a small margin all round.
//
// The glyphs are drawn as outlines (QPainterPath::addText), so a PNG and an
// SVG look alike and an SVG shows the same on a machine without the font.

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QSize>
#include <QString>

namespace lumic::gui {

enum class PictureFormat { kPng, kSvg };

// The format a file name asks for by its suffix, in any letter case.
std::optional<PictureFormat> PictureFormatFor(const QString& path);

inline constexpr int kDefaultPictureLineHeight = 64;
inline constexpr int kMinPictureLineHeight = 8;
inline constexpr int kMaxPictureLineHeight = 1024;

// The margin around the ink, in pixels.
int PictureMargin(int lineHeight);

// The picture's size for `lines` drawn with lines `lineHeight` pixels high:
// the height is the lines' bands plus the margins, the width the ink's.
QSize PictureSize(const std::vector<std::string>& lines, int lineHeight);

// The picture of `lines` as the bytes of a PNG or SVG file.
QByteArray GlyphPicture(const std::vector<std::string>& lines, PictureFormat format,
                        int lineHeight);

}  // namespace lumic::gui
