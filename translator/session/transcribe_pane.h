// SPDX-License-Identifier: MIT
#pragma once
// Translating a whole pane: the Latin text's lines, each through
// TranscribeLine, into glyph lines. Plain bytes in, plain bytes out.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumic::translator {

// The lines of a pane's text, separated by '\n'. A final '\n' does not start
// one more line, so an empty text has no lines (as in a text file).
std::vector<std::string_view> SplitPaneLines(std::string_view text);

struct PaneTranscription {
  std::vector<std::string> lines;    // one glyph line per Latin line, in order
  std::optional<std::string> error;  // set when a line failed; `lines` ends before it
  bool cancelled = false;            // `keepGoing` said stop; `lines` ends there
};

// Transcribes the lines of `latinText` (Windows-1252 bytes) in order and
// stops at the first line whose transcription throws, keeping the lines
// before it and the error's message. `keepGoing`, when given, hears every
// kPaneProgressLines lines how many bytes of the text are done, and stops
// the transcription there when it answers false.
inline constexpr std::size_t kPaneProgressLines = 4096;
PaneTranscription TranscribePane(std::string_view latinText,
                                 const std::function<bool(std::size_t)>& keepGoing = {});

// The glyph lines as one text with '\n' between them.
std::string JoinPaneLines(const std::vector<std::string>& lines);

}  // namespace lumic::translator
