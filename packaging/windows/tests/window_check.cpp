// SPDX-License-Identifier: MIT
// window_check CLASS [SECONDS]: waits for a visible top-level window of the
// window class CLASS (a program started beside it), asks it to close as
// its close box does, answers OK to a message the program shows on its way
// out, and waits for the window to be gone. Prints the window's caption
// (UTF-8); exits with 0 when the window showed and closed, 1 when it never
// showed, 2 when it would not close.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

HWND WaitForWindow(const wchar_t* windowClass, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    HWND window = FindWindowW(windowClass, nullptr);
    if (window && IsWindowVisible(window)) return window;
    Sleep(100);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

// A message box of the process, shown as it closes: its OK button.
BOOL CALLBACK AnswerMessage(HWND window, LPARAM process) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (owner == static_cast<DWORD>(process) && IsWindowVisible(window) &&
      std::wcscmp(className, L"#32770") == 0)
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

bool WaitUntilGone(const wchar_t* windowClass, DWORD process, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    if (!FindWindowW(windowClass, nullptr)) return true;
    EnumWindows(AnswerMessage, static_cast<LPARAM>(process));
    Sleep(100);
  } while (GetTickCount() - start < milliseconds);
  return false;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 2) {
    std::fputs("usage: window_check CLASS [SECONDS]\n", stderr);
    return 64;
  }
  const wchar_t* windowClass = argv[1];
  const DWORD seconds = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 30;
  HWND window = WaitForWindow(windowClass, seconds * 1000);
  if (!window) {
    std::fprintf(stderr, "no window of class %ls showed within %lu s\n", windowClass, seconds);
    return 1;
  }
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  char utf8[1024] = {};
  WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("%s\n", utf8);
  std::fflush(stdout);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (!WaitUntilGone(windowClass, process, seconds * 1000)) {
    std::fprintf(stderr, "the window of class %ls did not close\n", windowClass);
    return 2;
  }
  return 0;
}
