// SPDX-License-Identifier: MIT
#pragma once
// The window tests' means: keys and clicks sent through the system's input
// queue, and a fixture that opens LumEdit's real window on a file in a
// temporary folder, its dialogs answered by a script.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/win32/editor_frame.h"
#include "session/testing/scripted_dialogs.h"
#include "text/textfile.h"
#include "win32/testing/message_pump.h"
#include "win32/testing/real_input.h"

namespace lumic::editor::win32::testing {

using lumic::session::testing::ScriptedDialogs;
using Lines = std::vector<std::string>;

// --- Input -------------------------------------------------------------------

using lumic::win32::testing::KeyInput;
using lumic::win32::testing::Send;

// One step of what the user does.
struct Step {
  enum Kind { Type, Key, CtrlKey, ClickRow, Menu } kind;
  std::wstring text = {};
  WORD key = 0;  // for ClickRow, the row
};

inline Step Type(std::wstring text) { return {Step::Type, std::move(text)}; }
inline Step Key(WORD key) { return {Step::Key, {}, key}; }
inline Step Ctrl(WORD key) { return {Step::CtrlKey, {}, key}; }
// A menu command by its keys: Alt with the menu's letter, then the item's.
inline Step Menu(WORD menu, WORD item) {
  return {Step::Menu, std::wstring(1, static_cast<wchar_t>(item)), menu};
}
// A click with the left mouse button in the middle of a row of the list,
// then a click into the line editor to go on typing there.
inline Step Click(WORD row) { return {Step::ClickRow, {}, row}; }

// A left click at a point of the screen.
inline void ClickAt(POINT point) {
  const int width = GetSystemMetrics(SM_CXSCREEN) - 1;
  const int height = GetSystemMetrics(SM_CYSCREEN) - 1;
  INPUT input[3] = {};
  for (INPUT& i : input) {
    i.type = INPUT_MOUSE;
    i.mi.dx = MulDiv(point.x, 65535, width);
    i.mi.dy = MulDiv(point.y, 65535, height);
  }
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
  input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
  SendInput(3, input, sizeof(INPUT));
}

inline POINT Middle(HWND window, RECT rect) {
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(window, &point);
  return point;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("lumedit-win32-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made_));
    std::filesystem::create_directories(folder_);
    // Each window starts with the options as a first run has them.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Lumic\\LumEdit", L"AccentedVowels");
  }
  void TearDown() override {
    frame_.reset();
    pump();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string path(const char* name) const { return (folder_ / name).string(); }

  void startOn(const std::optional<Lines>& lines) {
    std::string file;
    if (lines) {
      file = path("start.txt");
      std::ofstream(file, std::ios::binary) << text::JoinLinesCrLf(*lines);
    }
    frame_ = std::make_unique<EditorFrame>(dialogs_);
    ASSERT_NE(frame_->create(file), nullptr);
    ShowWindow(frame_->window(), SW_SHOWNORMAL);
    SetForegroundWindow(frame_->window());
    SetFocus(frame_->lineEditor());
    pump();
  }

  // Handles what is queued until the window has been idle for a moment:
  // the keys sent reach the window through the system, not at once.
  void pump() {
    lumic::win32::testing::PumpUntilIdle(frame_.get(), std::chrono::milliseconds(150));
  }

  void perform(const Step& step) {
    switch (step.kind) {
      case Step::Type:
        for (const wchar_t c : step.text)
          Send({KeyInput(0, static_cast<WORD>(c), false), KeyInput(0, static_cast<WORD>(c), true)});
        break;
      case Step::Key: Send({KeyInput(step.key, 0, false), KeyInput(step.key, 0, true)}); break;
      case Step::CtrlKey:
        Send({KeyInput(VK_CONTROL, 0, false), KeyInput(step.key, 0, false),
              KeyInput(step.key, 0, true), KeyInput(VK_CONTROL, 0, true)});
        break;
      case Step::Menu: {
        const auto item = static_cast<WORD>(step.text.front());
        Send({KeyInput(VK_MENU, 0, false), KeyInput(step.key, 0, false),
              KeyInput(step.key, 0, true), KeyInput(VK_MENU, 0, true), KeyInput(item, 0, false),
              KeyInput(item, 0, true)});
        break;
      }
      case Step::ClickRow: {
        RECT row{};
        SendMessageW(frame_->lineList(), LB_GETITEMRECT, step.key, reinterpret_cast<LPARAM>(&row));
        ClickAt(Middle(frame_->lineList(), row));
        pump();
        RECT editor{};
        GetClientRect(frame_->lineEditor(), &editor);
        ClickAt(Middle(frame_->lineEditor(), editor));
        break;
      }
    }
    pump();
  }

  std::wstring lineEditorText() const {
    wchar_t text[512] = {};
    GetWindowTextW(frame_->lineEditor(), text, 512);
    return text;
  }

  std::wstring statusText(int part) const {
    wchar_t text[256] = {};
    SendMessageW(frame_->statusBar(), SB_GETTEXTW, static_cast<WPARAM>(part),
                 reinterpret_cast<LPARAM>(text));
    // A leading tab only centres the text.
    return text[0] == L'\t' ? text + 1 : text;
  }

  std::wstring title() const {
    wchar_t text[512] = {};
    GetWindowTextW(frame_->window(), text, 512);
    return text;
  }

  static inline int made_ = 0;
  std::filesystem::path folder_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<EditorFrame> frame_;
};

}  // namespace lumic::editor::win32::testing
