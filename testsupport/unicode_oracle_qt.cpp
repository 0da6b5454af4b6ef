// SPDX-License-Identifier: MIT
#include "testsupport/unicode_oracle.h"

#include <QChar>
#include <QList>
#include <QString>

namespace lumic::testsupport {

// Answers from Qt's own case mapping and UTF-8 decoder.
char32_t UpperCaseOf(char32_t character) { return QChar::toUpper(character); }

std::u32string CodePointsOfUtf8(const std::string& utf8) {
  // The explicit size keeps text that follows a NUL byte.
  const QList<uint> ucs4 =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
  return {ucs4.begin(), ucs4.end()};
}

}  // namespace lumic::testsupport
