// SPDX-License-Identifier: MIT
#include "editor/window/line_model.h"

#include <QSize>

#include "gui/cp1252_qt.h"

namespace lumic::editor {

namespace {

// The Tengwar font has no glyph for a control byte (NUL, tab, ESC, DEL, ...),
// which would show as nothing or as a gap: the row shows the byte's control
// picture instead (NUL as U+2400), while the line keeps the byte itself.
QString ShownText(std::string_view bytes) {
  QString shown = gui::FromWin1252(bytes);
  for (QChar& c : shown) {
    const char16_t code = c.unicode();
    if (code < 0x20)
      c = QChar(static_cast<char16_t>(0x2400 + code));
    else if (code == 0x7F)
      c = QChar(u'\u2421');
  }
  return shown;
}

}  // namespace

LineModel::LineModel(QObject* parent) : QAbstractListModel(parent) {}

int LineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ShownText(std::string_view(line(index.row())).substr(0, kShownBytes));
    case Qt::SizeHintRole:
      // The width follows the view; only the height is fixed.
      return QSize(0, kRowHeight);
    default: return {};
  }
}

void LineModel::setLine(int row, std::string bytes) {
  if (row < 0 || row >= count()) return;
  auto& slot = lines_[static_cast<std::size_t>(row)];
  if (slot == bytes) return;
  slot = std::move(bytes);
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void LineModel::insertLine(int row, std::string bytes) {
  if (row < 0 || row > count()) return;
  beginInsertRows({}, row, row);
  lines_.insert(lines_.begin() + row, std::move(bytes));
  endInsertRows();
}

void LineModel::removeLine(int row) {
  if (row < 0 || row >= count()) return;
  beginRemoveRows({}, row, row);
  lines_.erase(lines_.begin() + row);
  endRemoveRows();
}

void LineModel::setLines(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

}  // namespace lumic::editor
