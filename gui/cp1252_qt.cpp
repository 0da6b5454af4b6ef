// SPDX-License-Identifier: MIT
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

// Windows-1252 is Latin-1 except in 0x80..0x9F: outside that range a byte
// and its character have the same number, which spares the table look-up
// for nearly every character of a long pane.
constexpr bool SameAsLatin1(char32_t code) { return code < 0x80 || (code >= 0xA0 && code <= 0xFF); }

}  // namespace

QString FromWin1252(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    *dst++ = SameAsLatin1(byte) ? QChar(byte) : QChar(text::Win1252ToUnicode(byte));
  }
  return out;
}

std::string ToWin1252(const QString& text) {
  // One byte at most per UTF-16 unit; the string is cut to what was written.
  std::string out(static_cast<std::size_t>(text.size()), '\0');
  char* at = out.data();
  ForEachCodePoint(text, [&at](char32_t ch) {
    if (SameAsLatin1(ch)) {
      *at++ = static_cast<char>(ch);
    } else if (const auto byte = text::UnicodeToWin1252(ch)) {
      *at++ = static_cast<char>(*byte);
    }
  });
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

bool FitsWin1252(const QString& text) {
  bool fits = true;
  ForEachCodePoint(text,
                   [&fits](char32_t ch) { fits = fits && text::UnicodeToWin1252(ch).has_value(); });
  return fits;
}

}  // namespace lumic::gui
