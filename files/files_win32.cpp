// SPDX-License-Identifier: MIT
// The files library on Windows: UTF-8 paths made wide once, then the
// system's wide calls alone, and the safe writer with the same promises as
// on POSIX (files_posix.cpp): a new temporary file beside the file, made by
// this call alone, flushed to disk, then put in the old file's place in one
// step; a write that fails leaves the old file as it was and no temporary
// file behind. Reasons are the system's own texts, in its language.
#include <windows.h>

#include <algorithm>
#include <limits>
#include <random>

#include "files/files.h"
#include "files/platform.h"

namespace lumic::files {

namespace {

std::string ToUtf8(const wchar_t* text, int length) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// The system's text for an error code, in the system's language, without
// the line end it comes with.
std::string Reason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason;
  if (length > 0 && text) reason = ToUtf8(text, static_cast<int>(length));
  if (text) ::LocalFree(text);
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  if (reason.empty()) reason = "error " + std::to_string(error);
  return reason;
}

// The wide path of a UTF-8 path; false with the error code set when the
// path is no UTF-8.
bool ToWide(const std::string& path, std::wstring& wide) {
  wide.clear();
  if (path.empty()) return true;
  if (path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return false;
  }
  const int length = static_cast<int>(path.size());
  const int size =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, wide.data(),
                               size) == size;
}

// Closes the handle when it goes out of scope, unless closed first.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // Closes it now; false with the error code set when the system reports
  // that earlier writes failed after all.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool IsFolder(DWORD attributes) {
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Writes every byte; false with the error code set when a write fails.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    if (written == 0) {
      ::SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// The file a path names: a symbolic link followed to the file at its end,
// so that the link stays and its target is replaced. Other paths, and a
// link whose target cannot be opened, are left as they are.
std::wstring FinalPath(const std::wstring& path, DWORD attributes) {
  if (attributes == kNoAttributes || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  const Handle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return path;
  std::wstring final(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.get(), final.data(), static_cast<DWORD>(final.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return path;
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length);  // the size it needs, its terminating NUL included
  }
  return path;
}

// A new file beside `path` that this call alone made: a fresh name, created
// exclusively (a name that exists, a symbolic link's too, is never opened),
// and shared with no one while it is written. It gets the access rights any
// new file in the folder gets; the old file's come with ReplaceFileW.
// An invalid handle with the error code set when the folder allows none.
HANDLE CreateTemporaryBeside(const std::wstring& path, std::wstring& name) {
  static constexpr wchar_t kLetters[] =
      L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters / sizeof *kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + L".";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return file;
  }
  ::SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Puts the finished temporary file in the place of `final`. An old file is
// replaced with ReplaceFileW, which gives the new file the old one's
// attributes and access rights; a new one is simply renamed. True when the
// new file is in place; otherwise false with the error code set, and
// `keepTemporary` true when the temporary file now holds the only copy of
// the content (the old file is gone: deleting it would lose both).
bool PutInPlace(const std::wstring& temporary, const std::wstring& final, bool exists,
                bool& keepTemporary) {
  keepTemporary = false;
  constexpr DWORD kMove = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (!exists) return ::MoveFileExW(temporary.c_str(), final.c_str(), kMove) != 0;
  if (::ReplaceFileW(final.c_str(), temporary.c_str(), nullptr, 0, nullptr, nullptr)) return true;
  const DWORD error = ::GetLastError();
  switch (error) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
      // The old file was moved away, the new one not yet moved in: finish
      // with a plain rename.
      if (::MoveFileExW(temporary.c_str(), final.c_str(), kMove)) return true;
      keepTemporary = true;
      return false;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
      // A file system without ReplaceFileW (some shared folders): the
      // rename still replaces the file in one step.
      return ::MoveFileExW(temporary.c_str(), final.c_str(), kMove) != 0;
    default: ::SetLastError(error); return false;
  }
}

// Writes the file in place: for a file the user may write in a folder
// where they may create nothing, or through a symbolic link whose target
// does not exist yet. Every write is checked all the same.
FileResult<> WriteInPlace(const std::string& path, const std::wstring& target, bool exists,
                          std::string_view bytes) {
  // An existing file is emptied, not made anew: it keeps its attributes.
  Handle file(::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            exists ? TRUNCATE_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
  if (!file.valid())
    return FileResult<>::Failed(FileFailure("create", path, Reason(::GetLastError())));
  if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get()) || !file.close())
    return FileResult<>::Failed(FileFailure("write", path, Reason(::GetLastError())));
  return {};
}

}  // namespace

