// SPDX-License-Identifier: MIT
#pragma once
// For the window tests of Export Image: the size of the picture a file holds,
// read back in the format its suffix names (a PNG by Qt's image reader, an
// SVG by Qt's SVG renderer).

#include <optional>

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include "gui/glyph_picture.h"

namespace lumic::gui::testing {

// The picture's size; an invalid size when the file cannot be read or is no
// valid picture of that format.
inline QSize PictureFileSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  const std::optional<PictureFormat> format = PictureFormatFor(path);
  if (format == PictureFormat::kPng) {
    QImage image;
    return image.loadFromData(bytes, "PNG") ? image.size() : QSize();
  }
  if (format == PictureFormat::kSvg) {
    const QSvgRenderer svg(bytes);
    return svg.isValid() ? svg.viewBox().size() : QSize();
  }
  return {};
}

}  // namespace lumic::gui::testing
