// SPDX-License-Identifier: MIT
#include "editor/session/tests/session_fixture.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "editor/translum/translum.h"

namespace lumic::editor::session::testing {

// Support for the session tests: it makes glyph lines with the real encoder, keeps each test's
// files in a folder of its own, and replays typing as calls on the session. The constructor makes
// the folder and connects the view before a test can start the session, and the destructor removes
// the folder again.
Lines Encoded(std::initializer_list<const char*> latin) {
  Lines lines;
  for (const char* word : latin) lines.push_back(LatinToGlyphLine(word));
  return lines;
}

std::string Enc(const char* latin) { return LatinToGlyphLine(latin); }

std::string CrLf(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

SessionTest::SessionTest() {
  static std::atomic<int> next{0};
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::ostringstream name;
  // The counter separates fixtures within one process; the suite's hash separates equal test names
  // of different suites.
  name << "lumedit_session_" << test->name() << '_' << next++ << '_'
       << std::hash<std::string>{}(test->test_suite_name());
  std::string folder = name.str();
  // Names of parameterized tests contain slashes, which would make nested folders.
  for (char& c : folder)
    if (c == '/') c = '_';
  folder_ = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  session_.setView(&view_);
}

SessionTest::~SessionTest() {
  std::error_code ignored;
  // A test may have taken rights away from the folder, which could stop its removal. The
  // error_code forms keep the destructor from throwing.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(folder_, ignored);
}

std::string SessionTest::pathOf(const std::string& name) const { return (folder_ / name).string(); }

std::string SessionTest::file(const std::string& name, const std::string& bytes) {
  const std::string path = pathOf(name);
  // Binary mode, so that Windows does not turn CR LF into CR CR LF.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  EXPECT_TRUE(out.good()) << path;
  return path;
}

std::string SessionTest::ReadAll(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "<folder>";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SessionTest::startOn(const Lines& lines) { session_.start(file("doc.txt", CrLf(lines))); }

void SessionTest::type(const std::string& latin) {
  for (const char c : latin) {
    session_.characterTyped();
    // Built on the session's current text, so that each key follows on from what the session made
    // of the key before.
    const std::string text = session_.lineText() + c;
    session_.storeLineText(text);
    session_.storeLineText(session_.lineText());
  }
}

// No characterTyped() here, which is what sets a paste apart from typing.
void SessionTest::replaceText(const std::string& latin) { session_.storeLineText(latin); }

}  // namespace lumic::editor::session::testing
