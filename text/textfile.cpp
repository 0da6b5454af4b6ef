#include "text/textfile.h"

namespace lumic::text {

std::vector<std::string_view> SplitTextLines(std::string_view content) {
  std::vector<std::string_view> lines;
  ForEachTextLine(content, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

}  // namespace lumic::text
