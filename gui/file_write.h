// SPDX-License-Identifier: MIT
#pragma once
// Every file the windows save goes through here, so that a save that fails
// never costs the user the file that was there.

#include <string_view>

#include <QString>

namespace lumic::gui {

// Replaces the file's content with `bytes` through QSaveFile: the new content
// goes to a temporary file beside it that is renamed over the old one only
// once every byte reached the disk, so a failed write leaves the old file as
// it was. Where the folder allows no temporary file but the file may be
// written, the file is written in place, with the same checks. Returns an
// empty string on success, otherwise the message to show: what failed, the
// file and the platform's reason.
QString WriteFileSafely(const QString& path, std::string_view bytes);

}  // namespace lumic::gui
