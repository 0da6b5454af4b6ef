#pragma once
// Whole-file reads for the window's commands (writes go through
// gui/file_write.h). Failures come back as the platform's message, prefixed
// with the file's name, for the window to show.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace lumic::translator {

// The file's bytes, or nothing with `error` set.
std::optional<std::string> ReadFileBytes(const QString& path, QString& error);

}  // namespace lumic::translator
