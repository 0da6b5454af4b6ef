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

// Written after every line (PieceTransform::WithCrLf writes it too).
constexpr std::string_view kLineEnd = "\r\n";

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

// Input is read in blocks of kReadBlock bytes (line_filter.h) into one
// buffer, and lines are transcribed as their blocks arrive: a large file is
// never held whole, so it costs no memory, and no fresh pages, in
// proportion to its size. A quarter of a megabyte: every page of the block
// and of the output buffer is faulted in once, and with 1 MiB each that
// took about 5 ms of system time on a 1 MB file (hyperfine: 9.0 ms against
// 4.2 ms), nearly as much as transcribing it; on a 40 MB file the larger
// block saved nothing measurable.
static_assert(kReadBlock == std::size_t{1} << 18, "measured at a quarter of a megabyte");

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

// A transform of whole lines: a line is never taken in pieces (no start of
// it may be transcribed before it ends), and a line may fail.
class WholeLines {
 public:
  explicit WholeLines(const LineTransform& transform) : transform_(transform) {}

  static constexpr bool mayFail = true;
  static std::size_t pieceEnd(std::string_view) { return 0; }
  void operator()(std::string_view line, bool, std::string& out) const { out += transform_(line); }
  static constexpr bool kWritesCrLf = false;

 private:
  const LineTransform& transform_;
};

// A PieceTransform whose `transcribeLastPieceWithCrLf` writes each line's
// last piece with its CR LF.
struct CrLfPieceTransform {
  explicit CrLfPieceTransform(const PieceTransform& t)
      : transform(t), pieceEnd(t.pieceEnd), mayFail(t.mayFail) {}

  const PieceTransform& transform;
  std::size_t (*pieceEnd)(std::string_view);
  bool mayFail;
  static constexpr bool kWritesCrLf = true;

  void operator()(std::string_view piece, bool lineEnds, std::string& out) const {
    transform(piece, lineEnds, out);
  }
  void WithCrLf(std::string_view piece, std::string& out) const {
    transform.transcribeLastPieceWithCrLf(transform.state.get(), piece, out);
  }
};

// Writes the lines of one input, as the line stream hands them on in parts,
// through `transform` into the output buffer `pending` (empty before and
// after), each followed by CR LF. `Transform` is called as
// transform(piece, lineEnds, out) and has pieceEnd and mayFail as
// PieceTransform has. Throws OutputRefused once `out` refuses bytes, and
// passes on what the transform throws for a line that cannot be
// transcribed.
template <typename Transform>
class LineWriter {
 public:
  LineWriter(const Transform& transform, std::ostream& out, std::string& pending)
      : transform_(transform), out_(out), pending_(pending) {}

  // The next part of a line; the line's last when `lineEnds`. A whole line
  // within its block, as nearly every line is, takes the short path, kept
  // small and inlined into the line stream's loop.
  LUMIC_ALWAYS_INLINE void operator()(std::string_view part, bool lineEnds) {
    if (!lineEnds || inLine_) return TakeOtherPart(part, lineEnds);
    BeginLine();
    if constexpr (Transform::kWritesCrLf) {
      transform_.WithCrLf(part, pending_);
      LineWritten();
    } else {
      transform_(part, true, pending_);
      EndLine();
    }
  }

  // The lines begun so far.
  std::size_t LineNumber() const { return lineNumber_; }
  // The line that the next byte of the text belongs to: the one it is in
  // the middle of, or the next.
  std::size_t LineOfNextByte() const { return inLine_ ? lineNumber_ : lineNumber_ + 1; }

  // After a line failed: nothing of it is written.
  void DropFailedLine() {
    if (!inLine_) return;
    pending_.resize(std::min(pending_.size(), resultStart_));
    held_.Drop();
  }

 private:
  // Every result is written straight into `pending_`. That of a line that
  // may fail begins at resultStart_ and is taken back if the line fails.
  void BeginLine() {
    ++lineNumber_;
    inLine_ = true;
    resultStart_ = pending_.size();
  }

  void EndLine() {
    pending_ += kLineEnd;
    LineWritten();
  }

  // The line and its end are in `pending_`.
  void LineWritten() {
    inLine_ = false;
    if (pending_.size() >= kFlushThreshold && !Flush(out_, pending_)) throw OutputRefused{};
  }

  // Every other part: those of a line that goes on past its block.
  void TakeOtherPart(std::string_view part, bool lineEnds) {
    if (!inLine_) BeginLine();
    if (lineEnds) {
      EndLongLine(part);
      return;
    }
    GatherLongLine(part);
    // A line that may still fail stays whole in `pending_` (or `held_`).
    if (pending_.size() >= kFlushThreshold && !transform_.mayFail && !Flush(out_, pending_))
      throw OutputRefused{};
  }

