// SPDX-License-Identifier: MIT
#include "testsupport/hostile_contents.h"

#include <random>

namespace lumic::testsupport {

using namespace std::string_literals;

// Builds awkward file contents in memory, the same on every run: binary samples, and texts that
// cover the byte values a line can hold.
std::vector<HostileContent> BinaryContents() {
  const std::string ffs(4096, '\xFF');
  std::mt19937 random(8);
  std::string noise(1 << 16, '\0');
  // The remainder is 0 to 254, so adding 1 gives 1 to 255 and never a NUL.
  for (char& c : noise) c = static_cast<char>(1 + random() % 255);
  return {
      {"0xFF runs without a line end", ffs + "\x01\x7F\x80\x9F" + ffs},
      {"NUL after a line", "\xFF\xFEnamarie\x90\0\r\nafter the nul\n"s},
      {"NUL first", "\0"s + ffs + "\r\nnamarie\r\n"},
      {"only NULs", std::string(100000, '\0')},
      {"random bytes without NUL", noise},
  };
}

std::string EveryLineByte() {
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  return bytes;
}

std::string EveryByteFile() {
  std::string bytes;
  // The inner += returns `bytes`, so each value is followed by its own CR LF.
  for (const char c : EveryLineByte()) (bytes += c) += "\r\n";
  return bytes + EveryLineByte() + "\r\n";
}

}  // namespace lumic::testsupport
