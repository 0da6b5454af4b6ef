// SPDX-License-Identifier: MIT
#pragma once
// Export Image..., the same in both windows: glyph text lines to a PNG or an
// SVG picture (gui/glyph_picture.h), with the file and the height of a line
// chosen by the user.

#include <string>
#include <vector>

#include <QString>

class QWidget;

namespace lumic::gui {

class Dialogs;

// Asks for the picture's file (its suffix, .png or .svg, chooses the format)
// and the height of a line, then writes the picture of `lines` safely (a
// failed write leaves the old file). Errors are shown in a box captioned
// `errorTitle`. Touches nothing of the window's document.
void ExportPicture(QWidget* parent, Dialogs& dialogs, const QString& errorTitle,
                   const std::vector<std::string>& lines);

}  // namespace lumic::gui
