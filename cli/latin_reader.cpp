// SPDX-License-Identifier: MIT
#include "cli/latin_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumic::cli {

namespace {

// The position of the first byte of `bytes` that is above 0x7F or a NUL, or
// bytes.size(): 32 bytes at a time where the processor has SSE2, eight at a
// time where it has not, byte by byte at the end.
std::size_t FirstHighOrNul(std::string_view bytes) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 32 <= bytes.size(); i += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i + 16));
    // A high byte has its sign bit set; a NUL compares equal to zero.
    const __m128i marks = _mm_or_si128(
        _mm_or_si128(a, b), _mm_or_si128(_mm_cmpeq_epi8(a, zero), _mm_cmpeq_epi8(b, zero)));
    if (_mm_movemask_epi8(marks) != 0) break;
  }
#else
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    const bool high = (word & kHighs) != 0;
    const bool zero = ((word - kOnes) & ~word & kHighs) != 0;
    if (high || zero) break;
  }
#endif
  for (; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 || b == 0) return i;
  }
  return i;
}

}  // namespace

LatinReader::LatinReader(Source source, std::size_t blockSize, std::ostream& err,
                         bool temporaryFile)
    : source_(std::move(source)),
      block_(new char[blockSize]),
      blockSize_(blockSize),
      err_(err),
      temporaryFile_(temporaryFile) {}

LatinReader::~LatinReader() = default;

std::optional<std::string_view> LatinReader::Next() {
  for (;;) {
    if (failed_) return std::nullopt;
    if (!encoding_) {
      const std::int64_t count = source_(block_.get(), blockSize_);
      if (count < 0) return std::nullopt;
      const std::string_view piece(block_.get(), static_cast<std::size_t>(count));
      const std::size_t at = FirstHighOrNul(piece);
      if (at == piece.size()) return piece;  // ASCII reads the same either way
      if (piece[at] == '\0') {
        // The text ends before any byte that could tell.
        encoding_ = text::LatinEncoding::Windows1252;
        return piece;
      }
      Decide(piece.substr(at));
      if (at > 0) return piece.substr(0, at);
      continue;
    }
    const std::int64_t count = ReadRaw(block_.get(), blockSize_);
    if (count < 0) {
      failed_ = true;
      return std::nullopt;
    }
    const std::string_view piece(block_.get(), static_cast<std::size_t>(count));
    if (piece.empty() || *encoding_ == text::LatinEncoding::Windows1252) return piece;
    converted_.clear();
    decoder_.Feed(piece, converted_);
    // A piece of characters without bytes converts to nothing, which is
    // not the end: read on.
    if (!converted_.empty()) return std::string_view(converted_);
  }
}

bool LatinReader::Decide(std::string_view rest) {
  if (temporaryFile_) spoolFile_.reset(std::tmpfile());
  text::Utf8Check check;
  // Checks and keeps `bytes`; true once the encoding is known: the check
  // failed or a NUL ended the text.
  const auto take = [&](std::string_view bytes) {
    const std::size_t nul = bytes.find('\0');
    check.Feed(bytes.substr(0, nul));
    if (!Spool(bytes)) failed_ = true;
    return nul != std::string_view::npos || !check.ValidSoFar();
  };
  bool known = take(rest);
  if (!known && !failed_) {
    const std::unique_ptr<char[]> ahead(new char[blockSize_]);
    while (!known && !failed_) {
      const std::int64_t count = source_(ahead.get(), blockSize_);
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
  encoding_ = check.SawNonAscii() && check.ValidAtEnd() ? text::LatinEncoding::Utf8
                                                        : text::LatinEncoding::Windows1252;
  if (spoolFile_) std::rewind(spoolFile_.get());
  spooling_ = true;
  return true;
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
    if (count > 0) return static_cast<std::int64_t>(count);
    // Everything read ahead is back: on with the source.
    spooling_ = false;
    spoolFile_.reset();
    std::string().swap(spoolMemory_);
  }
  if (sourceEnded_) return 0;
  return source_(buffer, size);
}

}  // namespace lumic::cli
