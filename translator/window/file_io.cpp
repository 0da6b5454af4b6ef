#include "translator/window/file_io.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
  if (file.error() != QFileDevice::NoError) {
    error = Failure(path, file.errorString());
    return std::nullopt;
  }
  return content.toStdString();
}

QString WriteFileBytes(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Failure(path, file.errorString());
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) {
    const QString message = Failure(path, file.errorString());
    file.cancelWriting();
    return message;
  }
  if (!file.commit()) return Failure(path, file.errorString());
  return {};
}

}  // namespace lumic::translator
