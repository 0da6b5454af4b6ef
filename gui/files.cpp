// SPDX-License-Identifier: MIT
#include "gui/files.h"

#include <type_traits>

#include <QDir>
#include <QFile>

#include "files/files.h"

namespace lumic::gui {

namespace {

// The file system's own notation of a path for the files library: UTF-8 on
// every POSIX system Qt 6 runs on, and on Windows UTF-8 too (the library
// makes the system's wide path of it), with the system's own separators,
// which the messages show.
std::string FileSystemName(const QString& path) {
#ifdef _WIN32
  return QDir::toNativeSeparators(path).toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

template <typename T>
FileResult<T> FromFiles(files::FileResult<T>&& result) {
  if (!result.ok()) return FileResult<T>::Failed(QString::fromUtf8(result.error()));
  if constexpr (std::is_void_v<T>)
    return {};
  else
    return std::move(result.value());
}

}  // namespace

QString FileFailure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("Cannot %1 file %2: %3")
      .arg(QLatin1String(what), QDir::toNativeSeparators(path), reason);
}

FileResult<std::string> ReadFileBytes(const QString& path) {
  return FromFiles(files::ReadFileBytes(FileSystemName(path)));
}

FileResult<std::vector<std::string>> ReadTextLines(const QString& path, text::NulByte nul) {
  return FromFiles(files::ReadTextLines(FileSystemName(path), nul));
}

FileResult<> WriteFileSafely(const QString& path, std::string_view bytes) {
  return FromFiles(files::WriteFileSafely(FileSystemName(path), bytes));
}

}  // namespace lumic::gui
