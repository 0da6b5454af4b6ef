// SPDX-License-Identifier: MIT
#pragma once
// Small Qt helpers of the window tests that check what a save wrote or left
// behind.

#include <cstring>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

namespace lumic::testsupport {

// Every file under `folder`, hidden ones too, as sorted paths.
inline QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}

// The bytes of the file at `path`, or "<unreadable>".
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The system's message for an errno value.
inline QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace lumic::testsupport
