// SPDX-License-Identifier: MIT
// lumtrans.exe: the translator as a Win32 program. It reads nothing from
// its command line.

#include <windows.h>

#include "translator/win32/translator_frame.h"
#include "win32/dialogs.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  lumic::win32::Dialogs dialogs;
  lumic::translator::win32::TranslatorFrame frame(dialogs);
  HWND window = frame.create();
  if (!window) return 1;
  dialogs.setOwner(window);
  ShowWindow(window, show);
  UpdateWindow(window);
  return frame.run();
}
