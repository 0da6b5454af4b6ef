// SPDX-License-Identifier: MIT
#include "editor/window/control_bytes.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "text/control_bytes.h"

namespace lumic::editor {

namespace {

// Decides which way paint() goes: one control picture anywhere in the row is enough for the
// drawing by runs, and empty text has none.
bool HasControlPicture(const QString& text) {
  for (const QChar c : text)
    if (!ControlByteName(c).isEmpty()) return true;
  return false;
}

}  // namespace

QString ControlByteName(QChar picture) {
  const int byte = text::ControlPictureByte(picture.unicode());
  // A negative byte means the character is no control picture; the null string returned is what
  // both callers test with isEmpty().
  if (byte < 0) return {};
  const std::string_view name = text::ControlByteName(static_cast<unsigned char>(byte));
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void ControlByteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  // The base class gets the untouched option, as it fills in its own copy from the index.
  if (!HasControlPicture(opt.text)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The row's background, selection and focus as usual, without its text.
  const QString text = opt.text;
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QFontMetricsF glyphs(opt.font);
  QFont nameFont = QApplication::font();
  nameFont.setPointSizeF(nameFont.pointSizeF() * 0.75);
  const QFontMetricsF names(nameFont);
  const QColor ink = opt.palette.color(
      opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
      opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);

  // The clip and pen must not outlast this row: the painter goes on to other rows, and
  // FocusMarkDelegate draws its frame with it afterwards.
  painter->save();
  painter->setClipRect(area);
  painter->setPen(ink);
  // Centres the font's height in the row: with height 31, font height 21 and ascent 16, the
  // baseline lies 5 + 16 = 21 below the top.
  const double baseline = area.top() + (area.height() - glyphs.height()) / 2 + glyphs.ascent();
  double x = area.left() + margin;
  QString run;
  // Draws the plain characters gathered so far and moves x past them, so it has to run before a
  // box is placed.
  const auto flushRun = [&] {
    if (run.isEmpty()) return;
    painter->setFont(opt.font);
    painter->drawText(QPointF(x, baseline), run);
    x += glyphs.horizontalAdvance(run);
    run.clear();
  };
  for (const QChar c : text) {
    if (x > area.right()) break;
    const QString name = ControlByteName(c);
    if (name.isEmpty()) {
      run += c;
      continue;
    }
    flushRun();
    // A framed box from the x-height's top to the baseline, the name in it.
    const double width = names.horizontalAdvance(name) + 4;
    const double height = names.height() + 2;
    const QRectF box(x + 1, baseline - height, width, height);
    painter->setFont(nameFont);
    painter->drawRect(box);
    painter->drawText(box, Qt::AlignCenter, name);
    // One pixel of gap before the box and two after: a name 20 wide gives a box of 24 and moves x
    // by 27.
    x += width + 3;
  }
  // Characters after the last control byte are still waiting in the run.
  flushRun();
  painter->restore();
}

}  // namespace lumic::editor
