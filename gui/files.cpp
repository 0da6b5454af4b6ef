// SPDX-License-Identifier: MIT
#include "gui/files.h"

#include <new>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumic::gui {

QString FileFailure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("Cannot %1 file %2: %3")
      .arg(QLatin1String(what), QDir::toNativeSeparators(path), reason);
}

FileResult<> OpenForReading(QFile& file, QIODevice::OpenMode mode) {
  const QString path = file.fileName();
  if (QFileInfo(path).isDir())
    return FileResult<>::Failed(FileFailure("open", path, QStringLiteral("it is a folder")));
  if (!file.open(QIODevice::ReadOnly | mode))
    return FileResult<>::Failed(FileFailure("open", path, file.errorString()));
  return {};
}

QString NoMemoryToRead(const QString& path) {
  return FileFailure("read", path, QStringLiteral("there is not enough memory for it"));
}

FileResult<std::string> ReadFileBytes(const QString& path) {
  using Result = FileResult<std::string>;
  QFile file(path);
  if (const FileResult<> opened = OpenForReading(file); !opened.ok())
    return Result::Failed(opened.error());
  try {
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
      return Result::Failed(FileFailure("read", path, file.errorString()));
    return content.toStdString();
  } catch (const std::bad_alloc&) {
    return Result::Failed(NoMemoryToRead(path));
  }
}

FileResult<> WriteFileSafely(const QString& path, std::string_view bytes) {
  // Unbuffered, so that a write that fails fails here. Through a write
  // buffer, the last bytes would go out only in commit(), which does not
  // notice when they fail (a full disk) and puts the short file in place.
  QSaveFile file(path);
  // Where no temporary file may be made beside the file (a folder the user
  // may not write in, holding a file they may), the file is written in
  // place, with the same checks on every write.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return FileResult<>::Failed(FileFailure("create", path, file.errorString()));
  // A short write is no error of its own: the next one either goes on or
  // fails with the reason.
  while (!bytes.empty()) {
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written <= 0) {
      QString message = FileFailure("write", path, file.errorString());
      file.cancelWriting();
      return FileResult<>::Failed(std::move(message));
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (!file.commit()) return FileResult<>::Failed(FileFailure("write", path, file.errorString()));
  return {};
}

}  // namespace lumic::gui
