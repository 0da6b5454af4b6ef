// SPDX-License-Identifier: MIT
#include "editor/window/tool_icons.h"

#include <QPainter>
#include <QPixmap>

namespace lumic::editor {

namespace {

// Draws on a 24 x 24 grid, scaled to `size`.
QPixmap Draw(ToolIcon icon, int size) {
  QPixmap pixmap(size, size);
  // A new QPixmap starts with undefined pixels, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Dividing by 24.0 keeps the fraction: 16 / 24 in integers would be 0. The pen scales too, so
  // its 1.6 width becomes 3.2 pixels at size 48.
  p.scale(size / 24.0, size / 24.0);
  const QColor ink(0x3a, 0x3a, 0x3a);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The white fill lets each shape hide what lies under it, so the drawing order below matters.
  p.setBrush(Qt::white);
  switch (icon) {
    case ToolIcon::Print:
      p.drawRect(QRectF(7, 3, 10, 7));               // paper going in
      p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);  // body
      p.drawRect(QRectF(7, 14, 10, 7));              // paper coming out
      p.drawLine(QPointF(9, 17), QPointF(15, 17));
      break;
    case ToolIcon::Cut:
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(7, 3), QPointF(15.5, 15));
      p.drawLine(QPointF(17, 3), QPointF(8.5, 15));
      p.drawEllipse(QPointF(7, 18), 3.2, 3.2);
      p.drawEllipse(QPointF(17, 18), 3.2, 3.2);
      break;
    case ToolIcon::Copy:
      p.drawRect(QRectF(4, 3, 11, 14));
      // Covers the first sheet where they overlap, from (9, 7) to (15, 17).
      p.drawRect(QRectF(9, 7, 11, 14));
      break;
    case ToolIcon::Paste:
      p.drawRoundedRect(QRectF(4, 5, 16, 17), 1.5, 1.5);  // board
      p.setBrush(ink);
      p.drawRoundedRect(QRectF(8.5, 3, 7, 4), 1, 1);  // clip
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8, 10, 8, 9));  // sheet
      break;
  }
  return pixmap;
}

}  // namespace

// Draws each size afresh from the same shapes, so QIcon has sharp pixmaps to choose from.
QIcon DrawToolIcon(ToolIcon icon) {
  QIcon result;
  for (int size : {16, 24, 32, 48}) result.addPixmap(Draw(icon, size));
  return result;
}

}  // namespace lumic::editor
