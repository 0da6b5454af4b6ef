// SPDX-License-Identifier: MIT
#pragma once
// For the window tests: keys and clicks sent with SendInput reach a window
// through the system, not at once, so a test lets the window handle what
// is queued until it has been idle for a moment before it looks.

#include <windows.h>

#include <chrono>

namespace lumic::win32::testing {

// Handles the queued messages until none has come for `idle` (5 s at
// most), each through `frame`'s own dispatch (its shortcuts) while there
// is a frame, else translated and dispatched as a message loop does.
template <typename Frame>
void PumpUntilIdle(Frame* frame, std::chrono::milliseconds idle) {
  using Clock = std::chrono::steady_clock;
  auto idleSince = Clock::now();
  const auto deadline = idleSince + std::chrono::seconds(5);
  while (Clock::now() < deadline && Clock::now() - idleSince < idle) {
    MSG message;
    bool handled = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      handled = true;
      if (message.message == WM_QUIT) continue;
      if (frame) {
        frame->dispatch(message);
      } else {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    if (handled) idleSince = Clock::now();
    Sleep(10);
  }
}

}  // namespace lumic::win32::testing
