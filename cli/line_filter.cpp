// SPDX-License-Identifier: MIT
#include "cli/line_filter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "cli/platform.h"
#include "text/latin_reader.h"
#include "text/text_line_stream.h"

namespace lumic::cli {

namespace {

constexpr std::size_t kFlushThreshold = 1 << 18;

// For the line loop's own lambda, which the compilers leave out of line
// otherwise: 0.8 more instructions per byte of short lines.
#if defined(__GNUC__)
#define LUMIC_ALWAYS_INLINE __attribute__((always_inline))
#else
#define LUMIC_ALWAYS_INLINE
#endif

// Writes and clears `pending`; false when `out` refused the bytes, as
// standard output does on a full disk (errno then says why, where the
// system does).
bool Flush(std::ostream& out, std::string& pending) {
  errno = 0;
  out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
  pending.clear();
  return static_cast<bool>(out.flush());
}

// Leaves the line loop once output fails: the rest of the input is not
// worth transcribing. Not a std::exception, so that it is not taken for a
// line that cannot be transcribed.
struct OutputRefused {
  int error = errno;  // the system's reason, 0 where there is none
};

// "write error", and the system's reason where there is one: a stream of
// the tests' own refuses bytes without any.
void ReportOutputError(std::ostream& err, int error) {
  err << "lumic: standard output: write error";
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
}

// Input is read in blocks of this size into one buffer, and lines are
// transcribed as their blocks arrive: a large file is never held whole, so
// it costs no memory, and no fresh pages, in proportion to its size.
// A quarter of a megabyte: every page of the block and of the output
// buffer is faulted in once, and with 1 MiB each that took about 5 ms of
// system time on a 1 MB file (hyperfine: 9.0 ms against 4.2 ms), nearly
// as much as transcribing it; on a 40 MB file the larger block saved
// nothing measurable.
constexpr std::size_t kReadBlock = 1 << 18;

// A line longer than this that has not ended in its block is transcribed
// up to its last piece end, so that only a short rest of it is held.
constexpr std::size_t kPieceSize = 1 << 16;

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
      errno = 0;
      in_.read(buffer, static_cast<std::streamsize>(size));
      if (in_.bad()) {
        // A directory or a closed descriptor as standard input: the
        // system's reason is in errno, as after fread.
        const int error = errno;
        err << "lumic: standard input: read error";
        if (error != 0) err << ": " << std::strerror(error);
        err << '\n';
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

  bool ReadsStandardInput() const { return path_ == "-"; }
  void ReportError(std::ostream& err, int error) const {
    err << "lumic: " << path_ << ": " << (error != 0 ? std::strerror(error) : "read error") << '\n';
  }

  std::string path_;
  std::istream& in_;
  std::unique_ptr<std::FILE, Closer> file_;
};

// The start of a line's result that may still fail, once it has grown too
// large to wait in the output buffer: it is moved into an unnamed temporary
// file, so that a long line's result takes neither memory nor fresh pages
// in proportion to its length. Where no temporary file can be made or
// written, it stays in memory.
class HeldResult {
 public:
  bool Empty() const { return spilled_ == 0 && memory_.empty(); }

  // Moves result[from...] here.
  void Hold(std::string& result, std::size_t from) {
    const std::string_view part = std::string_view(result).substr(from);
    if (!spillFailed_) {
      if (!file_) file_.reset(std::tmpfile());
      if (file_ && std::fwrite(part.data(), 1, part.size(), file_.get()) == part.size()) {
        spilled_ += part.size();
        result.resize(from);
        return;
      }
      // Keep all of it in memory from here on: what the file holds comes first.
      spillFailed_ = true;
      if (file_) {
        if (!ReadAll(memory_)) throw std::runtime_error("cannot read back the temporary file");
        file_.reset();
        spilled_ = 0;
      }
    }
    memory_.append(part);
    result.resize(from);
  }

  // Writes pending[0, lineStart), then what is held, and leaves in
  // `pending` only the rest of the line's result after it; false when
  // `out` refused the bytes.
  bool MoveTo(std::ostream& out, std::string& pending, std::size_t lineStart) {
    errno = 0;
    if (!out.write(pending.data(), static_cast<std::streamsize>(lineStart))) return false;
    pending.erase(0, lineStart);
    if (file_) {
      std::fflush(file_.get());
      std::rewind(file_.get());
      std::string chunk(kFlushThreshold, '\0');
      for (std::size_t left = spilled_; left > 0;) {
        const std::size_t count =
            std::fread(chunk.data(), 1, std::min(left, chunk.size()), file_.get());
        if (count == 0) throw std::runtime_error("cannot read back the temporary file");
        if (!out.write(chunk.data(), static_cast<std::streamsize>(count))) return false;
        left -= count;
      }
    }
    if (!out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()))) return false;
    Drop();
    return true;
  }

