// SPDX-License-Identifier: MIT
#pragma once
// Reading and writing documents: text files of glyph text, byte for byte.
// A file line is a document line; a NUL byte is a byte of its line like any
// other, so that saving gives back every byte that was read. Writing puts CR
// LF after every line, the last one too.

#include <string>
#include <vector>

#include <QString>

#include "gui/files.h"

namespace lumic::editor {

using Lines = std::vector<std::string>;

// The file's lines, read block by block: no copy of the whole file is held
// beside them.
gui::FileResult<Lines> ReadDocument(const QString& path);

// Writes the lines through gui::WriteFileSafely: a write that fails leaves
// the old file as it was.
gui::FileResult<> WriteDocument(const QString& path, const Lines& lines);

}  // namespace lumic::editor
