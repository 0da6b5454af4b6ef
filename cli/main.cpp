// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "cli/lumic_cli.h"
#include "cli/platform.h"

namespace {

int Run(const std::vector<std::string>& arguments) {
  std::ios::sync_with_stdio(false);
  lumic::cli::UseBinaryStandardStreams();
  lumic::cli::EndAtClosedPipe(std::cout);
  return lumic::cli::RunLumic(arguments, std::cin, std::cout, std::cerr);
}

}  // namespace

#ifdef _WIN32
// The wide-character entry point: the arguments arrive as the user typed
// them, whatever the system's 8-bit code page can represent.
int wmain(int argc, wchar_t* argv[]) { return Run(lumic::cli::Utf8Arguments(argc, argv)); }
#else
int main(int argc, char* argv[]) { return Run(std::vector<std::string>(argv, argv + argc)); }
#endif
