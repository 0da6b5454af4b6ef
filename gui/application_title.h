#pragma once
// The application title: what message boxes and the desktop call the
// program.

#include <QString>

namespace lumic::gui {

// Sets the application's name to `title`. Only the name: a display name
// would be appended by the desktop to the caption of every window that does
// not already end with it ("Строка поиска — Lumic Text Editor"), and the
// dialogs' captions are exactly the texts they are given.
void SetApplicationTitle(const QString& title);

}  // namespace lumic::gui
