// SPDX-License-Identifier: MIT
#pragma once
// Keys and mouse for the window tests, sent through the system's input
// queue (SendInput) as a user's would come.

#include <windows.h>

#include <vector>

namespace lumic::win32::testing {

inline INPUT KeyInput(WORD key, WORD unicode, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = unicode;
  input.ki.dwFlags = (unicode ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

inline void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A key with the modifier keys held down around it.
inline void Press(std::vector<WORD> modifiers, WORD key) {
  std::vector<INPUT> inputs;
  for (const WORD m : modifiers) inputs.push_back(KeyInput(m, 0, false));
  inputs.push_back(KeyInput(key, 0, false));
  inputs.push_back(KeyInput(key, 0, true));
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
    inputs.push_back(KeyInput(*m, 0, true));
  Send(inputs);
}

// The mouse at a point of the screen, with or without its left button.
inline INPUT MouseInput(POINT point, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(point.x, 65535, width);
  input.mi.dy = MulDiv(point.y, 65535, height);
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace lumic::win32::testing
