// SPDX-License-Identifier: MIT
// The text-file reader on any content: no line holds CR, LF or NUL; the
// lines are those of an independent splitter (a NUL ends the text; CR LF,
// lone CR and lone LF end a line; a final line end starts no further line);
// every line is a view into the content; ForEachTextLine and SplitTextLines
// agree; writing the lines with CR LF and reading them again gives them back.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/textfile.h"

namespace {

using lumic::fuzz::Check;

std::vector<std::string> IndependentLines(std::string_view content) {
  std::vector<std::string> lines;
  std::string current;
  bool afterCr = false;
  for (const char c : content) {
    if (c == '\0') break;
    if (c == '\n' && afterCr) {  // the LF of a CR LF
      afterCr = false;
      continue;
    }
    afterCr = c == '\r';
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

std::string Joined(const std::vector<std::string_view>& lines) {
  std::string all;
  for (const std::string_view line : lines) (all += line) += '|';
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content = lumic::fuzz::AsLine(data, size);
  const std::vector<std::string_view> lines = lumic::text::SplitTextLines(content);

  for (const std::string_view line : lines) {
    Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
          "no line holds CR, LF or NUL", {{"content", content}, {"line", line}});
    Check(line.data() >= content.data() &&
              line.data() + line.size() <= content.data() + content.size(),
          "every line is a view into the content", {{"content", content}, {"line", line}});
  }

  const std::vector<std::string> expected = IndependentLines(content);
  Check(std::vector<std::string>(lines.begin(), lines.end()) == expected,
        "the lines agree with an independent splitter",
        {{"content", content}, {"lines, each followed by |", Joined(lines)}});

  std::vector<std::string_view> visited;
  lumic::text::ForEachTextLine(content,
                               [&visited](std::string_view line) { visited.push_back(line); });
  Check(visited == lines, "ForEachTextLine visits the lines SplitTextLines lists",
        {{"content", content}, {"visited, each followed by |", Joined(visited)}});

  const std::string written = lumic::text::JoinLinesCrLf(lines);
  const std::vector<std::string_view> reread = lumic::text::SplitTextLines(written);
  Check(reread == lines, "lines written with CR LF read back the same",
        {{"content", content}, {"written", written}});
  return 0;
}
