// SPDX-License-Identifier: MIT
#include "editor/window/line_model.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QSize>

#include "gui/cp1252_qt.h"
#include "text/control_bytes.h"

namespace lumic::editor {

namespace {

// The Tengwar font has no glyph for a control byte (NUL, tab, ESC, DEL, ...),
// which would show as nothing or as a gap: the row shows the byte's control
// picture instead (NUL as U+2400), while the line keeps the byte itself.
QString ShownText(std::string_view bytes) {
  QString shown = gui::FromWin1252(bytes);
  for (QChar& c : shown) {
    const char16_t code = c.unicode();
    if (code < 0x80) {
      if (const char16_t picture = text::ControlPicture(static_cast<unsigned char>(code)))
        c = QChar(picture);
    }
  }
  return shown;
}

}  // namespace

LineModel::LineModel(const std::vector<std::string>& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines) {}

int LineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ShownText(std::string_view(line(index.row())).substr(0, kShownBytes));
    case Qt::SizeHintRole:
      // As wide as the widest line, so that the view scrolls to its end.
      return QSize(widest_, kRowHeight);
    default: return {};
  }
}

void LineModel::beginReset() { beginResetModel(); }

void LineModel::endReset() {
  endResetModel();
  measureAll();
}

void LineModel::beginInsert(int row, int count) {
  insertedFirst_ = row;
  insertedCount_ = count;
  beginInsertRows({}, row, row + count - 1);
}

void LineModel::endInsert() {
  endInsertRows();
  double widest = 0;
  for (int row = insertedFirst_; row < insertedFirst_ + insertedCount_; ++row)
    widest = std::max(widest, widthOf(line(row)));
  linesWidened(widest);
}

void LineModel::beginRemove(int row) {
  removedWidth_ = widthOf(line(row));
  beginRemoveRows({}, row, row);
}

void LineModel::endRemove() {
  endRemoveRows();
  lineNarrowed(removedWidth_);
}

void LineModel::lineChanged(int row, std::string_view before) {
  const double was = widthOf(before);
  const double now = widthOf(line(row));
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
  if (now > was)
    linesWidened(now);
  else if (now < was)
    lineNarrowed(was);
}

void LineModel::setFont(const QFont& font) {
  const QFontMetricsF metrics(font);
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    advances_[static_cast<std::size_t>(byte)] =
        metrics.horizontalAdvance(gui::FromWin1252(std::string_view(&c, 1)));
  }
  // The view's text margins on both sides and some room for the last
  // glyph's overhang.
  margin_ = static_cast<int>(metrics.averageCharWidth() * 2) + 8;
  measureAll();
}

double LineModel::widthOf(std::string_view bytes) const {
  double width = 0;
  for (const char c : bytes.substr(0, kShownBytes))
    width += advances_[static_cast<unsigned char>(c)];
  return width;
}

void LineModel::linesWidened(double wider) {
  if (wider <= widestLine_) return;
  widestLine_ = wider;
  setWidest(widestLine_);
}

// Only the widest line narrowing can make the document narrower; then all
// lines are measured again.
void LineModel::lineNarrowed(double narrowed) {
  if (narrowed >= widestLine_) measureAll();
}

void LineModel::measureAll() {
  widestLine_ = 0;
  for (const std::string& line : lines_) widestLine_ = std::max(widestLine_, widthOf(line));
  setWidest(widestLine_);
}

// Every row's size hint changes: the view lays all rows out again. So the
// width grows in steps, not at every glyph typed at the end of the widest
// line of a long document.
void LineModel::setWidest(double widestLine) {
  constexpr int kStep = 128;
  const int widest =
      widestLine > 0 ? (static_cast<int>(widestLine) + margin_ + kStep - 1) / kStep * kStep : 0;
  if (widest == widest_) return;
  widest_ = widest;
  emit layoutAboutToBeChanged();
  emit layoutChanged();
}

}  // namespace lumic::editor
