#include "gui/cp1252_qt.h"

#include <QList>

#include "text/cp1252.h"

namespace lumic::gui {

QString FromWin1252(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) *dst++ = QChar(text::Win1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string ToWin1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const uint ch : text.toUcs4())
    if (const auto byte = text::UnicodeToWin1252(static_cast<char32_t>(ch))) out.push_back(static_cast<char>(*byte));
  return out;
}

bool FitsWin1252(const QString& text) {
  for (const uint ch : text.toUcs4())
    if (!text::UnicodeToWin1252(static_cast<char32_t>(ch))) return false;
  return true;
}

}  // namespace lumic::gui
