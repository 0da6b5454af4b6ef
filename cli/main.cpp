#include <iostream>

#include <QStringList>

#include "cli/lumic_cli.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return lumic::cli::RunLumic(arguments, std::cin, std::cout, std::cerr);
}
