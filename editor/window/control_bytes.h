// SPDX-License-Identifier: MIT
#pragma once
// Control bytes (NUL, tab, ESC, DEL, ...) in the line list. The Tengwar
// font has no glyph for them, nor has every system a font with the Unicode
// control pictures (U+2400 on) that the line model shows in their place: so
// the line list draws each as a small framed box holding the byte's short
// name ("NUL", "ESC"; the names are text/control_bytes.h's), and the line
// keeps the byte itself.

#include <QStyledItemDelegate>

namespace lumic::editor {

// The short name of the control byte that `picture` (U+2400 to U+241F,
// U+2421) stands for; empty for any other character.
QString ControlByteName(QChar picture);

// Draws the rows of the line list: a row without control bytes as the
// standard delegate does, a row with them run by run, each control byte as
// its named box.
class ControlByteDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace lumic::editor
