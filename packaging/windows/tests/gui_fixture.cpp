// SPDX-License-Identifier: MIT
// A window program that does nothing: it carries the resources a GUI
// program is given (common controls, DPI awareness, an icon), so that they
// are checked before any window program depends on them.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
