// SPDX-License-Identifier: MIT
#pragma once
// Failures of the file system that hold whoever runs the tests, root
// included (POSIX), and the hostile contents of hostile_contents.h.

#include <sys/resource.h>

#include <string>

#include "testsupport/hostile_contents.h"

namespace lumic::testsupport {

// While it lives, a file written by this process cannot grow past `bytes`:
// the write that would fails with EFBIG, as on a full disk. SIGXFSZ is
// ignored first so that the write fails instead of ending the process; the
// old limit comes back at the end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  bool ok_ = false;
};

// Whether the system refuses this process reading `path`, or creating a
// file in `folder`. Permission bits stop neither for root; these say which
// case a test is in.
bool SystemRefusesReading(const std::string& path);
bool SystemRefusesCreatingIn(const std::string& folder);

}  // namespace lumic::testsupport
