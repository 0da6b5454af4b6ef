// SPDX-License-Identifier: MIT
#include "gui/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace lumic::gui {

namespace {

QString RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                      QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, options.title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(options.filter);
  dialog.setDefaultSuffix(options.defaultSuffix);
  if (!options.presetName.isEmpty()) dialog.selectFile(options.presetName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

QString QtDialogs::openFileName(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(parent, options, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent, const FileDialogOptions& options) {
  return RunFileDialog(parent, options, QFileDialog::AcceptSave);
}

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

std::optional<QString> QtDialogs::askText(QWidget* parent, const QString& title,
                                          const QString& prompt) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, {}, &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<int> QtDialogs::askNumber(QWidget* parent, const QString& title,
                                        const QString& prompt, int value, int minimum,
                                        int maximum) {
  bool ok = false;
  const int number = QInputDialog::getInt(parent, title, prompt, value, minimum, maximum, 1, &ok);
  if (!ok) return std::nullopt;
  return number;
}

std::optional<int> QtDialogs::askPrintCopies(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return printer.copyCount();
}

void QtDialogs::setUpPrinter(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

}  // namespace lumic::gui
