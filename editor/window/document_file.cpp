#include "editor/window/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "text/textfile.h"

namespace lumic::editor {

ReadResult ReadDocument(const QString& path) {
  ReadResult result;
  QFile file(path);
  if (QFileInfo(path).isDir()) {
    result.error = QStringLiteral("Cannot open file %1: it is a folder.").arg(path);
    return result;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString());
    return result;
  }
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.error = QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString());
    return result;
  }
  const std::string_view bytes(content.constData(), static_cast<std::size_t>(content.size()));
  std::size_t count = 0;
  text::ForEachTextLine(bytes, [&](std::string_view) { ++count; });
  result.lines.reserve(count);
  text::ForEachTextLine(bytes, [&](std::string_view line) { result.lines.emplace_back(line); });
  result.ok = true;
  return result;
}

QString WriteDocument(const QString& path, const std::vector<std::string>& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString());
  }
  const std::string content = text::JoinLinesCrLf(lines);
  if (file.write(content.data(), static_cast<qint64>(content.size())) !=
      static_cast<qint64>(content.size())) {
    const QString error = file.errorString();
    file.cancelWriting();
    return QStringLiteral("Cannot write file %1: %2").arg(path, error);
  }
  if (!file.commit()) {
    return QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString());
  }
  return {};
}

}  // namespace lumic::editor
