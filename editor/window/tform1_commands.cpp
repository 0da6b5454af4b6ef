// SPDX-License-Identifier: MIT
// TForm1: the menu and tool-bar commands and closing.

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QSettings>

#include "editor/translum/translum.h"
#include "editor/window/document_file.h"
#include "editor/window/line_model.h"
#include "editor/window/line_search.h"
#include "editor/window/tform1.h"
#include "gui/cp1252_qt.h"
#include "gui/dialogs.h"
#include "gui/picture_export.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::editor {

namespace {

QString Title() { return QString::fromLatin1(TForm1::kTitle); }

gui::FileDialogOptions TextFileOptions(const QString& title, const QString& presetName) {
  return {title, QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"), presetName};
}

}  // namespace

QString TForm1::ClosingMessage() {
  return QStringLiteral(
      "Lumic Text Editor by the Lumic developers\n"
      "Questions and fixes: the Lumic project's issue tracker\n"
      "Have a nice OS!");
}

// --- Files ------------------------------------------------------------------

void TForm1::MCreateClick() {
  if (!askToSave()) return;
  model_->setLines({std::string()});
  selectLine(0);
  findStart_ = 0;
  fileName_.clear();
  // The modified flag and the line editor's text stay as they were; a line
  // editor left read-only by a line too long for it is editable again, as
  // the new line is not that line.
  setLineEditorCut({});
}

void TForm1::MOpenClick() {
  if (!askToSave()) return;
  const QString path = dialogs_.openFileName(this, TextFileOptions(QStringLiteral("Open"), {}));
  if (path.isEmpty()) return;
  ReadResult read = ReadDocument(path);
  if (!read.ok) {
    // The document and its file name stay: a later Save must not write this
    // document over the file that could not be read.
    dialogs_.showError(this, Title(), read.error);
    return;
  }
  fileName_ = path;
  if (read.lines.empty()) read.lines.emplace_back();
  model_->setLines(std::move(read.lines));
  modified_ = false;
  findStart_ = 0;
  selectLine(0);
  loadCurrentLine();
}

void TForm1::MSaveClick() {
  if (fileName_.isEmpty()) {
    MSaveAsClick();
    return;
  }
  if (writeTo(fileName_)) modified_ = false;
}

void TForm1::MSaveAsClick() {
  const QString path =
      dialogs_.saveFileName(this, TextFileOptions(QStringLiteral("Save As"), fileName_));
  if (path.isEmpty()) return;
  fileName_ = path;
  if (writeTo(path)) modified_ = false;
}

bool TForm1::writeTo(const QString& path) {
  const QString error = WriteDocument(path, model_->lines());
  if (error.isEmpty()) return true;
  dialogs_.showError(this, Title(), error);
  return false;
}

bool TForm1::askToSave() {
  if (!modified_) return true;
  switch (dialogs_.askYesNoCancel(this, Title(),
                                  QStringLiteral("Text was modified. Do you want to save it?"))) {
    case QMessageBox::Yes:
      MSaveClick();
      // Going on after a save that did not happen (cancelled or failed)
      // would lose the changes: the caller stops as on Cancel.
      return !modified_;
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

// --- Printing ---------------------------------------------------------------

void TForm1::MPrintClick() {
  const std::optional<int> copies = dialogs_.askPrintCopies(this, printer_);
  if (!copies) return;
  FillPrintBuf(*printBuf_, model_->lines());
  if (const QString error = PrintCopies(*printBuf_, printer_, *copies, *printJobs_);
      !error.isEmpty())
    dialogs_.showError(this, Title(), error);
}

void TForm1::MPrintSetupClick() { dialogs_.setUpPrinter(this, printer_); }

void TForm1::MExitClick() { close(); }

// --- The line editor's own editing ------------------------------------------

void TForm1::MUndoClick() { textLine_->undo(); }
void TForm1::MCutClick() { textLine_->cut(); }
void TForm1::MCopyClick() { textLine_->copy(); }
void TForm1::MPasteClick() { textLine_->paste(); }

// --- Unicode Tengwar ----------------------------------------------------------
// For programs without a font of our layout: the same text as Unicode
// Tengwar. Neither command changes the document, its name or its flag.

void TForm1::MExportUnicodeClick() {
  const QString path = dialogs_.saveFileName(this, TextFileOptions(QStringLiteral("Export Unicode"), {}));
  if (path.isEmpty()) return;
  std::vector<std::string> unicodeLines;
  unicodeLines.reserve(model_->lines().size());
  for (const std::string& line : model_->lines())
    unicodeLines.push_back(unicode::GlyphTextToUnicode(line));
  if (const QString error = WriteDocument(path, unicodeLines); !error.isEmpty())
    dialogs_.showError(this, Title(), error);
}

void TForm1::MImportUnicodeClick() {
  if (!askToSave()) return;
  const QString path = dialogs_.openFileName(
      this, {QStringLiteral("Import Unicode"), QStringLiteral("Text files (*.txt);;All files (*)"), {}, {}});
  if (path.isEmpty()) return;
  ReadResult read = ReadDocument(path);
  if (!read.ok) {
    dialogs_.showError(this, Title(), read.error);
    return;
  }
  // A byte-order mark some editors put first is no character of the text.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!read.lines.empty() && read.lines.front().starts_with(kByteOrderMark))
    read.lines.front().erase(0, kByteOrderMark.size());
  std::size_t dropped = 0;
  for (std::string& line : read.lines) {
    unicode::GlyphReading glyphs = unicode::ReadUnicodeTengwar(line);
    dropped += glyphs.dropped;
    line = std::move(glyphs.glyphs);
  }
  if (read.lines.empty()) read.lines.emplace_back();
  // A new document: untitled, so that Save asks for a name and never writes
  // glyph text over the Unicode file; modified, so that it is not lost
  // unasked.
  model_->setLines(std::move(read.lines));
  fileName_.clear();
  modified_ = true;
  findStart_ = 0;
  selectLine(0);
  loadCurrentLine();
  if (dropped > 0)
    dialogs_.showInformation(this, Title(),
                             dropped == 1 ? QStringLiteral("1 character without a glyph was left out.")
                                          : QStringLiteral("%1 characters without a glyph were left out.")
                                                .arg(static_cast<qulonglong>(dropped)));
}

void TForm1::MExportImageClick() { gui::ExportPicture(this, dialogs_, Title(), model_->lines()); }

void TForm1::MCopyUnicodeClick() {
  const int row = currentLine();
  if (row < 0) return;
  const std::string& line = model_->lines()[static_cast<std::size_t>(row)];
  QGuiApplication::clipboard()->setText(QString::fromStdString(unicode::GlyphTextToUnicode(line)));
}

// --- Find -------------------------------------------------------------------

void TForm1::MFindClick() {
  const std::optional<QString> answer =
      dialogs_.askText(this, QStringLiteral("Строка поиска"), QStringLiteral("Введите строку поиска:"));
  if (!answer || answer->isEmpty()) return;
  const std::string glyphs = LatinToGlyphLine(latinBytes(*answer));
  const std::optional<std::size_t> found =
      findStart_ < 0 ? std::nullopt
                     : FindGlyphText(model_->lines(), static_cast<std::size_t>(findStart_), glyphs);
  if (!found) {
    dialogs_.showInformation(this, Title(), QStringLiteral("Строка не найдена."));
    return;
  }
  // The next Find starts at this line, so it finds the same line again.
  findStart_ = static_cast<int>(*found);
  selectLine(findStart_);
  loadCurrentLine();
}

// --- Options ----------------------------------------------------------------

// Remembered for the next run. The current line is not encoded again: the
// option applies from the next key stroke on.
void TForm1::MAccentsClick(bool checked) {
  QSettings().setValue(QStringLiteral("options/accentedVowels"), checked);
}

// --- Closing ----------------------------------------------------------------

bool TForm1::FormCloseQuery() { return askToSave(); }

void TForm1::FormClose() { dialogs_.showMessage(nullptr, Title(), ClosingMessage()); }

}  // namespace lumic::editor
