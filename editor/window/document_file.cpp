// SPDX-License-Identifier: MIT
#include "editor/window/document_file.h"

#include "text/textfile.h"

namespace lumic::editor {

gui::FileResult<Lines> ReadDocument(const QString& path) {
  // A NUL byte is kept as a byte of its line: the document is saved over
  // the file it was read from, and ending the text at the NUL would cut off
  // everything after it on disk.
  return gui::ReadTextLines(path, text::NulByte::KeptInLine);
}

gui::FileResult<> WriteDocument(const QString& path, const Lines& lines) {
  return gui::WriteFileSafely(path, text::JoinLinesCrLf(lines));
}

}  // namespace lumic::editor
