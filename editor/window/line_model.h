// SPDX-License-Identifier: MIT
#pragma once
// The line list's model: the document's glyph text lines, which the
// session holds (EditorSession::lines()), shown one row per line. The
// session tells the model of every change before and after it is made (the
// window passes its EditorView calls on), as Qt's views want to hear.
//
// The model holds no widgets and caches nothing per row: a row's display
// text is decoded from its bytes when the view asks for it, so a document of
// a million lines costs little more than its bytes.
//
// Every row asks for the width of the widest line, so that the view can
// scroll sideways to the end of any line. That width comes from the
// advances of the font's 256 characters, summed per line (no layout of the
// text), and is kept up to date as lines change.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractListModel>

class QFont;

namespace lumic::editor {

class LineModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  // Shows `lines`, which must outlive the model.
  explicit LineModel(const std::vector<std::string>& lines, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  const std::vector<std::string>& lines() const { return lines_; }
  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int row) const { return lines_.at(static_cast<std::size_t>(row)); }

  // The lines' changes, each announced before and after it is made.
  void beginReset();
  void endReset();
  void beginInsert(int row, int count);
  void endInsert();
  void beginRemove(int row);
  void endRemove();
  // Line `row` changed; it held `before`. The row repaints.
  void lineChanged(int row, std::string_view before);

  // The font the view shows the lines in, for their widths.
  void setFont(const QFont& font);
  // The width in pixels of the widest line as shown, margins included,
  // rounded up to a step.
  int widestLine() const { return widest_; }

  // The height of every row, in pixels.
  static constexpr int kRowHeight = 31;
  // A row shows the start of its line, up to this many bytes: more than any
  // screen is wide, and a line of millions of bytes is not laid out again at
  // every repaint.
  static constexpr std::size_t kShownBytes = 1 << 16;

 private:
  double widthOf(std::string_view bytes) const;
  // After lines got wider (`wider`: the widest of them) or the line of
  // width `narrowed` got narrower or went.
  void linesWidened(double wider);
  void lineNarrowed(double narrowed);
  void measureAll();
  void setWidest(double widestLine);

  const std::vector<std::string>& lines_;
  // The rows being inserted, and the width of the line being removed.
  int insertedFirst_ = 0;
  int insertedCount_ = 0;
  double removedWidth_ = 0;
  std::array<double, 256> advances_{};
  int margin_ = 0;
  double widestLine_ = 0;  // without the margin
  int widest_ = 0;
};

}  // namespace lumic::editor
