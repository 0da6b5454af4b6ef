// SPDX-License-Identifier: MIT
// lumedit: the line editor. Usage: lumedit [FILE]

#include <QApplication>
#include <QStringList>

#include "editor/window/editor_window.h"
#include "gui/application_identity.h"
#include "gui/application_title.h"
#include "gui/dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The options are remembered under this name and the application's.
  QApplication::setOrganizationName(QStringLiteral("Lumic"));
  lumic::gui::SetApplicationTitle(QString::fromLatin1(lumic::editor::EditorWindow::kTitle));
  lumic::gui::SetApplicationIdentity(QString::fromLatin1(lumic::gui::kLumEditId));

  const QStringList args = QApplication::arguments();
  lumic::gui::QtDialogs dialogs;
  lumic::editor::EditorWindow window(dialogs, args.size() > 1 ? args.at(1) : QString());
  window.show();
  return QApplication::exec();
}
