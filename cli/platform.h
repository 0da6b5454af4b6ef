// SPDX-License-Identifier: MIT
#pragma once
// What lumic needs from the operating system beyond the C++ library: file
// names and arguments as UTF-8 everywhere, and standard streams that pass
// bytes through unchanged. On POSIX systems both hold already; on Windows
// the arguments come from the wide-character command line, files are opened
// through their wide-character names, and the standard streams are switched
// out of text mode (which would turn CR LF into LF and stop at byte 0x1A).
// Two things POSIX systems do by themselves are done here for Windows: a
// write to a pipe whose reader has gone ends the program quietly (SIGPIPE),
// and a directory that cannot be opened is said to be one (EISDIR, where
// Windows says only "Permission denied").

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace lumic::cli {

// Opens `path` (UTF-8) for reading bytes; nullptr with errno set when it
// cannot be opened. A directory fails with EISDIR on every system: here on
// Windows, at the first read on Linux.
std::FILE* OpenForReading(const std::string& path);

// Puts standard input and standard output into binary mode.
void UseBinaryStandardStreams();

// The exit status of a program that wrote to a pipe whose reader had gone:
// on POSIX systems SIGPIPE ends it, and shells report 128 + 13.
inline constexpr int kClosedPipeStatus = 141;

// Makes a write through `out` (standard output, after
// std::ios::sync_with_stdio(false)) to a pipe whose reader has gone end the
// program at once, silently, with kClosedPipeStatus, as SIGPIPE does on
// POSIX systems, where this does nothing. `lumic ... | head -1` then ends
// alike on both; other write failures still reach the stream as errors,
// errno set. (Through the C library a closed pipe is EINVAL or EPIPE,
// by its version, and lumic reported it as a write error.)
void EndAtClosedPipe(std::ostream& out);

#ifdef _WIN32
// The program's arguments as UTF-8, the program name first.
std::vector<std::string> Utf8Arguments(int argc, wchar_t* argv[]);
#endif

}  // namespace lumic::cli
