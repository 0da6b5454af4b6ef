#pragma once
// Reading and writing documents: text files of glyph text, byte for byte.
// A file line is a document line; writing puts CR LF after every line, the
// last one too.

#include <string>
#include <vector>

#include <QString>

namespace lumic::editor {

struct ReadResult {
  bool ok = false;
  std::vector<std::string> lines;  // when ok
  QString error;                   // the platform's message when not ok
};

ReadResult ReadDocument(const QString& path);

// Writes the lines through gui::WriteFileSafely: a write that fails leaves
// the old file as it was. Returns the message to show on failure, an empty
// string on success.
QString WriteDocument(const QString& path, const std::vector<std::string>& lines);

}  // namespace lumic::editor
