// SPDX-License-Identifier: MIT
#pragma once
// The shape every lumic command shares: read text files (or standard
// input), turn each line into one output line, write it followed by CR LF.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::cli {

using LineTransform = std::function<std::string(std::string_view)>;

// The size of the blocks in which input is read (a quarter of a megabyte;
// line_filter.cpp says why).
inline constexpr std::size_t kReadBlock = std::size_t{1} << 18;

// A transcription that takes a long line in pieces, so that lumic holds a
// bounded part of it whatever its length. It is called for every line (a
// short line is one piece), so it is a plain function chosen once, with
// the state it needs beside it: no std::function and no result string per
// line.
struct PieceTransform {
  // Appends to `out` the result of `piece`, the next piece of a line (its
  // last when `lineEnds`). Every piece but the last is a start that
  // `pieceEnd` allowed. `state` is the `state` below.
  using Transcribe = void (*)(void* state, std::string_view piece, bool lineEnds, std::string& out);
  Transcribe transcribe = nullptr;
  // What `transcribe` keeps from piece to piece, or what it wraps; may be null.
  std::shared_ptr<void> state;
  // The length of the longest start of the rest of a line that may be
  // transcribed before the line goes on; 0 when there is none yet.
  std::size_t (*pieceEnd)(std::string_view) = nullptr;
  // A line that can fail: nothing of it is written when it fails.
  bool mayFail = true;
  // Where not null: `transcribe` of a line's last piece followed by CR LF,
  // in one go, for a transform that can append both at once (the lines
  // are then written by a loop of its own, so that the others pay nothing
  // for the choice).
  using TranscribeWithCrLf = void (*)(void* state, std::string_view piece, std::string& out);
  TranscribeWithCrLf transcribeLastPieceWithCrLf = nullptr;
  // The line filter's own way: it writes CR LF after the line itself.
  static constexpr bool kWritesCrLf = false;

  void operator()(std::string_view piece, bool lineEnds, std::string& out) const {
    transcribe(state.get(), piece, lineEnds, out);
  }
};

// Reads `paths` in order (UTF-8 names; "-" for `in`; none at all reads `in`)
// as one output, and writes transform(line) + CR LF for every line to `out`.
// Each file is a text of its own: its last line ends with the file, even
// without a line end, and Latin input decides its encoding file by file. A
// NUL is a byte of its line. Standard input named more than once is
// read once: it is at its end the next time. The input is read block by
// block and each line is written soon after its block is read, so a file of
// any size takes memory only for its longest line.
//   - A file that cannot be read: one line "lumic: <path>: <reason>" on
//     `err` (the lines read before a failure stay written); the other files
//     are still read, and the exit status is 2.
//   - A transform that throws: the lines before it are written, `err` gets
//     "lumic: line N: <message>" (with several inputs "lumic: <path>: line
//     N: <message>"), nothing more is read and the exit status is 1 (2 if a
//     file had failed before).
//   - Latin input holding NUL bytes: they are left out (text/latin_reader.h),
//     the rest is read, and `err` gets "lumic: <path>: line N: <count> NUL
//     bytes left out" for the file, N the line of the first; the exit
//     status is 1 (2 if a file could not be read).
//   - Output that `out` refuses (a full disk): "lumic: standard output:
//     write error: <reason>" on `err`, exit status 2, and nothing more is
//     read.
// `onInputStart`, when given, is called before each input's first line.
//
// With `latinInput` the input is Latin text, read as LumTrans's Open reads a
// file (text/latin_reader.h): UTF-8 or Windows-1252 as its bytes show, the
// lines handed to `transform` as Windows-1252 bytes.
int FilterLines(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err, const LineTransform& transform,
                const std::function<void()>& onInputStart = {}, bool latinInput = false);

// The same with a line taken in pieces: a long line costs memory for the
// read block and one piece. The result of a line that can fail is held
// until the line ends (written straight into the output buffer, and taken
// back if the line fails); beyond 256 KiB it waits in an unnamed temporary
// file (in memory where none can be made).
int FilterLines(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err, const PieceTransform& transform, bool latinInput = false);

}  // namespace lumic::cli
