// SPDX-License-Identifier: MIT
#pragma once
// The GoogleTest counterpart of unprivileged.h, without Qt: permission bits
// do not hold root back, so as root the current test runs again in a child
// process of the same test program, as the user nobody (through setpriv).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace lumic::testsupport {

// True when this process is no superuser and runs the check itself. As
// root, runs the current test as nobody and returns false; `failure` is
// then empty when the child passed, otherwise what it said. The child needs
// a test program that nobody may run, and folders it may enter.
inline bool RunsUnprivilegedTest(std::string& failure) {
  failure.clear();
  if (::geteuid() != 0) return true;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  char self[4096] = {};
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    failure = "the test program's own path is unknown";
    return false;
  }
  // Test names hold only letters, digits, '_' and '/'; the program's path
  // is quoted for the shell.
  std::string program(self, static_cast<std::size_t>(length));
  std::string quoted = "'";
  for (const char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups " + quoted +
                              " --gtest_filter=" + test->test_suite_name() + "." + test->name() +
                              " 2>&1";
  std::FILE* child = ::popen(command.c_str(), "r");
  if (!child) {
    failure = "setpriv could not be started";
    return false;
  }
  std::string output;
  char block[4096];
  while (const std::size_t got = std::fread(block, 1, sizeof block, child))
    output.append(block, got);
  const int status = ::pclose(child);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    failure = "the run as nobody failed:\n" + output;
  else if (output.find("[  PASSED  ] 1 test") == std::string::npos)
    failure = "the run as nobody ran no test:\n" + output;
  return false;
}

}  // namespace lumic::testsupport
