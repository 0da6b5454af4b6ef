// SPDX-License-Identifier: MIT
#pragma once
// Latin input for translate and encode, read block by block as LumTrans's
// Open reads a whole file (text/latin_encoding.h): valid UTF-8 holding a
// byte above 0x7F is UTF-8, anything else Windows-1252; the transcribers
// get Windows-1252 bytes either way, so a file gives the same glyph text in
// the window and from lumic.
//
// The rule looks at the whole text (up to a NUL, which ends it), but lumic
// reads in blocks and must not hold a large input in memory. So:
//   - while the bytes are ASCII both readings agree, and blocks pass on as
//     they come, with no copy;
//   - at the first byte above 0x7F the rest of the input is read ahead,
//     checked with text::Utf8Check and copied into a temporary file (in
//     memory where none can be made), until the check fails, a NUL ends
//     the text or the input ends: only then is the encoding known;
//   - the copied bytes are then read back from the temporary file, and the
//     rest of the input after them, converted from UTF-8 when that is the
//     encoding.
// An ASCII file costs one scan for high bytes; a Windows-1252 file is
// usually decided at its first accented letter; a UTF-8 file is read ahead
// and copied once.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/latin_encoding.h"

namespace lumic::cli {

class LatinReader {
 public:
  // Reads up to `size` bytes into `buffer`: the count, 0 at the end, -1
  // when reading failed (the reader has said why).
  using Source = std::function<std::int64_t(char* buffer, std::size_t size)>;

  // Problems with the temporary file are reported on `err`. Without
  // `temporaryFile` what is read ahead is held in memory, as where no
  // temporary file can be made.
  LatinReader(Source source, std::size_t blockSize, std::ostream& err, bool temporaryFile = true);
  ~LatinReader();
  LatinReader(const LatinReader&) = delete;
  LatinReader& operator=(const LatinReader&) = delete;

  // The next piece of the text as Windows-1252 bytes, valid until the next
  // call: empty at the end, nothing when reading failed.
  std::optional<std::string_view> Next();

  // Known once the first byte above 0x7F has been read ahead from.
  std::optional<text::LatinEncoding> Encoding() const { return encoding_; }

 private:
  // Reads the rest of the input ahead from `rest` on and sets the
  // encoding; false (failed_ set) when reading failed.
  bool Decide(std::string_view rest);
  bool Spool(std::string_view bytes);
  // The next block of bytes: first those read ahead, then the source's.
  std::int64_t ReadRaw(char* buffer, std::size_t size);

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  Source source_;
  std::unique_ptr<char[]> block_;
  std::size_t blockSize_;
  std::ostream& err_;
  bool temporaryFile_;
  std::optional<text::LatinEncoding> encoding_;
  std::unique_ptr<std::FILE, FileCloser> spoolFile_;  // the bytes read ahead
  std::string spoolMemory_;                           // or here, without a temporary file
  std::size_t spoolRead_ = 0;                         // how much of spoolMemory_ is read back
  bool spooling_ = false;                             // reading back what was read ahead
  bool sourceEnded_ = false;                          // the source said 0 while reading ahead
  bool failed_ = false;
  text::Utf8ToWin1252 decoder_;
  std::string converted_;
};

}  // namespace lumic::cli
