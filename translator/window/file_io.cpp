/*
 * Reads a file in one go as raw bytes, with no text-mode conversion of line ends.
 */
#include "translator/window/file_io.h"

#include <QDir>
#include <QFile>

namespace lumic::translator {

namespace {

QString Failure(const QString& path, const QString& platformMessage) {
  return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), platformMessage);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = Failure(path, file.errorString());
    return std::nullopt;
  }
  const QByteArray content = file.readAll();
  // readAll has no error result, so without this check a broken read would pass for a shorter
  // file.
  if (file.error() != QFileDevice::NoError) {
    error = Failure(path, file.errorString());
    return std::nullopt;
  }
  // An empty file gives an empty string, not nullopt.
  return content.toStdString();
}

}  // namespace lumic::translator
