// SPDX-License-Identifier: MIT
#include "translator/session/transcribe_pane.h"

#include <exception>

#include "translator/translum/translum.h"

namespace lumic::translator {

// Cuts a text into lines, transcribes them in order until one throws or the caller stops it, and
// joins glyph lines again. The lines are views into the caller's text, so it must outlive them.
std::vector<std::string_view> SplitPaneLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // For "a\n", start becomes 2, the size, and the loop ends without adding an empty line.
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

PaneTranscription TranscribePane(std::string_view latinText,
                                 const std::function<bool(std::size_t)>& keepGoing) {
  PaneTranscription result;
  const std::vector<std::string_view> latinLines = SplitPaneLines(latinText);
  result.lines.reserve(latinLines.size());
  for (const std::string_view line : latinLines) {
    // First asked with 4096 lines done, before the next; the view's address inside latinText gives
    // the bytes done.
    if (keepGoing && result.lines.size() % kPaneProgressLines == 0 && !result.lines.empty() &&
        !keepGoing(static_cast<std::size_t>(line.data() - latinText.data()))) {
      result.cancelled = true;
      break;
    }
    try {
      result.lines.push_back(TranscribeLine(line));
    } catch (const std::exception& e) {  // ConversionError, or running out of memory
      result.error = e.what();
      break;
    }
  }
  return result;
}

std::string JoinPaneLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Going before each line but the first, the break keeps empty lines: {"a", ""} gives "a\n".
    if (i > 0) text.push_back('\n');
    text.append(lines[i]);
  }
  return text;
}

}  // namespace lumic::translator
