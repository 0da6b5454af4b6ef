/*
 * Hands the program's title to Qt as its application name.
 */
#include "gui/application_title.h"

#include <QGuiApplication>

namespace lumic::gui {

void SetApplicationTitle(const QString& title) { QGuiApplication::setApplicationName(title); }

}  // namespace lumic::gui
