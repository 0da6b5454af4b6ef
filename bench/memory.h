// SPDX-License-Identifier: MIT
#pragma once
// Memory figures for the window benchmarks: the process's resident memory
// now and at its peak, so that a benchmark can report the peak above an
// idle window.

namespace lumic::bench {

// Resident memory of this process now, in bytes (/proc/self/statm).
double ResidentBytes();

// The most resident memory this process has had so far, in bytes
// (getrusage's ru_maxrss).
double PeakResidentBytes();

}  // namespace lumic::bench
