// SPDX-License-Identifier: MIT
// EditorSession: the file commands and Exit, with their questions and
// messages.
//
// Documents are text files of glyph text, byte for byte: a file line is a
// document line, and a NUL byte is a byte of its line like any other (the
// document is saved over the file it was read from, and ending the text at
// the NUL would cut off everything after it on disk). Saving puts CR LF
// after every line, the last one too.

#include <filesystem>
#include <system_error>
#include <utility>

#include "editor/session/editor_session.h"
#include "files/files.h"
#include "session/dialogs.h"
#include "text/byte_order_mark.h"
#include "text/textfile.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::editor::session {

namespace {

lumic::session::FileDialogOptions TextFileOptions(std::string title, std::string presetName) {
  return {std::move(title), "Text files (*.txt)", "txt", std::move(presetName)};
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(
      std::filesystem::path(std::u8string(path.begin(), path.end())), error);
}

}  // namespace

std::string EditorSession::ClosingMessage() {
  return "Lumic Text Editor by the Lumic developers\n"
         "Questions and fixes: the Lumic project's issue tracker\n"
         "Have a nice OS!";
}

void EditorSession::start(const std::string& path) {
  Lines lines;
  fileName_.clear();
  if (!path.empty() && IsFile(path)) {
    if (std::optional<Lines> read = readDocument(path)) {
      fileName_ = path;
      lines = std::move(*read);
    }
  }
  resetLines(std::move(lines));
  setCurrent(0);
  loadCurrentLine();
  setModified(false);
  forgetHistory();
}

void EditorSession::newDocument() {
  if (!askToSave()) return;
  resetLines({});
  setCurrent(0);
  search_.restart();
  fileName_.clear();
  // The line editor shows the new empty line: text left in it would be
  // stored into the new document by the next key released. The modified
  // flag stays as it was.
  loadCurrentLine();
  forgetHistory();
}

void EditorSession::openDocument() {
  if (!askToSave()) return;
  const std::optional<std::string> path = dialogs_.openFileName(TextFileOptions("Open", {}));
  if (!path) return;
  std::optional<Lines> lines = readDocument(*path);
  // On failure the document and its file name stay: a later Save must not
  // write this document over the file that could not be read.
  if (!lines) return;
  fileName_ = *path;
  setModified(false);
  replaceDocument(std::move(*lines));
}

std::optional<Lines> EditorSession::readDocument(const std::string& path) {
  files::FileResult<Lines> read = files::ReadTextLines(path, text::NulByte::KeptInLine);
  if (!read.ok()) {
    showError(read.error());
    return std::nullopt;
  }
  return std::move(read.value());
}

void EditorSession::replaceDocument(Lines lines) {
  resetLines(std::move(lines));
  search_.restart();
  setCurrent(0);
  loadCurrentLine();
  forgetHistory();
}

bool EditorSession::saveDocument() {
  if (fileName_.empty()) return saveDocumentAs();
  if (!writeTo(fileName_)) return false;
  history_.markSaved();
  setModified(false);
  return true;
}

bool EditorSession::saveDocumentAs() {
  const std::optional<lumic::session::SaveChoice> choice =
      dialogs_.saveFileName(TextFileOptions("Save As", fileName_));
  if (!choice) return false;
  fileName_ = choice->path;
  if (!writeTo(fileName_)) {
    changed();  // the new name
    return false;
  }
  history_.markSaved();
  setModified(false);
  return true;
}

bool EditorSession::writeTo(const std::string& path) {
  const files::FileResult<> written = files::WriteFileSafely(path, text::JoinLinesCrLf(lines_));
  if (!written.ok()) showError(written.error());
  return written.ok();
}

void EditorSession::showError(const std::string& message) { dialogs_.showError(kTitle, message); }

bool EditorSession::askToSave() {
  if (!modified_) return true;
  switch (dialogs_.askYesNoCancel(kTitle, "Text was modified. Do you want to save it?")) {
    case lumic::session::Answer::Yes:
      // Going on after a save that did not happen (cancelled or failed)
      // would lose the changes: the caller stops as on Cancel.
      return saveDocument();
    case lumic::session::Answer::No: return true;
    case lumic::session::Answer::Cancel: break;
  }
  return false;
}

bool EditorSession::exit() {
  if (!askToSave()) return false;
  // The closing message comes once the window is gone from the screen.
  if (view_) view_->closing();
  dialogs_.showMessage(kTitle, ClosingMessage());
  return true;
}

// --- Unicode Tengwar --------------------------------------------------------------
// For programs without a font of our layout: the same text as Unicode
// Tengwar. Export changes neither the document, nor its name, nor its flag.

void EditorSession::exportUnicode() {
  const std::optional<lumic::session::SaveChoice> choice =
      dialogs_.saveFileName(TextFileOptions("Export Unicode", {}));
  if (!choice) return;
  Lines unicodeLines;
  unicodeLines.reserve(lines_.size());
  for (const std::string& line : lines_) unicodeLines.push_back(unicode::GlyphTextToUnicode(line));
  if (const files::FileResult<> written =
          files::WriteFileSafely(choice->path, text::JoinLinesCrLf(unicodeLines));
      !written.ok())
    showError(written.error());
}

void EditorSession::importUnicode() {
  if (!askToSave()) return;
  const std::optional<std::string> path =
      dialogs_.openFileName({"Import Unicode", "Text files (*.txt);;All files (*)", {}, {}});
  if (!path) return;
  std::optional<Lines> read = readDocument(*path);
  if (!read) return;
  Lines& lines = *read;
  if (!lines.empty()) lines.front().erase(0, text::ByteOrderMarkLength(lines.front()));
  std::size_t dropped = 0;
  for (std::string& line : lines) {
    unicode::GlyphReading glyphs = unicode::ReadUnicodeTengwar(line);
    dropped += glyphs.dropped;
    line = std::move(glyphs.glyphs);
  }
  // A new document: untitled, so that Save asks for a name and never writes
  // glyph text over the Unicode file; modified, so that it is not lost
  // unasked.
  fileName_.clear();
  setModified(true);
  replaceDocument(std::move(lines));
  if (dropped > 0)
    dialogs_.showInformation(kTitle, dropped == 1 ? std::string("1 character without a glyph was "
                                                                "left out.")
                                                  : std::to_string(dropped) +
                                                        " characters without a glyph were left "
                                                        "out.");
}

}  // namespace lumic::editor::session
