// SPDX-License-Identifier: MIT
#include "gui/files.h"

#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <new>

#include <QFileInfo>
#include <QSaveFile>
#else
#include <type_traits>

#include "files/files.h"
#endif

namespace lumic::gui {

namespace {

#ifndef _WIN32
// The file system's own notation of a path (UTF-8 on every POSIX system
// Qt 6 runs on), and the messages, which name it, back.
std::string FileSystemName(const QString& path) { return QFile::encodeName(path).toStdString(); }

template <typename T>
FileResult<T> FromFiles(files::FileResult<T>&& result) {
  if (!result.ok()) return FileResult<T>::Failed(QString::fromUtf8(result.error()));
  if constexpr (std::is_void_v<T>)
    return {};
  else
    return std::move(result.value());
}
#endif

}  // namespace

QString FileFailure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("Cannot %1 file %2: %3")
      .arg(QLatin1String(what), QDir::toNativeSeparators(path), reason);
}

#ifndef _WIN32

FileResult<std::string> ReadFileBytes(const QString& path) {
  return FromFiles(files::ReadFileBytes(FileSystemName(path)));
}

FileResult<std::vector<std::string>> ReadTextLines(const QString& path, text::NulByte nul) {
  return FromFiles(files::ReadTextLines(FileSystemName(path), nul));
}

FileResult<> WriteFileSafely(const QString& path, std::string_view bytes) {
  return FromFiles(files::WriteFileSafely(FileSystemName(path), bytes));
}

#else
// Until the files library has its Win32 side, the windows on Windows read
// and write through Qt, with the same messages and the same promise.

namespace {

FileResult<> OpenForReading(QFile& file) {
  const QString path = file.fileName();
  if (QFileInfo(path).isDir())
    return FileResult<>::Failed(FileFailure("open", path, QStringLiteral("it is a folder")));
  if (!file.open(QIODevice::ReadOnly))
    return FileResult<>::Failed(FileFailure("open", path, file.errorString()));
  return {};
}

}  // namespace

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
    return Result::Failed(
        FileFailure("read", path, QStringLiteral("there is not enough memory for it")));
  }
}

FileResult<std::vector<std::string>> ReadTextLines(const QString& path, text::NulByte nul) {
  using Result = FileResult<std::vector<std::string>>;
  FileResult<std::string> content = ReadFileBytes(path);
  if (!content.ok()) return Result::Failed(content.error());
  std::vector<std::string> lines;
  text::ForEachTextLine(
      content.value(), [&](std::string_view line) { lines.emplace_back(line); }, nul);
  return lines;
}

FileResult<> WriteFileSafely(const QString& path, std::string_view bytes) {
  // Unbuffered, so that a write that fails fails here.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return FileResult<>::Failed(FileFailure("create", path, file.errorString()));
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

#endif

}  // namespace lumic::gui
