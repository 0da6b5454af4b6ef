// SPDX-License-Identifier: MIT
#include "gui/session_dialogs.h"

namespace lumic::gui {

namespace {

// Passes the sessions' questions and messages on to the window's dialogs. Arguments go through the
// Q() overloads on the way in, and text answers become UTF-8 strings on the way out. No answers
// are kept here; the dialogs and the parent are borrowed, so they must still exist whenever a
// method is called.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

FileDialogOptions Q(const session::FileDialogOptions& options) {
  // The values are matched by position and all are strings, so a swapped pair would still compile.
  return {Q(options.title), Q(options.filter), Q(options.defaultSuffix), Q(options.presetName)};
}

}  // namespace

std::optional<std::string> SessionDialogs::openFileName(const session::FileDialogOptions& options) {
  const QString path = dialogs_.openFileName(parent_, Q(options));
  // The window's dialog reports a cancel as an empty path, the session expects nullopt.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<session::SaveChoice> SessionDialogs::saveFileName(
    const session::FileDialogOptions& options) {
  // Handed back with the path, so that the session knows which file type was chosen.
  QString filter;
  const QString path = dialogs_.saveFileName(parent_, Q(options), &filter);
  if (path.isEmpty()) return std::nullopt;
  return session::SaveChoice{path.toStdString(), filter.toStdString()};
}

session::Answer SessionDialogs::askYesNoCancel(const std::string& title, const std::string& text) {
  switch (dialogs_.askYesNoCancel(parent_, Q(title), Q(text))) {
    case QMessageBox::Yes: return session::Answer::Yes;
    case QMessageBox::No: return session::Answer::No;
    // Any button other than Yes or No counts as Cancel, so no unclear answer is taken for a No.
    default: return session::Answer::Cancel;
  }
}

void SessionDialogs::showError(const std::string& title, const std::string& text) {
  dialogs_.showError(parent_, Q(title), Q(text));
}

void SessionDialogs::showInformation(const std::string& title, const std::string& text) {
  dialogs_.showInformation(parent_, Q(title), Q(text));
}

void SessionDialogs::showMessage(const std::string& title, const std::string& text) {
  dialogs_.showMessage(parent_, Q(title), Q(text));
}

std::optional<std::string> SessionDialogs::askText(const std::string& title,
                                                   const std::string& prompt,
                                                   const std::string& preset) {
  const std::optional<QString> text = dialogs_.askText(parent_, Q(title), Q(prompt), Q(preset));
  // Only a cancel becomes nullopt; an empty text that was confirmed stays an empty string.
  if (!text) return std::nullopt;
  return text->toStdString();
}

std::optional<int> SessionDialogs::askNumber(const std::string& title, const std::string& prompt,
                                             int value, int minimum, int maximum) {
  return dialogs_.askNumber(parent_, Q(title), Q(prompt), value, minimum, maximum);
}

std::unique_ptr<session::Progress> SessionDialogs::startProgress(const std::string& title,
                                                                 const std::string& label,
                                                                 std::int64_t total) {
  // Ownership passes to the caller, and the pointer converts to the session's Progress type.
  return dialogs_.startProgress(parent_, Q(title), Q(label), total);
}

}  // namespace lumic::gui
