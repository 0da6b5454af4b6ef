// SPDX-License-Identifier: MIT
// EditorWindow: the menu and tool-bar commands. The document's commands are
// the session's; printing, Export Image and the clipboard need the widgets'
// toolkit and stay here.

#include <cstdint>
#include <memory>

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>

#include "editor/window/editor_window.h"
#include "gui/dialogs.h"
#include "gui/picture_export.h"

namespace lumic::editor {

namespace {

QString Title() { return QString::fromLatin1(EditorWindow::kTitle); }

}  // namespace

QString EditorWindow::ClosingMessage() {
  return QString::fromStdString(session::EditorSession::ClosingMessage());
}

void EditorWindow::showError(const QString& message) { dialogs_.showError(this, Title(), message); }

// --- Files ------------------------------------------------------------------

void EditorWindow::newDocument() { session_.newDocument(); }

void EditorWindow::openDocument() { session_.openDocument(); }

void EditorWindow::importUnicode() { session_.importUnicode(); }

bool EditorWindow::saveDocument() { return session_.saveDocument(); }

bool EditorWindow::saveDocumentAs() { return session_.saveDocumentAs(); }

void EditorWindow::exportUnicode() { session_.exportUnicode(); }

// --- Printing ---------------------------------------------------------------

void EditorWindow::printDocument() {
  const std::optional<int> copies = dialogs_.askPrintCopies(this, printer_);
  if (!copies || *copies <= 0) return;
  const std::vector<std::string>& lines = session_.lines();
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

// --- Pictures and the clipboard -----------------------------------------------

void EditorWindow::exportImage() { gui::ExportPicture(this, dialogs_, Title(), session_.lines()); }

// Unicode Tengwar for other programs: the current line to the clipboard.
void EditorWindow::copyLineAsUnicode() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(session_.currentLineAsUnicode()));
}

// --- Find -------------------------------------------------------------------

void EditorWindow::findText() { session_.find(); }

void EditorWindow::findNext() { session_.findNext(); }

// --- Options ----------------------------------------------------------------

// Remembered for the next run.
void EditorWindow::rememberAccentedVowels(bool checked) {
  QSettings().setValue(QStringLiteral("options/accentedVowels"), checked);
  session_.setAccentedVowels(checked);
}

}  // namespace lumic::editor
