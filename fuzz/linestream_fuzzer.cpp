// SPDX-License-Identifier: MIT
// lumic's streaming line reader: the text cut into pieces of fuzzed sizes
// (empty pieces, a CR at the end of one piece and its LF at the start of the
// next, a NUL in any piece) gives exactly the lines of the whole-text reader,
// none holding CR, LF or NUL. The line-end finder that both readers use
// gives, from every position, the first CR or LF that a plain search finds.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/text_line_stream.h"
#include "text/textfile.h"

namespace {

using lumic::fuzz::Check;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) (all += line) += '|';
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  // Piece sizes, used in turn until the text is used up.
  std::vector<std::size_t> sizes(provider.ConsumeIntegralInRange<std::size_t>(1, 8));
  for (std::size_t& s : sizes) s = provider.ConsumeIntegralInRange<std::size_t>(0, 40);
  if (std::all_of(sizes.begin(), sizes.end(), [](std::size_t s) { return s == 0; }))
    sizes.back() = 1;
  const std::string text = provider.ConsumeRemainingBytesAsString();

  lumic::text::TextLineStream stream;
  std::vector<std::string> lines;
  const auto onLine = [&lines](std::string_view line) { lines.emplace_back(line); };
  std::string cuts;  // the pieces as fed, for the message
  for (std::size_t at = 0, turn = 0; at < text.size(); ++turn) {
    const std::size_t take = std::min(sizes[turn % sizes.size()], text.size() - at);
    stream.Feed(std::string_view(text).substr(at, take), onLine);
    (cuts += text.substr(at, take)) += '|';
    at += take;
  }
  stream.Finish(onLine);

  std::vector<std::string> expected;
  for (const std::string_view line : lumic::text::SplitTextLines(text)) expected.emplace_back(line);
  for (const std::string& line : lines)
    Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
          "no line holds CR, LF or NUL", {{"pieces, each followed by |", cuts}, {"line", line}});
  Check(lines == expected, "the pieces give the lines of the whole text",
        {{"pieces, each followed by |", cuts},
         {"lines", Joined(lines)},
         {"expected", Joined(expected)}});
  lumic::text::LineEndFinder finder(text);
  for (std::size_t from = 0, plain = 0; from <= text.size(); ++from) {
    plain = std::max(plain, from);
    while (plain < text.size() && text[plain] != '\r' && text[plain] != '\n') ++plain;
    const std::size_t found = finder.Next(from);
    Check(found == plain, "the line-end finder finds the first CR or LF from each position",
          {{"text", text},
           {"from", std::to_string(from)},
           {"found", std::to_string(found)},
           {"expected", std::to_string(plain)}});
  }
  Check(stream.Ended() == (text.find('\0') != std::string::npos),
        "the stream has ended exactly when it met a NUL", {{"pieces, each followed by |", cuts}});
  return 0;
}
