// SPDX-License-Identifier: MIT
// Latin files as lumic reads them, block by block: the reader that leaves
// NULs out, reads UTF-16 with a byte-order mark, and decides between UTF-8
// and Windows-1252 at the first byte above 0x7F and reads the rest ahead
// gives, for fuzzed block sizes, exactly the bytes and the NUL count of the
// whole-file rule that LumTrans's Open follows, and places the first NUL
// within the piece it hands on; and folding accents never adds a line end
// or a NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "text/accents.h"
#include "text/latin_content.h"
#include "text/latin_encoding.h"
#include "text/latin_reader.h"

using lumic::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::size_t blockSize = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
  const std::size_t readSize = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
  const std::string text = provider.ConsumeRemainingBytesAsString();

  std::size_t at = 0;
  std::ostringstream err;
  lumic::text::LatinReader reader(
      [&](char* buffer, std::size_t room) -> std::int64_t {
        const std::size_t n = std::min({room, readSize, text.size() - at});
        std::copy_n(text.data() + at, n, buffer);
        at += n;
        return static_cast<std::int64_t>(n);
      },
      blockSize, err);
  std::string read;
  bool placed = false;
  for (;;) {
    const std::optional<std::string_view> piece = reader.Next();
    Check(piece.has_value(), "reading a string never fails", {{"text", text}, {"err", err.str()}});
    if (const std::optional<std::size_t> nul = reader.FirstNulAt()) {
      Check(*nul <= piece->size() && !placed, "the first NUL is placed once, within its piece",
            {{"text", text}});
      placed = true;
    }
    if (piece->empty()) break;
    read.append(*piece);
  }
  const lumic::text::ReadableLatin readable = lumic::text::MakeLatinReadable(text);
  const std::string expected = lumic::text::LatinFileToWin1252(readable.bytes);
  Check(read == expected, "block by block gives the whole-file reading",
        {{"text", text}, {"read", read}, {"expected", expected}});
  Check(reader.NulBytes() == readable.nulBytes && placed == (readable.nulBytes > 0),
        "the NULs left out are counted and placed", {{"text", text}});

  const std::string folded = lumic::text::FoldAccents(expected);
  Check(std::count(folded.begin(), folded.end(), '\n') ==
                std::count(expected.begin(), expected.end(), '\n') &&
            std::count(folded.begin(), folded.end(), '\r') ==
                std::count(expected.begin(), expected.end(), '\r') &&
            folded.find('\0') == std::string::npos,
        "folding keeps the line ends and adds no NUL", {{"text", expected}, {"folded", folded}});
  return 0;
}
