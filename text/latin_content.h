// SPDX-License-Identifier: MIT
#pragma once
// A Latin file's bytes made fit for reading as text, before its encoding
// is decided (latin_encoding.h). Two kinds of file would otherwise lose
// text without a word:
//
//   NUL bytes   A text file ends at its first NUL, so everything after a
//               stray NUL (a file patched by a tool, or glued from pieces)
//               would be cut off. The NULs are left out instead and the
//               text after them kept; the reader says where they were.
//   UTF-16      A file with a UTF-16 byte-order mark and an even length
//               (as some editors save "Unicode" text) is all NULs and pairs
//               of bytes to an 8-bit reader. It is turned into UTF-8.
//
// Either way the bytes read are not the file's bytes, so saving the text
// over the file changes it in more than the user's edits: a reader should
// say so before it does.

#include <cstddef>
#include <string>
#include <string_view>

namespace lumic::text {

struct ReadableLatin {
  std::string bytes;             // the content as 8-bit or UTF-8 text, without NULs
  std::size_t nulBytes = 0;      // NUL bytes (or, in UTF-16, NUL characters) left out
  std::size_t firstNulLine = 0;  // the 1-based line of the first of them; 0 when none
  bool fromUtf16 = false;        // the content was UTF-16 with a byte-order mark
  // Whether `bytes` differs from the content in more than having been read.
  bool altered() const { return nulBytes > 0 || fromUtf16; }
};

ReadableLatin MakeLatinReadable(std::string_view content);

// Whether `content` is read as UTF-16 by the rule above: a byte-order mark
// and an even length.
bool IsUtf16WithMark(std::string_view content);

// The UTF-16 text after a byte-order mark as UTF-8, piece by piece, for a
// reader that cannot hold the file whole: the same conversion as
// MakeLatinReadable's. A NUL character is left out, and `onNul` (when
// given) is called in its place, `out` then holding all that comes before
// it; an unpaired surrogate becomes U+FFFD.
class Utf16ToUtf8 {
 public:
  using OnNul = void (*)(void* context);
  explicit Utf16ToUtf8(bool bigEndian, OnNul onNul = nullptr, void* context = nullptr)
      : bigEndian_(bigEndian), onNul_(onNul), context_(context) {}
  void Feed(std::string_view bytes, std::string& out);
  // The end of the text: a high surrogate left waiting is unpaired.
  void Finish(std::string& out);

 private:
  void Unit(char16_t unit, std::string& out);

  bool bigEndian_;
  OnNul onNul_;
  void* context_;
  int oddByte_ = -1;            // the first byte of a unit whose second has not come
  char16_t highSurrogate_ = 0;  // waiting for its low surrogate; 0 when none
};

}  // namespace lumic::text
