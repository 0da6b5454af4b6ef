// lumedit: the line editor. Usage: lumedit [FILE]

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "editor/window/tform1.h"
#include "gui/dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(lumic::editor::TForm1::kTitle));
  QApplication::setApplicationDisplayName(QString::fromLatin1(lumic::editor::TForm1::kTitle));
  // Tool-bar images from the desktop's theme; Adwaita where the theme has none.
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

  const QStringList args = QApplication::arguments();
  lumic::gui::QtDialogs dialogs;
  lumic::editor::TForm1 window(dialogs, args.size() > 1 ? args.at(1) : QString());
  window.show();
  return QApplication::exec();
}
