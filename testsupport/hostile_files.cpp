// SPDX-License-Identifier: MIT
#include "testsupport/hostile_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace lumic::testsupport {

// Provokes or detects file-system refusals by asking the system itself. The size limit and the
// ignored signal apply to the whole process.
FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
  rlimit limit = old_;
  // Only the soft limit changes; the hard one stays, so the destructor may raise the soft limit
  // again.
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
  // O_EXCL ensures that the unlink below removes only a file created here.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

}  // namespace lumic::testsupport
