// SPDX-License-Identifier: MIT
#include "gui/picture_export.h"

#include "gui/dialogs.h"
#include "gui/files.h"
#include "gui/glyph_picture.h"

namespace lumic::gui {

void ExportPicture(QWidget* parent, Dialogs& dialogs, const QString& errorTitle,
                   const std::vector<std::string>& lines) {
  const QString title = QStringLiteral("Export Image");
  const QString path = dialogs.saveFileName(
      parent,
      {title, QStringLiteral("PNG image (*.png);;SVG image (*.svg)"), QStringLiteral("png"), {}});
  if (path.isEmpty()) return;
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
  const QByteArray picture = GlyphPicture(lines, *format, *lineHeight);
  if (const FileResult<> written =
          WriteFileSafely(path, {picture.constData(), static_cast<std::size_t>(picture.size())});
      !written.ok())
    dialogs.showError(parent, errorTitle, written.error());
}

}  // namespace lumic::gui