  // Keeps `part` of a line that has not ended, a slice at a time, so that a
  // piece stays small enough for the caches whatever the size of the block.
  void GatherLongLine(std::string_view part) {
    while (!part.empty()) {
      const std::size_t take = std::min(part.size(), kPieceSize);
      lineStart_.append(part.substr(0, take));
      part.remove_prefix(take);
      if (lineStart_.size() >= kPieceSize) TranscribeStart();
    }
  }

  // Transcribes lineStart_ up to its last piece end, if it has one. A
  // result grown large before its line ends is moved into `held_`.
  void TranscribeStart() {
    // Only the bytes added since the last look can hold a new end (and the
    // one before them, which an end may depend on).
    const std::size_t from = searched_ > 0 ? searched_ - 1 : 0;
    const std::size_t end = transform_.pieceEnd(std::string_view(lineStart_).substr(from));
    if (end > 0) {
      transform_(std::string_view(lineStart_).substr(0, from + end), false, pending_);
      lineStart_.erase(0, from + end);
      if (transform_.mayFail && pending_.size() - resultStart_ >= kFlushThreshold)
        held_.Hold(pending_, resultStart_);
    }
    searched_ = lineStart_.size();
  }

  // The last part of a line that went on past its block: the rest of the
  // line transcribed, and what was held of its result written before it.
  void EndLongLine(std::string_view last) {
    if (lineStart_.empty()) {
      transform_(last, true, pending_);
    } else {
      lineStart_.append(last);
      transform_(lineStart_, true, pending_);
      lineStart_.clear();
      searched_ = 0;
    }
    if (!held_.Empty() && !held_.MoveTo(out_, pending_, resultStart_)) throw OutputRefused{};
    EndLine();
  }

  const Transform& transform_;
  std::ostream& out_;
  std::string& pending_;
  std::size_t lineNumber_ = 0;
  bool inLine_ = false;
  std::size_t resultStart_ = 0;
  // A line that does not end within its block: its start not yet
  // transcribed.
  std::string lineStart_;
  std::size_t searched_ = 0;  // lineStart_ before this holds no piece end
  HeldResult held_;
};

// One input's lines through `transform` into `out`, by way of `pending`
// (empty before and after). `block` holds kReadBlock bytes, unless the
// input is Latin text: its reader has blocks of its own. `nameInErrors`:
// a failed line's message names its input, one among several.
template <typename Transform>
InputEnd FilterInput(const std::string& path, bool nameInErrors, std::istream& in,
                     std::ostream& out, std::ostream& err, const Transform& transform,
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
  LineWriter<Transform> writer(transform, out, pending);
  std::size_t nulLine = 0;  // the line of the first NUL left out of Latin text
  InputEnd end = InputEnd::kRead;
  // Reading that fails ends the input's text where it stands: a line cut
  // short there is ended, so that the next input starts a line of its own.
  try {
    for (;;) {
      std::string_view piece;
      if (latin) {
        const std::optional<std::string_view> next = latin->Next();
        if (!next) {
          end = InputEnd::kUnreadable;
          lines.FinishPieces(writer);
          break;
        }
        piece = *next;
        if (const std::optional<std::size_t> nul = latin->FirstNulAt()) {
          // The lines before it are counted: it is on the line after
          // them, or on the line they are in the middle of.
          lines.FeedPieces(piece.substr(0, *nul), writer);
          nulLine = writer.LineOfNextByte();
          if (piece.empty()) {
            lines.FinishPieces(writer);
            break;
          }
          piece.remove_prefix(*nul);
        }
      } else {
        const std::int64_t count = input.Read(block, kReadBlock, err);
        if (count < 0) {
          end = InputEnd::kUnreadable;
          lines.FinishPieces(writer);
          break;
        }
        piece = std::string_view(block, static_cast<std::size_t>(count));
      }
      if (piece.empty() && !(latin && latin->FirstNulAt())) {
        lines.FinishPieces(writer);
        break;
      }
      lines.FeedPieces(piece, writer);
    }
  } catch (const OutputRefused& refused) {
    ReportOutputError(err, refused.error);
    return InputEnd::kOutputRefused;
  } catch (const std::exception& e) {
    err << "lumic: ";
    if (nameInErrors) err << (path == "-" ? "standard input" : path) << ": ";
    err << "line " << writer.LineNumber() << ": " << e.what() << '\n';
    end = InputEnd::kLineFailed;
    writer.DropFailedLine();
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
template <typename Transform>
int FilterAll(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
              std::ostream& err, const Transform& transform,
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
  return FilterAll(paths, in, out, err, WholeLines(transform), onInputStart, latinInput);
}

int FilterLines(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err, const PieceTransform& transform, bool latinInput) {
  if (transform.transcribeLastPieceWithCrLf != nullptr)
    return FilterAll(paths, in, out, err, CrLfPieceTransform(transform), {}, latinInput);
  return FilterAll(paths, in, out, err, transform, {}, latinInput);
}

}  // namespace lumic::cli
