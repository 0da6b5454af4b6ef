// SPDX-License-Identifier: MIT
#pragma once
// The view tests' fixture: a view alone in a plain window of its own on
// the screen, with the focus, an empty clipboard at the start, and the
// means to let it handle what real input queued and to click into its
// rows.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <type_traits>

#include "win32/testing/message_pump.h"
#include "win32/testing/real_input.h"

namespace lumic::translator::win32::testing {

// The class of the window that holds the view: it does nothing itself.
inline bool HostClassRegistered() {
  static const bool registered = [] {
    WNDCLASSEXW host{};
    host.cbSize = sizeof host;
    host.lpfnWndProc = DefWindowProcW;
    host.hInstance = GetModuleHandleW(nullptr);
    host.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    host.lpszClassName = L"LumicViewTestHost";
    return RegisterClassExW(&host) != 0;
  }();
  return registered;
}

template <typename View>
class ViewFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HostClassRegistered());
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
  }
  void TearDown() override {
    view_.reset();
    if (host_) DestroyWindow(host_);
    font_.reset();
    pump();
  }

  // A window of 600 by 300 titled `title` to hold the view; null when
  // Windows refused it.
  HWND openHost(const wchar_t* title) {
    host_ = CreateWindowExW(0, L"LumicViewTestHost", title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            40, 40, 600, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return host_;
  }
  // The view made in `font` and over the whole of the host's client area.
  void fitView(HFONT font) {
    font_.reset(font);
    SendMessageW(view_->window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    RECT client;
    GetClientRect(host_, &client);
    MoveWindow(view_->window(), 0, 0, client.right, client.bottom, TRUE);
  }
  // The host on the screen, the view with the focus.
  void bringUp() {
    ShowWindow(host_, SW_SHOWNORMAL);
    SetForegroundWindow(host_);
    SetFocus(view_->window());
    pump();
  }

  // The host window has no shortcuts: messages go as a message loop
  // sends them.
  struct PlainLoop {
    void dispatch(MSG& message) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  };
  void pump() {
    lumic::win32::testing::PumpUntilIdle(static_cast<PlainLoop*>(nullptr),
                                         std::chrono::milliseconds(100));
  }

  // A point of the view's client area on the screen: `row` rows down (its
  // middle), `x` pixels across.
  POINT at(int row, int x) const {
    POINT p{x, row * view_->rowHeight() + view_->rowHeight() / 2};
    ClientToScreen(view_->window(), &p);
    return p;
  }
  int rightEdge() const {
    RECT client;
    GetClientRect(view_->window(), &client);
    return static_cast<int>(client.right) - 4;
  }
  void click(POINT p, bool shift = false) {
    using lumic::win32::testing::KeyInput;
    using lumic::win32::testing::MouseInput;
    using lumic::win32::testing::Send;
    if (shift) Send({KeyInput(VK_SHIFT, 0, false)});
    Send(
        {MouseInput(p, 0), MouseInput(p, MOUSEEVENTF_LEFTDOWN), MouseInput(p, MOUSEEVENTF_LEFTUP)});
    if (shift) Send({KeyInput(VK_SHIFT, 0, true)});
    pump();
  }

  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };

  HWND host_ = nullptr;
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> font_;
  std::unique_ptr<View> view_;
};

}  // namespace lumic::translator::win32::testing
