// SPDX-License-Identifier: MIT
#include "gui/application_identity.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include "lumic_version.h"

namespace lumic::gui {

// Walks whatever size folders the resource has, so a further size needs no change here.
QIcon ApplicationIcon(const QString& appId) {
  // The resource holds the hicolor tree: icons/hicolor/<N>x<N>/apps/<id>.png.
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons/hicolor"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (sizes.hasNext()) {
    const QString png = sizes.next() + QStringLiteral("/apps/") + appId + QStringLiteral(".png");
    // A size folder without this program's picture is skipped; if none has it, `icon` stays null.
    if (QFile::exists(png)) icon.addFile(png);
  }
  return icon;
}

// All three setters are static and act on the whole application, not on one window.
void SetApplicationIdentity(const QString& appId) {
  QGuiApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(appId);
  QGuiApplication::setWindowIcon(ApplicationIcon(appId));
}

}  // namespace lumic::gui
