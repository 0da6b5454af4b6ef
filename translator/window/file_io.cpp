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
  // Unbuffered, so that a write that fails fails here. Through a write
  // buffer, the last bytes would go out only in commit(), which does not
  // notice when they fail (a full disk) and puts the short file in place.
  QSaveFile file(path);
  // Where no temporary file may be made beside the file (a folder the user
  // may not write in, holding a file they may), the file is written in
  // place, with the same checks on every write.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Failure(path, file.errorString());
  // A short write is no error of its own: the next one either goes on or
  // fails with the reason.
  while (!bytes.empty()) {
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written <= 0) {
      const QString message = Failure(path, file.errorString());
      file.cancelWriting();
      return message;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (!file.commit()) return Failure(path, file.errorString());
  return {};
}

}  // namespace lumic::translator
