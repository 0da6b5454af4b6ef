// SPDX-License-Identifier: MIT
#include "bench/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace lumic::bench {

// Turns the kernel's page and kilobyte counts into bytes, as doubles that callers can subtract; if
// statm cannot be read, the resident figure is 0.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

}  // namespace lumic::bench
