// SPDX-License-Identifier: MIT
#include "cli/line_filter.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/latin_reader.h"
#include "cli/platform.h"
#include "cli/text_line_stream.h"

namespace lumic::cli {

namespace {

constexpr std::size_t kFlushThreshold = 1 << 20;

// Writes and clears `pending`; false when `out` refused the bytes, as
// standard output does on a full disk.
bool Flush(std::ostream& out, std::string& pending) {
  out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
  pending.clear();
  return static_cast<bool>(out.flush());
}

// Leaves the line loop once output fails: the rest of the input is not
// worth transcribing. Not a std::exception, so that it is not taken for a
// line that cannot be transcribed.
struct OutputRefused {};

int OutputError(std::ostream& err) {
  err << "lumic: standard output: write error\n";
  return 2;
}

// Input is read in blocks of this size into one buffer, and lines are
// transcribed as their blocks arrive: a large file is never held whole, so
// it costs no memory, and no fresh pages, in proportion to its size.
constexpr std::size_t kReadBlock = 1 << 20;

// Where the bytes come from: a file, or standard input.
class Input {
 public:
  Input(const std::string& path, std::istream& in) : path_(path), in_(in) {}

  // Opens the file; false (after a line on `err`) when it cannot be opened.
  bool Open(std::ostream& err) {
    if (ReadsStandardInput()) return true;
    file_.reset(OpenForReading(path_));
    if (file_) return true;
    ReportError(err, errno);
    return false;
  }

  // Reads up to `size` bytes into `buffer`: the count, 0 at the end, -1
  // (after a line on `err`) when reading failed.
  std::int64_t Read(char* buffer, std::size_t size, std::ostream& err) {
    if (ReadsStandardInput()) {
      in_.read(buffer, static_cast<std::streamsize>(size));
      if (in_.bad()) {
        err << "lumic: standard input: read error\n";
        return -1;
      }
      return static_cast<std::int64_t>(in_.gcount());
    }
    errno = 0;
    const std::size_t count = std::fread(buffer, 1, size, file_.get());
    if (std::ferror(file_.get())) {
      // A directory opens on some systems and fails at the first read.
      ReportError(err, errno);
      return -1;
    }
    return static_cast<std::int64_t>(count);
  }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  bool ReadsStandardInput() const { return path_.empty() || path_ == "-"; }
  void ReportError(std::ostream& err, int error) const {
    err << "lumic: " << path_ << ": " << (error != 0 ? std::strerror(error) : "read error") << '\n';
  }

  std::string path_;
  std::istream& in_;
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace

int FilterLines(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err,
                const LineTransform& transform, bool latinInput) {
  Input input(path, in);
  if (!input.Open(err)) return 2;

  // Latin text goes through the reader, which reads blocks of its own.
  std::optional<LatinReader> latin;
  if (latinInput)
    latin.emplace([&](char* buffer, std::size_t size) { return input.Read(buffer, size, err); }, kReadBlock, err);
  // Left uninitialised: only the pages that input fills are ever touched,
  // so a short input does not pay for clearing a megabyte.
  const auto block = std::make_unique_for_overwrite<char[]>(latinInput ? 0 : kReadBlock);
  std::string pending;
  pending.reserve(kFlushThreshold + 4096);
  TextLineStream lines;
  std::size_t lineNumber = 0;
  int status = 0;
  auto onLine = [&](std::string_view line) {
    ++lineNumber;
    pending += transform(line);
    pending += "\r\n";
    if (pending.size() >= kFlushThreshold && !Flush(out, pending)) throw OutputRefused{};
  };
  try {
    for (;;) {
      std::string_view piece;
      if (latin) {
        const std::optional<std::string_view> next = latin->Next();
        if (!next) {
          status = 2;
          break;
        }
        piece = *next;
      } else {
        const std::int64_t count = input.Read(block.get(), kReadBlock, err);
        if (count < 0) {
          status = 2;
          break;
        }
        piece = std::string_view(block.get(), static_cast<std::size_t>(count));
      }
      if (piece.empty()) {
        lines.Finish(onLine);
        break;
      }
      lines.Feed(piece, onLine);
      if (lines.Ended()) {
        lines.Finish(onLine);
        break;
      }
    }
  } catch (const OutputRefused&) {
    return OutputError(err);
  } catch (const std::exception& e) {
    err << "lumic: line " << lineNumber << ": " << e.what() << '\n';
    status = 1;
  }
  if (!Flush(out, pending)) return OutputError(err);
  return status;
}

}  // namespace lumic::cli