namespace platform {

FileResult<InputFile> InputFile::Open(const std::string& path) {
  using Result = FileResult<InputFile>;
  std::wstring wide;
  if (!ToWide(path, wide))
    return Result::Failed(FileFailure("open", path, Reason(::GetLastError())));
  if (IsFolder(::GetFileAttributesW(wide.c_str())))
    return Result::Failed(FileFailure("open", path, "it is a folder"));
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return Result::Failed(FileFailure("open", path, Reason(::GetLastError())));
  return InputFile(reinterpret_cast<std::intptr_t>(file));
}

InputFile::InputFile(InputFile&& other) noexcept : handle_(other.handle_), error_(other.error_) {
  other.handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

InputFile::~InputFile() {
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
}

std::ptrdiff_t InputFile::Read(char* data, std::size_t size) {
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  DWORD got = 0;
  if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), data, wanted, &got, nullptr)) {
    error_ = ::GetLastError();
    // A pipe whose writer has gone has simply ended.
    if (error_ == ERROR_BROKEN_PIPE) return 0;
    return -1;
  }
  return static_cast<std::ptrdiff_t>(got);
}

std::size_t InputFile::SizeHint() const {
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  LARGE_INTEGER size{};
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size) || size.QuadPart < 0)
    return 0;
  return static_cast<std::size_t>(size.QuadPart);
}

std::string InputFile::FailureReason() const { return Reason(static_cast<DWORD>(error_)); }

}  // namespace platform

FileResult<> WriteFileSafely(const std::string& path, std::string_view bytes) {
  std::wstring wide;
  if (!ToWide(path, wide))
    return FileResult<>::Failed(FileFailure("create", path, Reason(::GetLastError())));
  const DWORD linkAttributes = ::GetFileAttributesW(wide.c_str());
  const std::wstring final = FinalPath(wide, linkAttributes);
  const DWORD attributes = ::GetFileAttributesW(final.c_str());
  if (IsFolder(attributes))
    return FileResult<>::Failed(FileFailure("create", path, "it is a folder"));
  // A link whose target does not exist yet: there is no old file to keep,
  // and the link makes its target when written through.
  if (attributes == kNoAttributes && linkAttributes != kNoAttributes &&
      (linkAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return WriteInPlace(path, wide, false, bytes);
  const bool exists = attributes != kNoAttributes;
  // A file the user may not write is not replaced either, though the
  // folder would allow it: its read-only mark is the user's own guard.
  // Opening it for writing asks the system (the mark, the access rights, a
  // program that holds it open without sharing it).
  if (exists) {
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
      return FileResult<>::Failed(FileFailure("create", path, Reason(ERROR_ACCESS_DENIED)));
    const Handle writable(::CreateFileW(final.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!writable.valid())
      return FileResult<>::Failed(FileFailure("create", path, Reason(::GetLastError())));
  }

  std::wstring temporary;
  Handle file(CreateTemporaryBeside(final, temporary));
  if (!file.valid()) {
    const DWORD error = ::GetLastError();
    // A folder the user may not write in, holding a file they may.
    if (error == ERROR_ACCESS_DENIED && exists) return WriteInPlace(path, final, true, bytes);
    return FileResult<>::Failed(FileFailure("create", path, Reason(error)));
  }
  const auto fail = [&](DWORD error) {
    ::DeleteFileW(temporary.c_str());
    return FileResult<>::Failed(FileFailure("write", path, Reason(error)));
  };
  if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
    const DWORD error = ::GetLastError();
    file.close();
    return fail(error);
  }
  if (!file.close()) return fail(::GetLastError());
  // The old file's own marks (hidden, system, ...) go over to the new one
  // before it takes the old one's place; ReplaceFileW would merge them, but
  // not every file system has it.
  if (exists && (attributes & kKeptAttributes) != 0 &&
      !::SetFileAttributesW(temporary.c_str(), attributes & kKeptAttributes))
    return fail(::GetLastError());
  bool keepTemporary = false;
  if (!PutInPlace(temporary, final, exists, keepTemporary)) {
    const DWORD error = ::GetLastError();
    if (keepTemporary) return FileResult<>::Failed(FileFailure("write", path, Reason(error)));
    return fail(error);
  }
  return {};
}

}  // namespace lumic::files
