// SPDX-License-Identifier: MIT
#include "gui/tengwar_font.h"

#include <QFile>
#include <QFontDatabase>

namespace lumic::gui {

namespace {

// Registers the embedded font once; returns the family to use.
QString TengwarFamily() {
  // A function static: the lookup and registration run on the first call only, which needs the
  // QGuiApplication to exist already.
  static const QString family = [] {
    if (QFontDatabase::hasFamily(QString::fromLatin1(kInstalledTengwarFamily)))
      return QString::fromLatin1(kInstalledTengwarFamily);
    const QString resource = QStringLiteral(":/fonts/LumicTengwar.ttf");
    if (QFile::exists(resource)) {
      const int id = QFontDatabase::addApplicationFont(resource);
      // A font that fails to load has id -1 and no families; the installed name is then returned,
      // and Qt substitutes another font.
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) return families.front();
    }
    return QString::fromLatin1(kInstalledTengwarFamily);
  }();
  return family;
}

}  // namespace

QFont TengwarFont(int pixelSize) {
  QFont font(TengwarFamily());
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace lumic::gui
