// SPDX-License-Identifier: MIT
#include "gui/file_write.h"

#include <QDir>
#include <QSaveFile>

namespace lumic::gui {

QString WriteFileSafely(const QString& path, std::string_view bytes) {
  const auto failure = [&path](const char* what, const QString& reason) {
    return QStringLiteral("Cannot %1 file %2: %3")
        .arg(QLatin1String(what), QDir::toNativeSeparators(path), reason);
  };
  // Unbuffered, so that a write that fails fails here. Through a write
  // buffer, the last bytes would go out only in commit(), which does not
  // notice when they fail (a full disk) and puts the short file in place.
  QSaveFile file(path);
  // Where no temporary file may be made beside the file (a folder the user
  // may not write in, holding a file they may), the file is written in
  // place, with the same checks on every write.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure("create", file.errorString());
  // A short write is no error of its own: the next one either goes on or
  // fails with the reason.
  while (!bytes.empty()) {
    const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written <= 0) {
      const QString message = failure("write", file.errorString());
      file.cancelWriting();
      return message;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (!file.commit()) return failure("write", file.errorString());
  return {};
}

}  // namespace lumic::gui
