// SPDX-License-Identifier: MIT
#include "cli/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <streambuf>

namespace lumic::cli {

#ifdef _WIN32

namespace {

std::wstring Utf8ToWide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), count);
  return wide;
}

std::string WideToUtf8(const wchar_t* wide) {
  const int count = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (count <= 1) return {};
  std::string utf8(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), count, nullptr, nullptr);
  utf8.pop_back();  // the terminating NUL
  return utf8;
}

// Whether a write failed because the reader of the pipe has gone: Windows
// says ERROR_NO_DATA ("the pipe is being closed"), Wine
// ERROR_PIPE_NOT_CONNECTED, and ERROR_BROKEN_PIPE is the reading side's
// word for it.
bool PipeClosed(DWORD error) {
  return error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED || error == ERROR_BROKEN_PIPE;
}

// errno for a failed write's system error, as the C library's _write sets it.
int WriteErrno(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE: return EBADF;
    default: return EIO;
  }
}

// Standard output's buffer: writes its bytes as they are, as libstdc++'s
// own does in binary mode, and ends the program where the reader of a pipe
// has gone. Writes of a buffer's size or more go straight out, as lumic's
// large ones do.
class ClosedPipeEndingBuffer final : public std::streambuf {
 public:
  ClosedPipeEndingBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

 protected:
  int_type overflow(int_type c) override {
    if (!WriteBuffered()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  std::streamsize xsputn(const char* data, std::streamsize count) override {
    if (count <= epptr() - pptr()) {
      Append(data, count);
      return count;
    }
    if (!WriteBuffered()) return 0;
    if (count < epptr() - pptr()) {
      Append(data, count);
      return count;
    }
    return Write(data, static_cast<std::size_t>(count)) ? count : 0;
  }

  int sync() override { return WriteBuffered() ? 0 : -1; }

 private:
  void Append(const char* data, std::streamsize count) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
  }

  bool WriteBuffered() {
    const bool written = Write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_, buffer_ + sizeof buffer_);  // what failed is not tried again
    return written;
  }

  // Writes with WriteFile rather than the C library's _write, which takes
  // a short write for a failure with no reason (EINVAL): Wine gives one
  // when the reader leaves during the write, and only the next write tells
  // why.
  static bool Write(const char* data, std::size_t count) {
    const auto output = reinterpret_cast<HANDLE>(_get_osfhandle(1));
    constexpr std::size_t kLargestWrite = 1u << 30;
    while (count > 0) {
      const auto chunk = static_cast<DWORD>(std::min(count, kLargestWrite));
      DWORD written = 0;
      if (!WriteFile(output, data, chunk, &written, nullptr)) {
        const DWORD error = GetLastError();
        // What SIGPIPE does on POSIX systems: the program ends here, with
        // nothing more said. Nothing is left to clean up: lumic's
        // temporary files are the C library's, which Windows deletes as
        // their handles close.
        if (PipeClosed(error)) _exit(kClosedPipeStatus);
        errno = WriteErrno(error);
        return false;
      }
      if (written == 0) {  // nothing written and no reason given: a full disk
        errno = ENOSPC;
        return false;
      }
      data += written;
      count -= written;
    }
    return true;
  }

  char buffer_[1 << 16];
};

// A directory cannot be opened as a file on Windows, which says EACCES
// ("Permission denied"); POSIX systems say EISDIR.
bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
  const std::wstring wide = Utf8ToWide(path);
  // A name that is not valid UTF-8 converts to one with U+FFFD in it, which
  // names no file: the open fails and says so.
  std::FILE* file = _wfopen(wide.c_str(), L"rb");
  if (file == nullptr && errno == EACCES && IsDirectory(wide)) errno = EISDIR;
  return file;
}

void EndAtClosedPipe(std::ostream& out) {
  // Never destroyed: standard output is flushed at exit, after the last
  // static object would have been.
  static auto* const buffer = new ClosedPipeEndingBuffer;
  out.flush();
  out.rdbuf(buffer);
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t* argv[]) {
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) arguments.push_back(WideToUtf8(argv[i]));
  return arguments;
}

#else

std::FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

void UseBinaryStandardStreams() {}  // POSIX streams are binary

void EndAtClosedPipe(std::ostream&) {}  // SIGPIPE does it

#endif

}  // namespace lumic::cli
