// SPDX-License-Identifier: MIT
#pragma once
// Latin input for lumic's translate and encode, read block by block as LumTrans's
// Open reads a whole file (text/latin_content.h, then
// text/latin_encoding.h): NUL bytes left out and counted, UTF-16 with a
// byte-order mark turned into UTF-8; then valid UTF-8 holding a byte above
// 0x7F is UTF-8, anything else Windows-1252. The transcribers get
// Windows-1252 bytes either way, so a file gives the same glyph text in the
// window and from lumic.
//
// The rule looks at the whole text, but lumic reads in blocks and must not
// hold a large input in memory. So:
//   - NUL bytes are taken out of each block as it is read (one memchr where
//     there are none), and the place of the first is kept;
//   - while the bytes are ASCII both readings agree, and blocks pass on as
//     they come, with no copy;
//   - at the first byte above 0x7F the rest of the input is read ahead,
//     checked with text::Utf8Check and copied into a temporary file (in
//     memory where none can be made), until the check fails or the input
//     ends: only then is the encoding known;
//   - the copied bytes are then read back from the temporary file, and the
//     rest of the input after them, converted from UTF-8 when that is the
//     encoding.
//   - an input that starts with the first byte of a UTF-16 byte-order mark
//     (0xFF or 0xFE, never the start of UTF-8) is read ahead whole into the
//     temporary file, since only the mark and an even length make it
//     UTF-16; it is then converted as it is read back.
// An ASCII file costs one scan for NULs and one for high bytes; a
// Windows-1252 file is usually decided at its first accented letter; a
// UTF-8 file is read ahead and copied once.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/latin_content.h"
#include "text/latin_encoding.h"

namespace lumic::text {

class LatinReader {
 public:
  // Reads up to `size` bytes into `buffer`: the count, 0 at the end, -1
  // when reading failed (the reader has said why).
  using Source = std::function<std::int64_t(char* buffer, std::size_t size)>;

  // Problems with the temporary file are reported on `err` (as lumic's
  // messages are: "lumic: temporary file: <reason>"). Without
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
  std::optional<LatinEncoding> Encoding() const { return encoding_; }

  // Where in the piece that Next() last returned the first NUL of the input
  // was left out (its end: before the end of the input); none when it was
  // not there.
  std::optional<std::size_t> FirstNulAt() const { return nulAt_; }
  // The NUL bytes (in UTF-16, NUL characters) left out so far.
  std::size_t NulBytes() const { return nulBytes_; }

 private:
  // Reads the rest of the input ahead from `rest` on and sets the
  // encoding; false (failed_ set) when reading failed.
  bool Decide(std::string_view rest);
  // Reads the whole input ahead from `first`, its first block, which starts
  // as a UTF-16 byte-order mark does, and decides whether it is UTF-16;
  // false (failed_ set) when reading failed.
  bool DecideUtf16(std::string_view first);
  // The source's next bytes without their NULs: the count, 0 at the end,
  // -1 when reading failed.
  std::int64_t ReadWithoutNuls(char* buffer, std::size_t size);
  // Takes the NULs out of data[0, size): the count left.
  std::size_t DropNuls(char* data, std::size_t size);
  // `raw` (without NULs) as the next piece, converted when the text is UTF-8.
  std::string_view Emit(std::string_view raw);
  // The next piece of UTF-16 text.
  std::optional<std::string_view> NextUtf16();
  // `utf8` as Windows-1252 in converted_, the first NUL (if at `nulIn`)
  // placed in it.
  std::string_view Convert(std::string_view utf8, std::optional<std::size_t> nulIn, bool atEnd);
  // Notes where in `piece` the first NUL was (at `nulIn`), or that it is
  // still to be said: a piece that gave no bytes cannot hold it.
  void Place(std::optional<std::size_t> nulIn, std::string_view piece, bool atEnd);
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
  std::optional<LatinEncoding> encoding_;
  std::unique_ptr<std::FILE, FileCloser> spoolFile_;  // the bytes read ahead
  std::string spoolMemory_;                           // or here, without a temporary file
  std::size_t spoolRead_ = 0;                         // how much of spoolMemory_ is read back
  bool spooling_ = false;                             // reading back what was read ahead
  bool sourceEnded_ = false;                          // the source said 0 while reading ahead
  bool failed_ = false;
  bool started_ = false;        // the first block was read
  bool dropSpoolNuls_ = false;  // the bytes read ahead still hold their NULs
  Utf8ToWin1252 decoder_;
  std::string converted_;
  std::optional<std::size_t> nulAt_;
  std::size_t nulBytes_ = 0;
  std::size_t kept_ = 0;                 // bytes kept (without NULs) by DropNuls so far
  std::optional<std::size_t> firstNul_;  // where among them the first NUL was
  std::size_t emitted_ = 0;              // of them, those passed to Emit
  bool nulToReport_ = false;             // a NUL was in a piece that gave no bytes
  std::unique_ptr<Utf16ToUtf8> utf16_;   // for UTF-16 text
  std::string utf8_;                     // UTF-16 text of the last block as UTF-8
  std::size_t skip_ = 0;                 // of the bytes read back, the byte-order mark's
  std::optional<std::size_t> utf16Nul_;  // where in utf8_ the first NUL was
};

}  // namespace lumic::text
