// SPDX-License-Identifier: MIT
#include "translator/window/latin_file.h"

#include "gui/cp1252_qt.h"
#include "text/line_ends.h"
#include "text/textfile.h"

namespace lumic::translator {

LatinText DecodeLatinFile(std::string_view content) {
  if (const auto nul = content.find('\0'); nul != std::string_view::npos)
    content = content.substr(0, nul);
  LatinText latin;
  latin.encoding = text::DetectLatinEncoding(content);
  bool first = true;
  bool lastEmpty = false;
  bool lastEndsInBreak = false;
  text::ForEachTextLine(content, [&](std::string_view line) {
    if (!first) latin.text.append(QLatin1Char('\n'));
    first = false;
    const QString decoded =
        latin.encoding == text::LatinEncoding::Utf8
            ? QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))
            : gui::FromWin1252(line);
    lastEmpty = decoded.isEmpty();
    // The pane ends lines at a line or paragraph separator or a NEL too: a
    // line that ends in one and then at a line end is followed by an empty
    // line.
    lastEndsInBreak = !decoded.isEmpty() && text::IsUnicodeLineEnd(decoded.back().unicode());
    latin.text.append(decoded);
  });
  if (lastEndsInBreak && (content.back() == '\r' || content.back() == '\n')) lastEmpty = true;
  // A pane's final line break starts no line, so an empty last line needs
  // one more break after it to stay a line of the pane.
  if (lastEmpty) latin.text.append(QLatin1Char('\n'));
  return latin;
}

text::LatinEncoding SaveEncoding(const QString& text, text::LatinEncoding cameIn) {
  if (cameIn == text::LatinEncoding::Windows1252 && gui::FitsWin1252(text))
    return text::LatinEncoding::Windows1252;
  return text::LatinEncoding::Utf8;
}

std::string EncodeLatinFile(const QString& text, text::LatinEncoding cameIn) {
  QString withCrLf = text;
  withCrLf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  if (SaveEncoding(text, cameIn) == text::LatinEncoding::Windows1252)
    return gui::ToWin1252(withCrLf);
  return withCrLf.toUtf8().toStdString();
}

}  // namespace lumic::translator
