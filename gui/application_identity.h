// SPDX-License-Identifier: MIT
#pragma once
// What ties a running window to its installed files: the version of the
// build, the desktop entry (so a desktop groups the window under its menu
// entry) and the icon drawn for the program, embedded in it.

#include <QIcon>
#include <QString>

namespace lumic::gui {

// Desktop entry, icon and AppStream names of the two programs.
inline constexpr const char* kLumEditId = "io.github.lumic.LumEdit";
inline constexpr const char* kLumTransId = "io.github.lumic.LumTrans";

// The embedded icon of `appId`, in every rendered size; a null icon for an
// unknown id.
QIcon ApplicationIcon(const QString& appId);

// Gives the application the build's version, `appId` as its desktop file
// name and that program's icon as every window's icon. Call it right after
// creating the QApplication.
void SetApplicationIdentity(const QString& appId);

}  // namespace lumic::gui