  void Drop() {
    file_.reset();
    memory_.clear();
    spilled_ = 0;
    spillFailed_ = false;
  }

 private:
  // What the file holds of the result: the spills that were written whole
  // (a failed write may have left part of the last one behind them).
  bool ReadAll(std::string& all) {
    std::fflush(file_.get());
    std::rewind(file_.get());
    all.resize(spilled_);
    return std::fread(all.data(), 1, spilled_, file_.get()) == spilled_;
  }

  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;  // deleted when closed
  std::size_t spilled_ = 0;                  // bytes of the result in the file
  std::string memory_;                       // after them, where the file failed
  bool spillFailed_ = false;
};

}  // namespace

namespace {

// How reading one input ended.
enum class InputEnd { kRead, kNulsLeftOut, kUnreadable, kLineFailed, kOutputRefused };

// One input's lines through `transform` into `out`, by way of `pending`
// (empty before and after). `block` holds kReadBlock bytes, unless the
// input is Latin text: its reader has blocks of its own. `nameInErrors`:
// a failed line's message names its input, one among several.
InputEnd FilterInput(const std::string& path, bool nameInErrors, std::istream& in,
                     std::ostream& out, std::ostream& err, const PieceTransform& transform,
                     bool latinInput, char* block, std::string& pending) {
  Input input(path, in);
  if (!input.Open(err)) return InputEnd::kUnreadable;

  // Latin text goes through the reader, which reads blocks of its own.
  std::optional<text::LatinReader> latin;
  if (latinInput)
    latin.emplace([&](char* buffer, std::size_t size) { return input.Read(buffer, size, err); },
                  kReadBlock, err);
  // A NUL in glyph text is a byte of its line, as the editor keeps it;
  // Latin text has none left, its reader took them out.
  text::TextLineStream lines(text::NulByte::KeptInLine);
  std::size_t lineNumber = 0;
  std::size_t nulLine = 0;  // the line of the first NUL left out of Latin text
  InputEnd end = InputEnd::kRead;
  // A line that does not end within its block: its start not yet
  // transcribed (a view into the block when the line ends there, a copy in
  // lineStart otherwise).
  std::string lineStart;
  std::size_t searched = 0;  // lineStart before this holds no piece end
  // Every result is written straight into `pending`. That of a line that
  // may fail begins at resultStart and is taken back if the line fails;
  // grown large before the line ends, it is moved into `held`.
  std::size_t resultStart = 0;
  HeldResult held;
  bool inLine = false;
  // Transcribes lineStart up to its last piece end, if it has one.
  auto transcribeStart = [&] {
    // Only the bytes added since the last look can hold a new end (and the
    // one before them, which an end may depend on).
    const std::size_t from = searched > 0 ? searched - 1 : 0;
    const std::size_t end = transform.pieceEnd(std::string_view(lineStart).substr(from));
    if (end > 0) {
      transform(std::string_view(lineStart).substr(0, from + end), false, pending);
      lineStart.erase(0, from + end);
      if (transform.mayFail && pending.size() - resultStart >= kFlushThreshold)
        held.Hold(pending, resultStart);
    }
    searched = lineStart.size();
  };
  // Every other piece: the parts of a line that goes on past its block.
  auto onOtherPiece = [&](std::string_view part, bool lineEnds) {
    if (!inLine) {
      ++lineNumber;
      inLine = true;
      resultStart = pending.size();
    }
    if (lineEnds) {
      if (lineStart.empty()) {
        transform(part, true, pending);
      } else {
        lineStart.append(part);
        transform(lineStart, true, pending);
        lineStart.clear();
        searched = 0;
      }
      if (!held.Empty() && !held.MoveTo(out, pending, resultStart)) throw OutputRefused{};
      pending += "\r\n";
      inLine = false;
    } else {
      // Taken a slice at a time, so that a piece stays small enough for the
      // caches whatever the size of the block.
      while (!part.empty()) {
        const std::size_t take = std::min(part.size(), kPieceSize);
        lineStart.append(part.substr(0, take));
        part.remove_prefix(take);
        if (lineStart.size() >= kPieceSize) transcribeStart();
      }
    }
    // A line that may still fail stays whole in `pending` (or `held`).
    if (pending.size() >= kFlushThreshold && !(inLine && transform.mayFail) && !Flush(out, pending))
      throw OutputRefused{};
  };
  // A whole line within its block, as nearly every line is: kept small and
  // inlined into the line loop, with nothing held before it.
  auto onPiece = [&](std::string_view part, bool lineEnds) LUMIC_ALWAYS_INLINE {
    if (!lineEnds || inLine) return onOtherPiece(part, lineEnds);
    ++lineNumber;
    inLine = true;
    resultStart = pending.size();
    transform(part, true, pending);
    pending += "\r\n";
    inLine = false;
    if (pending.size() >= kFlushThreshold && !Flush(out, pending)) throw OutputRefused{};
  };
  // Reading that fails ends the input's text where it stands: a line cut
  // short there is ended, so that the next input starts a line of its own.
  try {
    for (;;) {
      std::string_view piece;
      if (latin) {
        const std::optional<std::string_view> next = latin->Next();
        if (!next) {
          end = InputEnd::kUnreadable;
          lines.FinishPieces(onPiece);
          break;
        }
        piece = *next;
        if (const std::optional<std::size_t> nul = latin->FirstNulAt()) {
          // The lines before it are counted: it is on the line after
          // them, or on the line they are in the middle of.
          lines.FeedPieces(piece.substr(0, *nul), onPiece);
          nulLine = inLine ? lineNumber : lineNumber + 1;
          if (piece.empty()) {
            lines.FinishPieces(onPiece);
            break;
          }
          piece.remove_prefix(*nul);
        }
      } else {
        const std::int64_t count = input.Read(block, kReadBlock, err);
        if (count < 0) {
          end = InputEnd::kUnreadable;
          lines.FinishPieces(onPiece);
          break;
        }
        piece = std::string_view(block, static_cast<std::size_t>(count));
      }
      if (piece.empty() && !(latin && latin->FirstNulAt())) {
        lines.FinishPieces(onPiece);
        break;
      }
      lines.FeedPieces(piece, onPiece);
    }
  } catch (const OutputRefused& refused) {
    ReportOutputError(err, refused.error);
    return InputEnd::kOutputRefused;
  } catch (const std::exception& e) {
    err << "lumic: ";
    if (nameInErrors) err << (path == "-" ? "standard input" : path) << ": ";
    err << "line " << lineNumber << ": " << e.what() << '\n';
    end = InputEnd::kLineFailed;
    // Nothing of the failed line is written.
    if (inLine) {
      pending.resize(std::min(pending.size(), resultStart));
      held.Drop();
    }
  }
  if (!Flush(out, pending)) {
    ReportOutputError(err, errno);
    return InputEnd::kOutputRefused;
  }
  // Bytes read but not transcribed: said, and the exit status shows it,
  // though all the text around them is written.
  if (latin && latin->NulBytes() > 0) {
    const std::size_t count = latin->NulBytes();
    err << "lumic: " << (path == "-" ? "standard input" : path) << ": line " << nulLine << ": "
        << count << (count == 1 ? " NUL byte" : " NUL bytes") << " left out\n";
    if (end == InputEnd::kRead) end = InputEnd::kNulsLeftOut;
  }
  return end;
}

// Every input in order into one output: an unreadable one is passed over
// (status 2 at the end), a failed line or refused output ends the run.
int FilterAll(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
              std::ostream& err, const PieceTransform& transform,
              const std::function<void()>& onInputStart, bool latinInput) {
  static const std::vector<std::string> kStandardInputOnly = {"-"};
  const std::vector<std::string>& inputs = paths.empty() ? kStandardInputOnly : paths;
  // Left uninitialised: only the pages that input fills are ever touched,
  // so a short input does not pay for clearing the whole block. Latin
  // text needs none: its reader has blocks of its own.
  const auto block = std::make_unique_for_overwrite<char[]>(latinInput ? 0 : kReadBlock);
  std::string pending;
  pending.reserve(kFlushThreshold + 4096);
  int status = 0;
  for (const std::string& path : inputs) {
    if (onInputStart) onInputStart();
    switch (FilterInput(path, inputs.size() > 1, in, out, err, transform, latinInput, block.get(),
                        pending)) {
      case InputEnd::kRead: break;
      case InputEnd::kNulsLeftOut: status = std::max(status, 1); break;
      case InputEnd::kUnreadable: status = 2; break;
      case InputEnd::kLineFailed: return std::max(status, 1);
      case InputEnd::kOutputRefused: return 2;
    }
  }
  return status;
}

}  // namespace

int FilterLines(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err, const LineTransform& transform,
                const std::function<void()>& onInputStart, bool latinInput) {
  PieceTransform whole;
  // Borrowed for the call: `transform` outlives it.
  whole.state = std::shared_ptr<void>(const_cast<LineTransform*>(&transform), [](void*) {});
  whole.transcribe = [](void* state, std::string_view line, bool, std::string& result) {
    result += (*static_cast<const LineTransform*>(state))(line);
  };
  whole.pieceEnd = [](std::string_view) { return std::size_t{0}; };
  return FilterAll(paths, in, out, err, whole, onInputStart, latinInput);
}

int FilterLines(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err, const PieceTransform& transform, bool latinInput) {
  return FilterAll(paths, in, out, err, transform, {}, latinInput);
}

}  // namespace lumic::cli
