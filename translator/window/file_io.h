#pragma once
// Whole-file reads and writes for the window's commands. Failures come back
// as the platform's message, prefixed with the file's name, for the window
// to show.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace lumic::translator {

// The file's bytes, or nothing with `error` set.
std::optional<std::string> ReadFileBytes(const QString& path, QString& error);

// Replaces the file's content with `bytes` through QSaveFile: the new content
// goes to a temporary file beside it that is renamed over the old one only
// once it is complete, so a failed write leaves the old file as it was.
// Where the folder allows no temporary file but the file may be written, it
// is written in place. Returns an empty string on success, otherwise the error message.
QString WriteFileBytes(const QString& path, std::string_view bytes);

}  // namespace lumic::translator
