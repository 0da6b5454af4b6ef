#include "testsupport/hostile_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace lumic::testsupport {

using namespace std::string_literals;

std::vector<HostileContent> BinaryContents() {
  const std::string ffs(4096, '\xFF');
  std::mt19937 random(8);
  std::string noise(1 << 16, '\0');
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
  for (const char c : EveryLineByte()) (bytes += c) += "\r\n";
  return bytes + EveryLineByte() + "\r\n";
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
  rlimit limit = old_;
  limit.rlim_cur = bytes;
  ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (ok_) setrlimit(RLIMIT_FSIZE, &old_);
}

bool SystemRefusesReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

bool SystemRefusesCreatingIn(const std::string& folder) {
  const std::string probe = folder + "/.probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

}  // namespace lumic::testsupport
