// SPDX-License-Identifier: MIT
#include "text/latin_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "text/high_bytes.h"

namespace lumic::text {

// Nothing is read or opened here; the first Next() does that. `err` is kept by reference and must
// outlive the reader. `blockSize` must be above zero: a source asked for no bytes can only answer
// 0, which means the end.
LatinReader::LatinReader(Source source, std::size_t blockSize, std::ostream& err,
                         bool temporaryFile)
    : source_(std::move(source)),
      block_(new char[blockSize]),
      blockSize_(blockSize),
      err_(err),
      temporaryFile_(temporaryFile) {}

LatinReader::~LatinReader() = default;

// Works in phases: ASCII blocks pass through while encoding_ is unset, Decide or DecideUtf16 then
// reads ahead and sets it, and from there bytes come through ReadRaw, or NextUtf16 for UTF-16. An
// empty piece tells the caller that the text is over, so the loop goes round again whenever a
// block yields nothing before the end.
std::optional<std::string_view> LatinReader::Next() {
  nulAt_.reset();
  for (;;) {
    // A failure is final: later calls stop here and do not touch the source again.
    if (failed_) return std::nullopt;
    if (utf16_) return NextUtf16();
    if (!encoding_) {
      std::int64_t count = 0;
      if (!started_) {
        // The byte-order mark is looked for before any NUL is taken out:
        // UTF-16 is full of them.
        started_ = true;
        count = source_(block_.get(), blockSize_);
        if (count < 0) {
          failed_ = true;
          return std::nullopt;
        }
        const std::string_view first(block_.get(), static_cast<std::size_t>(count));
        if (!first.empty() && (first[0] == '\xFF' || first[0] == '\xFE')) {
          // The whole block has been spooled, so nothing is emitted from it now; the next round
          // reads it back from its start.
          if (!DecideUtf16(first)) return std::nullopt;
          continue;
        }
        count = static_cast<std::int64_t>(DropNuls(block_.get(), first.size()));
        if (count == 0 && !first.empty()) continue;  // only NULs: not the end
      } else {
        count = ReadWithoutNuls(block_.get(), blockSize_);
        if (count < 0) {
          failed_ = true;
          return std::nullopt;
        }
      }
      const std::string_view piece(block_.get(), static_cast<std::size_t>(count));
      const std::size_t at = FirstHigh(piece);
      if (at == piece.size()) return Emit(piece);  // ASCII reads the same either way
      // Only the bytes from the first high one on are spooled. Decide reads ahead into a buffer of
      // its own, so the ASCII before them is still intact in block_ and goes out first.
      if (!Decide(piece.substr(at))) return std::nullopt;
      if (at > 0) return Emit(piece.substr(0, at));
      continue;
    }
    const std::int64_t count = ReadRaw(block_.get(), blockSize_);
    if (count < 0) {
      failed_ = true;
      return std::nullopt;
    }
    const std::string_view raw(block_.get(), static_cast<std::size_t>(count));
    const std::string_view piece = Emit(raw);
    // A piece of characters without bytes converts to nothing, which is
    // not the end: read on.
    if (raw.empty() || !piece.empty()) return piece;
  }
}

std::string_view LatinReader::Emit(std::string_view raw) {
  std::optional<std::size_t> nulIn;
  const std::size_t start = emitted_;
  emitted_ += raw.size();
  // A NUL at the very end of a piece belongs to the next one. For the input "ab" and a NUL,
  // firstNul_ is 2: the piece "ab" covers positions 0 and 1 and does not claim it, and the empty
  // end piece, which starts at 2, reports it at 0.
  if (firstNul_ && *firstNul_ >= start && (*firstNul_ < emitted_ || raw.empty()))
    nulIn = *firstNul_ - start;
  if (encoding_ == LatinEncoding::Utf8) return Convert(raw, nulIn, raw.empty());
  Place(nulIn, raw, raw.empty());
  return raw;
}

std::string_view LatinReader::Convert(std::string_view utf8, std::optional<std::size_t> nulIn,
                                      bool atEnd) {
  converted_.clear();
  std::optional<std::size_t> nulOut;
  if (nulIn) {
    // Converting the text before the NUL by itself makes the output's length the NUL's position
    // there: for C3 A9 NUL 61, nulIn is 2 and nulOut is 1. decoder_ keeps its state between calls,
    // so a character split here or between blocks still comes out whole.
    decoder_.Feed(utf8.substr(0, *nulIn), converted_);
    nulOut = converted_.size();
    utf8.remove_prefix(*nulIn);
  }
  decoder_.Feed(utf8, converted_);
  Place(nulOut, converted_, atEnd);
  return converted_;
}

void LatinReader::Place(std::optional<std::size_t> nulIn, std::string_view piece, bool atEnd) {
  if (nulIn) {
    // Next() does not return an empty piece before the end, so a position set for it would be
    // lost. It is carried to the start of the next piece that has bytes, or to the end.
    if (piece.empty() && !atEnd)
      nulToReport_ = true;
    else
      nulAt_ = nulIn;
  } else if (nulToReport_ && (!piece.empty() || atEnd)) {
    nulAt_ = 0;
    nulToReport_ = false;
  }
}

std::size_t LatinReader::DropNuls(char* data, std::size_t size) {
  char* nul = static_cast<char*>(std::memchr(data, 0, size));
  if (nul == nullptr) {
    kept_ += size;
    return size;
  }
  // With kept_ at 10 and the data x NUL y, firstNul_ becomes 11, the data closes up to "xy" and
  // kept_ ends at 12. Bytes must pass through here once and in text order, since Emit compares
  // firstNul_ with its own running count.
  if (!firstNul_) firstNul_ = kept_ + static_cast<std::size_t>(nul - data);
  char* to = nul;
  for (const char* from = nul; from != data + size; ++from) {
    if (*from == '\0')
      ++nulBytes_;
    else
      *to++ = *from;
  }
  const auto count = static_cast<std::size_t>(to - data);
  kept_ += count;
  return count;
}

std::int64_t LatinReader::ReadWithoutNuls(char* buffer, std::size_t size) {
  for (;;) {
    const std::int64_t count = source_(buffer, size);
    if (count <= 0) return count;
    const std::size_t kept = DropNuls(buffer, static_cast<std::size_t>(count));
    // A block of NULs alone leaves 0 bytes, which the caller would take for the end, so another is
    // read.
    if (kept > 0) return static_cast<std::int64_t>(kept);
  }
}

bool LatinReader::Decide(std::string_view rest) {
  if (temporaryFile_) spoolFile_.reset(std::tmpfile());
  Utf8Check check;
  // Checks and keeps `bytes`; true once the encoding is known: the check
  // failed.
  const auto take = [&](std::string_view bytes) {
    check.Feed(bytes);
    // Bytes that fail the check are kept too: they are text, and ReadRaw must give them back.
    if (!Spool(bytes)) failed_ = true;
    return !check.ValidSoFar();
  };
  bool known = take(rest);
  if (!known && !failed_) {
    const std::unique_ptr<char[]> ahead(new char[blockSize_]);
    while (!known && !failed_) {
      const std::int64_t count = ReadWithoutNuls(ahead.get(), blockSize_);
      if (count < 0) {
        failed_ = true;
        break;
      }
      if (count == 0) {
        sourceEnded_ = true;
        break;
      }
      known = take(std::string_view(ahead.get(), static_cast<std::size_t>(count)));
    }
  }
  if (failed_) return false;
  // A sequence cut off by the end of the input passes ValidSoFar but not ValidAtEnd, which makes
  // the text Windows-1252.
  encoding_ =
      check.SawNonAscii() && check.ValidAtEnd() ? LatinEncoding::Utf8 : LatinEncoding::Windows1252;
  // C requires a repositioning between writing to a stream and reading from it, besides the need
  // to start at the first byte.
  if (spoolFile_) std::rewind(spoolFile_.get());
  spooling_ = true;
  return true;
}

bool LatinReader::DecideUtf16(std::string_view first) {
  if (temporaryFile_) spoolFile_.reset(std::tmpfile());
  std::string mark(first.substr(0, 2));  // the first two bytes, however the reads fall
  std::uint64_t length = first.size();
  // NULs stay in: in UTF-16 they are halves of units, and the even-length test counts them.
  if (!Spool(first)) failed_ = true;
  const std::unique_ptr<char[]> ahead(new char[blockSize_]);
  while (!failed_) {
    const std::int64_t count = source_(ahead.get(), blockSize_);
    if (count < 0) failed_ = true;
    if (count <= 0) break;
    const std::string_view bytes(ahead.get(), static_cast<std::size_t>(count));
    if (mark.size() < 2) mark += bytes.substr(0, 2 - mark.size());
    length += bytes.size();
    if (!Spool(bytes)) failed_ = true;
  }
  if (failed_) return false;
  const bool bigEndian = mark == "\xFE\xFF";
  sourceEnded_ = true;
  if (spoolFile_) std::rewind(spoolFile_.get());
  spooling_ = true;
  if ((bigEndian || mark == "\xFF\xFE") && length % 2 == 0) {
    // NextUtf16 hands Convert UTF-8, so this is the encoding from here on.
    encoding_ = LatinEncoding::Utf8;
    skip_ = 2;
    // The converter keeps `this`, which stays valid because a LatinReader can be neither copied
    // nor moved.
    utf16_ = std::make_unique<Utf16ToUtf8>(
        bigEndian,
        [](void* context) {
          auto& reader = *static_cast<LatinReader*>(context);
          if (reader.nulBytes_++ == 0) reader.utf16Nul_ = reader.utf8_.size();
        },
        this);
  } else {
    // Not UTF-16 after all: 8-bit bytes, which "\xFF" or "\xFE" cannot
    // start as UTF-8, with their NULs still in them.
    encoding_ = LatinEncoding::Windows1252;
    dropSpoolNuls_ = true;
  }
  return true;
}

std::optional<std::string_view> LatinReader::NextUtf16() {
  for (;;) {
    const std::int64_t count = ReadRaw(block_.get(), blockSize_);
    if (count < 0) {
      failed_ = true;
      return std::nullopt;
    }
    std::string_view raw(block_.get(), static_cast<std::size_t>(count));
    // With very small blocks the mark may span several reads, so skip_ is used up bit by bit.
    const std::size_t skip = std::min(skip_, raw.size());
    raw.remove_prefix(skip);
    skip_ -= skip;
    utf8_.clear();
    utf16Nul_.reset();
    if (count == 0)
      utf16_->Finish(utf8_);
    else
      utf16_->Feed(raw, utf8_);
    const std::string_view piece = Convert(utf8_, utf16Nul_, count == 0);
    if (count == 0 || !piece.empty()) return piece;
  }
}

bool LatinReader::Spool(std::string_view bytes) {
  if (!spoolFile_) {
    spoolMemory_.append(bytes);
    return true;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), spoolFile_.get()) == bytes.size()) return true;
  err_ << "lumic: temporary file: " << std::strerror(errno) << '\n';
  return false;
}

std::int64_t LatinReader::ReadRaw(char* buffer, std::size_t size) {
  if (spooling_) {
    std::size_t count = 0;
    if (spoolFile_) {
      count = std::fread(buffer, 1, size, spoolFile_.get());
      if (std::ferror(spoolFile_.get())) {
        err_ << "lumic: temporary file: " << std::strerror(errno) << '\n';
        return -1;
      }
    } else {
      count = std::min(size, spoolMemory_.size() - spoolRead_);
      std::memcpy(buffer, spoolMemory_.data() + spoolRead_, count);
      spoolRead_ += count;
    }
    if (count > 0 && dropSpoolNuls_) {
      count = DropNuls(buffer, count);
      // As in ReadWithoutNuls, 0 must not stand for a block of NULs.
      if (count == 0) return ReadRaw(buffer, size);
    }
    if (count > 0) return static_cast<std::int64_t>(count);
    // Everything read ahead is back: on with the source.
    spooling_ = false;
    // Closing a file from tmpfile also deletes it.
    spoolFile_.reset();
    std::string().swap(spoolMemory_);
  }
  if (sourceEnded_) return 0;
  return ReadWithoutNuls(buffer, size);
}

}  // namespace lumic::text
