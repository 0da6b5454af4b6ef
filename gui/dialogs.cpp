// SPDX-License-Identifier: MIT
#include "gui/dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

namespace lumic::gui {

namespace {

// Serves both opening and saving. Cancelling returns an empty string and leaves `selectedFilter`
// unwritten, so a caller must test the name before using the filter.
QString RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                      QFileDialog::AcceptMode mode, QString* selectedFilter = nullptr) {
  QFileDialog dialog(parent, options.title);
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that exists; saving must also accept a new name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(options.filter);
  dialog.setDefaultSuffix(options.defaultSuffix);
  // A name typed without a suffix takes the chosen file type's, not the
  // type the dialog started with; a type of many suffixes keeps the
  // default.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    // The captured references last long enough because the connection ends with `dialog`, which is
    // local to this call.
    const QString suffix = FilterSuffix(filter);
    dialog.setDefaultSuffix(suffix.isEmpty() ? options.defaultSuffix : suffix);
  });
  if (!options.presetName.isEmpty()) dialog.selectFile(options.presetName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().front();
}

// Qt's progress dialog, counting in steps of at most INT_MAX / 2 so that a
// total beyond int still fits. It shows itself once the task looks like
// lasting more than half a second; advancing it lets the window repaint and
// the Cancel button be pressed.
class QtProgress final : public Progress {
 public:
  // `scale_` is how much work one step stands for. A total of 3000000000 gives 3000000000 / 2^30 +
  // 1 = 3, so the maximum is 1000000000; a total of 500 gives scale 1 and maximum 500. A total of
  // 0 still gets maximum 1, because Qt shows an empty range as a busy indicator.
  QtProgress(QWidget* parent, const QString& title, const QString& label, std::int64_t total)
      : dialog_(label, QStringLiteral("Cancel"), 0, 0, parent),
        scale_(std::max<std::int64_t>(1, total / (1 << 30) + 1)) {
    dialog_.setWindowTitle(title);
    // Being modal is what makes setValue process events, on which repainting and the Cancel button
    // depend during the task.
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(500);
    // Otherwise reaching the maximum would reset and hide the dialog before the owner has finished
    // with it.
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setMaximum(static_cast<int>(std::max<std::int64_t>(1, total / scale_)));
    dialog_.setValue(0);
  }

  // False means the user cancelled, and the caller has to stop the work itself. Scaling and
  // clamping happen in 64 bits, before the cast to int, so a `done` beyond the total stays at the
  // maximum.
  bool advance(std::int64_t done) override {
    dialog_.setValue(static_cast<int>(std::min<std::int64_t>(done / scale_, dialog_.maximum())));
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
  std::int64_t scale_;
};

}  // namespace

// "Text (*.txt)" gives "txt" and "*.tar.gz" gives "tar.gz"; "Text (*.txt *.log)" has two patterns
// and gives an empty string. The last parentheses count, so earlier ones in the description do no
// harm, and an entry without any is read as the pattern itself.
QString FilterSuffix(const QString& filterEntry) {
  const qsizetype open = filterEntry.lastIndexOf(u'(');
  const qsizetype close = filterEntry.lastIndexOf(u')');
  const QString patterns =
      open >= 0 && close > open ? filterEntry.mid(open + 1, close - open - 1) : filterEntry;
  const QStringList each = patterns.split(u' ', Qt::SkipEmptyParts);
  if (each.size() != 1 || !each.front().startsWith(QLatin1String("*."))) return {};
  const QString suffix = each.front().mid(2);
  // "*.*" gets this far as "*", which is a wildcard and no usable suffix.
  if (suffix.isEmpty() || suffix.contains(u'*') || suffix.contains(u'?') || suffix.contains(u'['))
    return {};
  return suffix;
}

QString QtDialogs::openFileName(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogOptions& options,
                                QString* selectedFilter) {
  return RunFileDialog(parent, options, QFileDialog::AcceptSave, selectedFilter);
}

// Enter answers Yes; Escape or closing the box counts as Cancel.
QMessageBox::StandardButton QtDialogs::askYesNoCancel(QWidget* parent, const QString& title,
                                                      const QString& text) {
  return QMessageBox::question(parent, title, text,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                               QMessageBox::Yes);
}

void QtDialogs::showError(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::critical(parent, title, text);
}

void QtDialogs::showInformation(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

void QtDialogs::showMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

// An accepted empty text comes back as an empty string, distinct from nullopt for cancelling.
std::optional<QString> QtDialogs::askText(QWidget* parent, const QString& title,
                                          const QString& prompt, const QString& preset) {
  bool ok = false;
  // The preset comes selected, so typing replaces it and Enter keeps it.
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<int> QtDialogs::askNumber(QWidget* parent, const QString& title,
                                        const QString& prompt, int value, int minimum,
                                        int maximum) {
  bool ok = false;
  const int number = QInputDialog::getInt(parent, title, prompt, value, minimum, maximum, 1, &ok);
  // `ok` decides, since the number alone cannot tell a cancelled dialog from a valid entry.
  if (!ok) return std::nullopt;
  return number;
}

// The dialog writes the choices into `printer` itself, so the copy count is read from there after
// acceptance. Nothing is printed here.
std::optional<int> QtDialogs::askPrintCopies(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return printer.copyCount();
}

void QtDialogs::setUpPrinter(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

// The caller owns the result; destroying it closes the dialog.
std::unique_ptr<Progress> QtDialogs::startProgress(QWidget* parent, const QString& title,
                                                   const QString& label, std::int64_t total) {
  return std::make_unique<QtProgress>(parent, title, label, total);
}

}  // namespace lumic::gui
