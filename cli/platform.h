#pragma once
// What lumic needs from the operating system beyond the C++ library: file
// names and arguments as UTF-8 everywhere, and standard streams that pass
// bytes through unchanged. On POSIX systems both hold already; on Windows
// the arguments come from the wide-character command line, files are opened
// through their wide-character names, and the standard streams are switched
// out of text mode (which would turn CR LF into LF and stop at byte 0x1A).

#include <cstdio>
#include <string>
#include <vector>

namespace lumic::cli {

// Opens `path` (UTF-8) for reading bytes; nullptr with errno set when it
// cannot be opened.
std::FILE* OpenForReading(const std::string& path);

// Puts standard input and standard output into binary mode.
void UseBinaryStandardStreams();

#ifdef _WIN32
// The program's arguments as UTF-8, the program name first.
std::vector<std::string> Utf8Arguments(int argc, wchar_t* argv[]);
#endif

}  // namespace lumic::cli
