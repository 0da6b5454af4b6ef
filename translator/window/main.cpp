// SPDX-License-Identifier: MIT
// LumTrans: Latin text in, Tengwar glyph text out.
#include <QApplication>

#include "gui/application_identity.h"
#include "gui/application_title.h"
#include "gui/dialogs.h"
#include "translator/window/translator_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The options are remembered under this name and the application's.
  QApplication::setOrganizationName(QStringLiteral("Lumic"));
  lumic::gui::SetApplicationTitle(
      QString::fromLatin1(lumic::translator::TranslatorWindow::kApplicationTitle));
  lumic::gui::SetApplicationIdentity(QString::fromLatin1(lumic::gui::kLumTransId));

  lumic::gui::QtDialogs dialogs;
  lumic::translator::TranslatorWindow window(dialogs);
  window.show();
  return QApplication::exec();
}
