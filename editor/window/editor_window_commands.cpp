// SPDX-License-Identifier: MIT
// EditorWindow: the menu and tool-bar commands and closing.

#include <cstdint>
#include <memory>

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QSettings>

#include "editor/translum/translum.h"
#include "editor/window/document_file.h"
#include "editor/window/editor_window.h"
#include "editor/window/line_model.h"
#include "editor/window/line_search.h"
#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/picture_export.h"
#include "text/byte_order_mark.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::editor {

namespace {

QString Title() { return QString::fromLatin1(EditorWindow::kTitle); }

gui::FileDialogOptions TextFileOptions(const QString& title, const QString& presetName) {
  return {title, QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"), presetName};
}

}  // namespace

QString EditorWindow::ClosingMessage() {
  return QStringLiteral(
      "Lumic Text Editor by the Lumic developers\n"
      "Questions and fixes: the Lumic project's issue tracker\n"
      "Have a nice OS!");
}

// --- Files ------------------------------------------------------------------

void EditorWindow::newDocument() {
  if (!askToSave()) return;
  lineModel_->setLines({std::string()});
  selectLine(0);
  search_.restart();
  fileName_.clear();
  // The line editor shows the new empty line: text left in it would be
  // stored into the new document by the next key released. The modified
  // flag stays as it was.
  loadCurrentLine();
  forgetHistory();
}

void EditorWindow::openDocument() {
  if (!askToSave()) return;
  const QString path = dialogs_.openFileName(this, TextFileOptions(QStringLiteral("Open"), {}));
  if (path.isEmpty()) return;
  std::optional<Lines> lines = readDocument(path);
  // On failure the document and its file name stay: a later Save must not
  // write this document over the file that could not be read.
  if (!lines) return;
  fileName_ = path;
  setModified(false);
  replaceDocument(std::move(*lines));
}

std::optional<Lines> EditorWindow::readDocument(const QString& path) {
  gui::FileResult<Lines> read = ReadDocument(path);
  if (!read.ok()) {
    showError(read.error());
    return std::nullopt;
  }
  return std::move(read.value());
}

void EditorWindow::replaceDocument(Lines lines) {
  if (lines.empty()) lines.emplace_back();
  lineModel_->setLines(std::move(lines));
  search_.restart();
  selectLine(0);
  loadCurrentLine();
  forgetHistory();
}

bool EditorWindow::saveDocument() {
  if (fileName_.isEmpty()) return saveDocumentAs();
  if (!writeTo(fileName_)) return false;
  history_.markSaved();
  setModified(false);
  return true;
}

bool EditorWindow::saveDocumentAs() {
  const QString path =
      dialogs_.saveFileName(this, TextFileOptions(QStringLiteral("Save As"), fileName_));
  if (path.isEmpty()) return false;
  fileName_ = path;
  if (!writeTo(path)) {
    refreshStatusBar();  // the new name
    return false;
  }
  history_.markSaved();
  setModified(false);
  return true;
}

bool EditorWindow::writeTo(const QString& path) {
  const gui::FileResult<> written = WriteDocument(path, lineModel_->lines());
  if (!written.ok()) showError(written.error());
  return written.ok();
}

void EditorWindow::showError(const QString& message) { dialogs_.showError(this, Title(), message); }

bool EditorWindow::askToSave() {
  if (!modified_) return true;
  switch (dialogs_.askYesNoCancel(this, Title(),
                                  QStringLiteral("Text was modified. Do you want to save it?"))) {
    case QMessageBox::Yes:
      // Going on after a save that did not happen (cancelled or failed)
      // would lose the changes: the caller stops as on Cancel.
      return saveDocument();
    case QMessageBox::No: return true;
    default: return false;
  }
}

// --- Printing ---------------------------------------------------------------

void EditorWindow::printDocument() {
  const std::optional<int> copies = dialogs_.askPrintCopies(this, printer_);
  if (!copies || *copies <= 0) return;
  const Lines& lines = lineModel_->lines();
  QString error;
  {
    // The progress dialog is window-modal: the document cannot change while
    // it is printed.
    const std::unique_ptr<gui::Progress> progress =
        dialogs_.startProgress(this, Title(), QStringLiteral("Printing..."),
                               static_cast<std::int64_t>(lines.size()) * *copies);
    error = PrintCopies(lines, printer_, *copies, *printJobs_, *progress);
  }
  if (!error.isEmpty()) showError(error);
}

void EditorWindow::setUpPrinter() { dialogs_.setUpPrinter(this, printer_); }

// --- Unicode Tengwar ----------------------------------------------------------
// For programs without a font of our layout: the same text as Unicode
// Tengwar. Neither command changes the document, its name or its flag.

void EditorWindow::exportUnicode() {
  const QString path =
      dialogs_.saveFileName(this, TextFileOptions(QStringLiteral("Export Unicode"), {}));
  if (path.isEmpty()) return;
  std::vector<std::string> unicodeLines;
  unicodeLines.reserve(lineModel_->lines().size());
  for (const std::string& line : lineModel_->lines())
    unicodeLines.push_back(unicode::GlyphTextToUnicode(line));
  if (const gui::FileResult<> written = WriteDocument(path, unicodeLines); !written.ok())
    showError(written.error());
}

void EditorWindow::importUnicode() {
  if (!askToSave()) return;
  const QString path =
      dialogs_.openFileName(this, {QStringLiteral("Import Unicode"),
                                   QStringLiteral("Text files (*.txt);;All files (*)"),
                                   {},
                                   {}});
  if (path.isEmpty()) return;
  std::optional<Lines> read = readDocument(path);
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
    dialogs_.showInformation(this, Title(),
                             dropped == 1
                                 ? QStringLiteral("1 character without a glyph was left out.")
                                 : QStringLiteral("%1 characters without a glyph were left out.")
                                       .arg(static_cast<qulonglong>(dropped)));
}

void EditorWindow::exportImage() {
  gui::ExportPicture(this, dialogs_, Title(), lineModel_->lines());
}

void EditorWindow::copyLineAsUnicode() {
  const int row = currentLine();
  if (row < 0) return;
  const std::string& line = lineModel_->lines()[static_cast<std::size_t>(row)];
  QGuiApplication::clipboard()->setText(QString::fromStdString(unicode::GlyphTextToUnicode(line)));
}

// --- Find -------------------------------------------------------------------

std::optional<QString> EditorWindow::askFindText() {
  const std::optional<QString> answer = dialogs_.askText(
      this, QStringLiteral("Строка поиска"), QStringLiteral("Введите строку поиска:"), findText_);
  if (!answer || answer->isEmpty()) return std::nullopt;
  findText_ = *answer;
  return answer;
}

// Find starts at the find start, which it leaves on the line found, so the
// same Find finds the same line again; Find next goes on past it.
void EditorWindow::findText() {
  const std::optional<QString> text = askFindText();
  if (!text) return;
  showFound(search_.find(lineModel_->lines(), LatinToGlyphLine(latinBytes(*text))));
}

void EditorWindow::findNext() {
  const std::optional<QString> text = findText_.isEmpty() ? askFindText() : findText_;
  if (!text) return;
  showFound(search_.findNext(lineModel_->lines(), LatinToGlyphLine(latinBytes(*text))));
}

void EditorWindow::showFound(std::optional<std::size_t> found) {
  if (!found) {
    dialogs_.showInformation(this, Title(), QStringLiteral("Строка не найдена."));
    return;
  }
  selectLine(static_cast<int>(*found));
  loadCurrentLine();
}

// --- Options ----------------------------------------------------------------

// Remembered for the next run. The current line is not encoded again: the
// option applies from the next key stroke on.
void EditorWindow::rememberAccentedVowels(bool checked) {
  QSettings().setValue(QStringLiteral("options/accentedVowels"), checked);
  // The hint has done its work; if the option goes off again, the next
  // dropped accent brings it back.
  if (checked) clearAccentsHint();
}

}  // namespace lumic::editor
