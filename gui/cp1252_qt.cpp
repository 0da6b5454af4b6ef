#include "gui/cp1252_qt.h"

#include <QStringView>

#include "text/cp1252.h"

namespace lumic::gui {

namespace {

// Calls onChar(char32_t) for each character of `text`; a surrogate pair is
// one character, a lone surrogate stands for itself (and has no byte).
template <typename OnChar>
void ForEachCodePoint(QStringView text, OnChar&& onChar) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = text[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
      onChar(static_cast<char32_t>(QChar::surrogateToUcs4(u, text[i + 1].unicode())));
      ++i;
    } else {
      onChar(static_cast<char32_t>(u));
    }
  }
}

}  // namespace

QString FromWin1252(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) *dst++ = QChar(text::Win1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string ToWin1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  ForEachCodePoint(text, [&out](char32_t ch) {
    if (const auto byte = text::UnicodeToWin1252(ch)) out.push_back(static_cast<char>(*byte));
  });
  return out;
}

bool FitsWin1252(const QString& text) {
  bool fits = true;
  ForEachCodePoint(text, [&fits](char32_t ch) { fits = fits && text::UnicodeToWin1252(ch).has_value(); });
  return fits;
}

}  // namespace lumic::gui
