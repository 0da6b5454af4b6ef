// SPDX-License-Identifier: MIT
// lumedit.exe: the line editor as a Win32 program. Usage: lumedit [FILE]

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "editor/win32/editor_frame.h"
#include "win32/dialogs.h"
#include "win32/wide_text.h"

// Opens the editor window on the first command-line argument, if any, then runs the message loop,
// whose result is the exit status.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::string path = arguments && count > 1 ? lumic::win32::Narrow(arguments[1]) : "";
  if (arguments) LocalFree(arguments);

  // Declared before the frame, which keeps a reference to it and so must be destroyed first.
  lumic::win32::Dialogs dialogs;
  lumic::editor::win32::EditorFrame frame(dialogs);
  HWND window = frame.create(path);
  if (!window) return 1;
  dialogs.setOwner(window);
  ShowWindow(window, show);
  UpdateWindow(window);
  return frame.run();
}
