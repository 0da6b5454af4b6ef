// SPDX-License-Identifier: MIT
#include "gui/picture_export.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include <QFile>
#include <QFileInfo>

#include "gui/dialogs.h"
#include "gui/files.h"
#include "gui/glyph_picture.h"

namespace lumic::gui {

namespace {

// Asks for a path and a line height, then turns the lines into an SVG or PNG file. One progress
// spans two passes of the layout, measuring and drawing, and both can be cancelled through the
// same callback. An SVG or a PNG of one page is written straight to the chosen path. A taller PNG
// goes page by page through PageFiles, whose commit() must follow the last write().
std::filesystem::path FileSystemPath(const QString& path) {
#ifdef Q_OS_WIN
  // Windows names are UTF-16; a narrow string would lose characters outside the code page.
  return std::filesystem::path(path.toStdWString());
#else
  // encodeName gives the bytes Qt itself uses for file names, so the rename finds the file that
  // was written.
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The name of page `page` (from 0) of `pages`: "card.png" gives
// "card-001.png", "card-002.png", ... (more digits for more pages).
QString PageName(const QString& path, std::size_t page, std::size_t pages) {
  const QString suffix = QFileInfo(path).suffix();
  // The extra 1 is the dot, so the path must have a suffix: "card.png" is 8 - 3 - 1 = 4
  // characters, "card".
  const QString stem = path.left(path.size() - suffix.size() - 1);
  // Equal widths keep the names sorting in page order: 12 pages use three digits, 1000 use four.
  const int digits = std::max<int>(3, static_cast<int>(QString::number(pages).size()));
  return QStringLiteral("%1-%2.%3")
      .arg(stem)
      .arg(static_cast<qulonglong>(page + 1), digits, 10, QLatin1Char('0'))
      .arg(suffix);
}

FileResult<> Write(const QString& path, const QByteArray& bytes) {
  // The size is passed along because picture bytes may contain zeros.
  return WriteFileSafely(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

// The pages of a tall PNG, each written beside its final name as
// "<name>.part" (safely, as any file) while the next is drawn, and renamed
// into place only once every page is written: a cancelled or failed export
// leaves neither new pages nor damaged old ones. Memory holds one page.
// Parts still held when destroyed are removed.
class PageFiles {
 public:
  ~PageFiles() {
    for (const QString& part : parts_)
      if (!part.isEmpty()) QFile::remove(part);
  }

  FileResult<> write(const QString& path, const QByteArray& bytes) {
    const QString part = path + QStringLiteral(".part");
    if (FileResult<> written = Write(part, bytes); !written.ok()) {
      // A part that failed is not yet in parts_, so the destructor would not remove it.
      QFile::remove(part);
      // The error names the part, which the user never chose; show the page's name instead.
      return FileResult<>::Failed(QString(written.error()).replace(part, path));
    }
    // Both lists grow together: index i is a part and the page it becomes.
    parts_.push_back(part);
    finals_.push_back(path);
    return {};
  }

  // Every part renamed over its page; stops at the first that fails.
  FileResult<> commit() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (parts_[i].isEmpty()) continue;
      std::error_code error;
      // This rename replaces an existing page, where QFile::rename would refuse.
      std::filesystem::rename(FileSystemPath(parts_[i]), FileSystemPath(finals_[i]), error);
      if (error)
        return FileResult<>::Failed(
            FileFailure("write", finals_[i], QString::fromLocal8Bit(error.message())));
      // An empty entry tells the destructor, and a repeated commit(), that this part is already in
      // place.
      parts_[i].clear();
    }
    return {};
  }

 private:
  std::vector<QString> parts_;
  std::vector<QString> finals_;
};

QString TooWide(const QString& path, int width) {
  return QStringLiteral(
             "Cannot export %1: the picture would be %2 pixels wide, and a PNG image may be at "
             "most %3. Choose a smaller height of a line, or an SVG image.")
      .arg(QFileInfo(path).fileName())
      .arg(width)
      .arg(kMaxPngSide);
}

}  // namespace

void ExportPicture(QWidget* parent, Dialogs& dialogs, const QString& errorTitle,
                   const std::vector<std::string>& lines) {
  const QString title = QStringLiteral("Export Image");
  if (!HasInk(lines)) {
    dialogs.showInformation(parent, errorTitle, QStringLiteral("There is nothing to export."));
    return;
  }
  QString filter;
  QString path = dialogs.saveFileName(
      parent,
      {title, QStringLiteral("PNG image (*.png);;SVG image (*.svg)"), QStringLiteral("png"), {}},
      &filter);
  if (path.isEmpty()) return;
  // A name typed without a suffix is of the type chosen in the dialog.
  if (QFileInfo(path).suffix().isEmpty() && !FilterSuffix(filter).isEmpty())
    path += QLatin1Char('.') + FilterSuffix(filter);
  const std::optional<PictureFormat> format = PictureFormatFor(path);
  if (!format) {
    dialogs.showError(
        parent, errorTitle,
        QStringLiteral("Cannot export %1: choose a name ending in .png or .svg.").arg(path));
    return;
  }
  const std::optional<int> lineHeight =
      dialogs.askNumber(parent, title, QStringLiteral("Height of a line in pixels:"),
                        kDefaultPictureLineHeight, kMinPictureLineHeight, kMaxPictureLineHeight);
  if (!lineHeight) return;

  // Lines are measured (for the width) and then drawn: two steps a line.
  const auto count = static_cast<std::int64_t>(lines.size());
  std::unique_ptr<Progress> progress =
      dialogs.startProgress(parent, title, QStringLiteral("Drawing the picture..."), 2 * count);
  bool cancelled = false;
  // Shifts a pass's own count into the shared total. With 5 lines the total is 10, and a `done` of
  // 2 reports 2 while measuring but 7 while drawing. Returning false asks the layout to stop.
  const auto advanceBy = [&progress, &cancelled](std::int64_t offset) {
    return [&progress, &cancelled, offset](std::size_t done) {
      cancelled = !progress->advance(offset + static_cast<std::int64_t>(done));
      return !cancelled;
    };
  };
  const PictureLayout layout(lines, *lineHeight, advanceBy(0));
  // Measuring stops early only on a cancel, so there is no message.
  if (!layout.complete()) return;
  // Only the width can be too much for a PNG: extra lines go to further pages, but a line is not
  // split.
  if (*format == PictureFormat::kPng && layout.width() > kMaxPngSide) {
    progress.reset();
    dialogs.showError(parent, errorTitle, TooWide(path, layout.width()));
    return;
  }
  const PictureProgress advance = advanceBy(count);

  if (*format == PictureFormat::kSvg) {
    const std::optional<QByteArray> svg = layout.svg(advance);
    if (!svg) return;
    if (const FileResult<> written = Write(path, *svg); !written.ok())
      dialogs.showError(parent, errorTitle, written.error());
    return;
  }

  const std::size_t perPage = layout.linesPerPngPage();
  // Rounds up: 25 lines at 10 a page give (25 + 9) / 10 = 3 pages.
  const std::size_t pages = std::max<std::size_t>(1, (lines.size() + perPage - 1) / perPage);
  // Lives outside the loop, so that any return below removes the parts written so far.
  PageFiles files;
  for (std::size_t page = 0; page < pages; ++page) {
    const std::size_t first = page * perPage;
    // The last page takes what is left: with 25 lines, page 2 starts at 20 and holds 5.
    const std::size_t count = std::min(perPage, lines.size() - first);
    QByteArray png;
    {
      // The inner block frees the pixels before writing, leaving just the encoded bytes in memory.
      const std::optional<QImage> image = layout.image(first, count, advance);
      if (!image) {
        // No image means either a cancel or no memory; the flag set by the callback tells them
        // apart.
        if (cancelled) return;
        dialogs.showError(parent, errorTitle,
                          FileFailure("write", path, QStringLiteral("out of memory")));
        return;
      }
      png = EncodePng(*image);
    }
    if (png.isEmpty()) {
      dialogs.showError(parent, errorTitle,
                        FileFailure("write", path, QStringLiteral("the PNG could not be made")));
      return;
    }
    // With several pages the chosen name is only a pattern, and no file of exactly that name is
    // written.
    const FileResult<> written =
        pages == 1 ? Write(path, png) : files.write(PageName(path, page, pages), png);
    if (!written.ok()) {
      dialogs.showError(parent, errorTitle, written.error());
      return;
    }
  }
  // After a single page no parts are held, and this succeeds without doing anything.
  if (const FileResult<> committed = files.commit(); !committed.ok())
    dialogs.showError(parent, errorTitle, committed.error());
}

}  // namespace lumic::gui
