// SPDX-License-Identifier: MIT
#include "translator/session/translator_session.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/files.h"
#include "text/accents.h"
#include "text/cp1252.h"
#include "text/latin_content.h"
#include "text/line_ends.h"
#include "text/textfile.h"
#include "text/utf8.h"
#include "translator/session/latin_file.h"
#include "translator/session/transcribe_pane.h"
#include "translator/translum/translum.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::translator {

namespace {

// The paragraph separator as UTF-8: with a line feed, what ends a paragraph
// of the input pane.
constexpr text::Utf8Bytes kParagraphSeparatorBytes = text::EncodeUtf8(U'\u2029');
constexpr std::string_view kParagraphSeparator(kParagraphSeparatorBytes.bytes.data(),
                                               kParagraphSeparatorBytes.size);

// The length of the Unicode line end at `at` of valid UTF-8 `text`, or 0.
std::size_t LineEndAt(std::string_view text, std::size_t at) {
  return text::UnicodeLineEndLength(text.substr(at));
}

// The bytes a Unicode line end can start with: only there is one looked
// for, so that a long text of lines without one is passed over at the
// speed of a memory search.
constexpr std::string_view kLineEndLeads("\xC2\xE2", 2);
static_assert(std::ranges::all_of(text::kUnicodeLineEnds, [](char32_t c) {
  return kLineEndLeads.find(text::EncodeUtf8(c).bytes[0]) != std::string_view::npos;
}));

// Whether `c` can start a Unicode line end. Tested byte by byte in a plain
// loop: string_view::find_first_of calls memchr on the set for every byte
// of the text, which was most of the time of opening a long file.
bool IsLineEndLead(char c) { return c == kLineEndLeads[0] || c == kLineEndLeads[1]; }

// How many Unicode line ends `line` holds.
int ExtraLinesOf(std::string_view line) {
  int extra = 0;
  for (auto at = std::find_if(line.begin(), line.end(), IsLineEndLead); at != line.end();
       at = std::find_if(at, line.end(), IsLineEndLead)) {
    const std::size_t end = LineEndAt(line, static_cast<std::size_t>(at - line.begin()));
    extra += end > 0 ? 1 : 0;
    at += static_cast<std::ptrdiff_t>(std::max<std::size_t>(end, 1));
  }
  return extra;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// `text` with every Unicode line end made a line feed.
std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (const std::size_t end = LineEndAt(text, at); end > 0) {
      out.push_back('\n');
      at += end - 1;
    } else {
      out.push_back(text[at]);
    }
  }
  return out;
}

// Whether the last Latin line of the input line `line` is empty as Latin
// text: nothing after its last line end, or only characters that
// Windows-1252 has no byte for. Read from the end, it stops at the first
// character that tells.
bool EndsInEmptyLatinLine(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) --start;
    text::Utf8Decoder decoder;
    char32_t c = 0;
    bool whole = false;
    for (std::size_t i = start; i < end; ++i)
      if (decoder.Feed(static_cast<unsigned char>(line[i])) ==
          text::Utf8Decoder::Step::kCodePoint) {
        c = decoder.CodePoint();
        whole = i + 1 == end;
      }
    if (whole) {
      if (text::IsUnicodeLineEnd(c)) return true;
      if (c < 0x80 || text::UnicodeToWin1252(c)) return false;
    }
    end = start;
  }
  return true;
}

session::FileDialogOptions TextFileDialog(const char* title) {
  return {title, "Text Files (*.txt);;All files (*)", "txt", {}};
}

std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The file's full path with every link resolved; empty when there is no
// such file.
std::string CanonicalPath(const std::string& utf8) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(PathOf(utf8), error);
  if (error) return {};
  const std::u8string text = canonical.u8string();
  return std::string(text.begin(), text.end());
}

// The path as the system writes it, for messages.
std::string NativePath(std::string path) {
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return path;
}

}  // namespace

TranslatorSession::TranslatorSession(session::Dialogs& dialogs, View& view)
    : dialogs_(dialogs), view_(view) {}

// --- The input -----------------------------------------------------------

std::string TranslatorSession::inputText() const {
  std::size_t size = 0;
  for (const std::string& line : inputLines_) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < inputLines_.size(); ++i) {
    if (i > 0) text.push_back('\n');
    text.append(inputLines_[i]);
  }
  return text;
}

int TranslatorSession::latinLineCount() const {
  // A last line that is empty is no line: a final line break starts none.
  return static_cast<int>(inputLines_.size()) + extraLines_ -
         (EndsInEmptyLatinLine(inputLines_.back()) ? 1 : 0);
}

template <typename Take>
int TranslatorSession::forEachLatinLine(const std::string& line, Take take) const {
  int extra = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= line.size();) {
    const std::size_t end = i < line.size() ? LineEndAt(line, i) : 0;
    if (i < line.size() && end == 0) {
      ++i;
      continue;
    }
    take(Utf8ToWin1252(std::string_view(line).substr(start, i - start)));
    if (i == line.size()) break;
    ++extra;
    i += end;
    start = i;
  }
  return extra;
}

bool TranslatorSession::dropsAccents(const std::string& latin) const {
  return !foldAccents_ && text::HasFoldableAccents(latin);
}

int TranslatorSession::translateInputLine(const std::string& line,
                                          std::vector<LineResult>& results) const {
  return forEachLatinLine(line, [&](std::string latin) {
    LineResult result;
    result.accentsDropped = dropsAccents(latin);
    if (foldAccents_) latin = text::FoldAccents(latin);
    try {
      result.glyphs = TranscribeLine(latin);
    } catch (const std::exception& e) {  // ConversionError, or running out of memory
      result.error = e.what();
    }
    results.push_back(std::move(result));
  });
}

int TranslatorSession::firstLatinLineOf(int line) const {
  int latin = line;
  for (const LineBreaks& b : breaks_) {
    if (b.line >= line) break;
    latin += b.extraLines;
  }
  return latin;
}

std::pair<int, int> TranslatorSession::inputLineOf(int latin) const {
  int extraBefore = 0;
  for (const LineBreaks& b : breaks_) {
    const int first = b.line + extraBefore;
    if (latin < first) break;
    if (latin <= first + b.extraLines) return {b.line, latin - first};
    extraBefore += b.extraLines;
  }
  return {latin - extraBefore, 0};
}

void TranslatorSession::rebuildBreaks() {
  breaks_.clear();
  extraLines_ = 0;
  for (std::size_t i = 0; i < inputLines_.size(); ++i) {
    if (const int extra = ExtraLinesOf(inputLines_[i]); extra > 0) {
      breaks_.push_back({static_cast<int>(i), extra});
      extraLines_ += extra;
    }
  }
}

std::optional<OutputChange> TranslatorSession::editInput(const InputEdit& edit, EditKind kind) {
  const int size = static_cast<int>(inputLines_.size());
  if (edit.first < 0 || edit.removed < 0 || edit.first > size - edit.removed)
    throw std::out_of_range("an edit outside the input's lines");
  inputModified_ = kind == EditKind::kTyped;

  // An edit that reaches the end is made to put a line in place of the
  // last one, so that it holds the new last line: an empty last line is no
  // Latin line, and which line that is may change with the edit.
  int first = edit.first;
  int removed = edit.removed;
  std::vector<std::string> lines = edit.lines;
  if (first + removed == size && (removed == 0 || lines.empty()) && first > 0) {
    --first;
    ++removed;
    lines.insert(lines.begin(), inputLines_[static_cast<std::size_t>(first)]);
  }
  // The input always holds a line, empty or not.
  if (lines.empty() && removed == size) lines.emplace_back();

  const bool follow = translateAsYouType_ && inSync_;
  const int firstLatin = follow ? firstLatinLineOf(first) : 0;
  const int oldEnd = follow ? std::min(firstLatinLineOf(first + removed), lineCount_) : 0;

  // The lines, and their breaks in place of the old ones.
  std::vector<LineResult> fresh;
  std::vector<LineBreaks> freshBreaks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = first + static_cast<int>(i);
    const int extra = follow ? translateInputLine(lines[i], fresh) : ExtraLinesOf(lines[i]);
    if (extra > 0) freshBreaks.push_back({line, extra});
  }
  const int delta = static_cast<int>(lines.size()) - removed;
  const auto byLine = [](const LineBreaks& b, int n) { return b.line < n; };
  const auto firstGone = std::lower_bound(breaks_.begin(), breaks_.end(), first, byLine);
  const auto lastGone = std::lower_bound(firstGone, breaks_.end(), first + removed, byLine);
  for (auto it = firstGone; it != lastGone; ++it) extraLines_ -= it->extraLines;
  for (auto it = lastGone; it != breaks_.end(); ++it) it->line += delta;
  for (const LineBreaks& b : freshBreaks) extraLines_ += b.extraLines;
  breaks_.insert(breaks_.erase(firstGone, lastGone), freshBreaks.begin(), freshBreaks.end());

  // Lines replaced one for one are assigned in place, and only the rest is
  // erased or inserted: a key stroke in a long text moves no other line.
  const auto at = inputLines_.begin() + first;
  const auto kept = static_cast<std::ptrdiff_t>(std::min(lines.size(), std::size_t(removed)));
  std::move(lines.begin(), lines.begin() + kept, at);
  if (kept < removed)
    inputLines_.erase(at + kept, at + removed);
  else
    inputLines_.insert(at + kept, std::make_move_iterator(lines.begin() + kept),
                       std::make_move_iterator(lines.end()));

  if (!translateAsYouType_) return std::nullopt;
  if (!inSync_) return translateWhole();
  const int count = latinLineCount();
  // A last line that is empty is no Latin line.
  fresh.resize(
      static_cast<std::size_t>(std::min(static_cast<int>(fresh.size()), count - firstLatin)));
  OutputChange change = replaceLines(firstLatin, oldEnd, fresh);
  lineCount_ = count;
  finishUpdate();
  change.status = liveStatus_;
  return change;
}

void TranslatorSession::replaceInput(std::string text) {
  inputLines_.clear();
  inputLines_.shrink_to_fit();
  inputLines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // Only a line feed, or the first byte of a paragraph separator, can end
  // a line: the bytes between are passed over in a plain loop.
  const auto mayEnd = [](char c) { return c == '\n' || c == kParagraphSeparator[0]; };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size();) {
    i = static_cast<std::size_t>(
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), mayEnd) -
        text.begin());
    const std::size_t end = i == text.size()  ? 0
                            : text[i] == '\n' ? 1
                            : std::string_view(text).substr(i).starts_with(kParagraphSeparator)
                                ? kParagraphSeparator.size()
                                : 0;
    if (i < text.size() && end == 0) {
      ++i;
      continue;
    }
    inputLines_.push_back(text.substr(start, i - start));
    if (i == text.size()) break;
    i += end;
    start = i;
  }
  // Held now as lines. (Assigning an empty string would keep the buffer:
  // the library copies a short string into the one it has.)
  std::string().swap(text);
  rebuildBreaks();
  inputModified_ = false;
  // The output no longer follows the input line for line: the next edit
  // translates it whole.
  inSync_ = false;
  view_.inputReplaced();
}

void TranslatorSession::clearInput() {
  replaceInput({});
  latinEncoding_ = text::LatinEncoding::Windows1252;
  alteredFile_.clear();
}

// --- The output ----------------------------------------------------------

std::string TranslatorSession::outputAsUnicode() const {
  return unicode::GlyphTextToUnicode(JoinPaneLines(outputLines_));
}

void TranslatorSession::setOutput(std::vector<std::string> lines) {
  outputLines_ = std::move(lines);
  outputChanged();
  view_.outputReplaced();
}

void TranslatorSession::clearOutput() {
  setOutput({});
  translationNote_.clear();
  view_.statusChanged();
}

const std::string& TranslatorSession::status() const {
  return translateAsYouType_ ? liveStatus_ : translationNote_;
}

// --- Options -------------------------------------------------------------

void TranslatorSession::setAccentedVowels(bool on) {
  // The note spoke of the last translation, made the other way.
  translationNote_.clear();
  if (on != foldAccents_) {
    foldAccents_ = on;
    if (translateAsYouType_) {
      translateWhole();
      view_.outputReplaced();
    }
  }
  view_.statusChanged();
}

void TranslatorSession::setTranslateAsYouType(bool on) {
  translationNote_.clear();
  if (on != translateAsYouType_) {
    translateAsYouType_ = on;
    if (on) {
      translateWhole();
      view_.outputReplaced();
    } else {
      inSync_ = false;
      liveStatus_.clear();
    }
  }
  view_.statusChanged();
}

// --- Translation as you type ---------------------------------------------

OutputChange TranslatorSession::translateWhole() {
  std::vector<LineResult> results;
  for (const std::string& line : inputLines_) translateInputLine(line, results);
  const int count = latinLineCount();
  results.resize(static_cast<std::size_t>(count));
  OutputChange change;
  change.countBefore = static_cast<int>(outputLines_.size());
  change.removed = change.countBefore;
  change.whole = true;
  outputLines_.clear();
  outputLines_.reserve(results.size());
  failed_.clear();
  accents_.clear();
  failed_.reserve(results.size());
  accents_.reserve(results.size());
  failures_ = 0;
  accentLines_ = 0;
  for (LineResult& result : results) {
    failures_ += result.error.empty() ? 0U : 1U;
    failed_.push_back(result.error.empty() ? 0 : 1);
    accentLines_ += result.accentsDropped ? 1U : 0U;
    accents_.push_back(result.accentsDropped ? 1 : 0);
    outputLines_.push_back(std::move(result.glyphs));
  }
  lineCount_ = count;
  inSync_ = true;
  finishUpdate();
  change.status = liveStatus_;
  return change;
}

void TranslatorSession::adoptWhole() {
  if (!translateAsYouType_) return;
  const int count = latinLineCount();
  if (outputLines_.size() != static_cast<std::size_t>(count)) {
    inSync_ = false;  // not the whole input after all: the next edit translates it
    return;
  }
  accents_.clear();
  accents_.reserve(static_cast<std::size_t>(count));
  for (const std::string& line : inputLines_)
    forEachLatinLine(
        line, [&](const std::string& latin) { accents_.push_back(dropsAccents(latin) ? 1 : 0); });
  accents_.resize(static_cast<std::size_t>(count));
  accentLines_ = static_cast<std::size_t>(std::count(accents_.begin(), accents_.end(), 1));
  failed_.assign(static_cast<std::size_t>(count), 0);
  failures_ = 0;
  lineCount_ = count;
  inSync_ = true;
  finishUpdate();
}

OutputChange TranslatorSession::replaceLines(int first, int oldEnd,
                                             std::vector<LineResult>& fresh) {
  OutputChange change;
  change.first = first;
  change.removed = oldEnd - first;
  change.countBefore = lineCount_;
  std::vector<char> failed;
  std::vector<char> accents;
  change.lines.reserve(fresh.size());
  for (LineResult& result : fresh) {
    failed.push_back(result.error.empty() ? 0 : 1);
    accents.push_back(result.accentsDropped ? 1 : 0);
    change.lines.push_back(std::move(result.glyphs));
  }

  const auto at = static_cast<std::ptrdiff_t>(first);
  const auto removed = static_cast<std::ptrdiff_t>(change.removed);
  failures_ -=
      static_cast<std::size_t>(std::count(failed_.begin() + at, failed_.begin() + at + removed, 1));
  failures_ += static_cast<std::size_t>(std::count(failed.begin(), failed.end(), 1));
  accentLines_ -= static_cast<std::size_t>(
      std::count(accents_.begin() + at, accents_.begin() + at + removed, 1));
  accentLines_ += static_cast<std::size_t>(std::count(accents.begin(), accents.end(), 1));
  const std::vector<std::string>& glyphs = change.lines;
  const auto kept = std::min(removed, static_cast<std::ptrdiff_t>(glyphs.size()));
  std::copy(glyphs.begin(), glyphs.begin() + kept, outputLines_.begin() + at);
  std::copy(failed.begin(), failed.begin() + kept, failed_.begin() + at);
  std::copy(accents.begin(), accents.begin() + kept, accents_.begin() + at);
  if (removed > kept) {
    outputLines_.erase(outputLines_.begin() + at + kept, outputLines_.begin() + at + removed);
    failed_.erase(failed_.begin() + at + kept, failed_.begin() + at + removed);
    accents_.erase(accents_.begin() + at + kept, accents_.begin() + at + removed);
  } else {
    outputLines_.insert(outputLines_.begin() + at + kept, glyphs.begin() + kept, glyphs.end());
    failed_.insert(failed_.begin() + at + kept, failed.begin() + kept, failed.end());
    accents_.insert(accents_.begin() + at + kept, accents.begin() + kept, accents.end());
  }
  outputChanged();
  return change;
}

void TranslatorSession::finishUpdate() {
  outputChanged();
  std::string status;
  // Only while some line fails is there a line to look for.
  if (const void* found =
          failures_ == 0 ? nullptr : std::memchr(failed_.data(), 1, failed_.size())) {
    const int line = static_cast<int>(static_cast<const char*>(found) - failed_.data());
    const auto [inputLine, within] = inputLineOf(line);
    std::vector<LineResult> results;
    translateInputLine(inputLines_.at(static_cast<std::size_t>(inputLine)), results);
    status = "Line " + std::to_string(line + 1) + ": " +
             Win1252ToUtf8(results.at(static_cast<std::size_t>(within)).error);
  }
  if (accentLines_ > 0) {
    if (!status.empty()) status += ". ";
    status += kAccentsDroppedNote;
  }
  liveStatus_ = std::move(status);
}

// --- Commands ------------------------------------------------------------

// Line by line from the input lines, each made Windows-1252 on its own, as
// the whole text would be: no copy of the whole text is made, and the old
// output is emptied first, so that a long text is never held more than once
// beside its glyph lines.
void TranslatorSession::translate() {
  if (!outputLines_.empty()) setOutput({});
  std::size_t total = 0;
  for (const std::string& line : inputLines_) total += line.size() + 1;
  --total;  // no line break after the last line
  // A long text shows its progress and can be stopped; the output then
  // keeps the lines translated so far, as after a line that fails.
  std::unique_ptr<session::Progress> progress;
  if (total >= kTranslationProgressBytes)
    progress = dialogs_.startProgress(kTranslatorTitle, "Translating...",
                                      static_cast<std::int64_t>(total));
  const auto count = static_cast<std::size_t>(latinLineCount());
  std::vector<std::string> lines;
  lines.reserve(count);
  std::optional<std::string> error;
  bool cancelled = false;
  bool accents = false;
  std::string latin;
  std::string glyphs;
  std::size_t done = 0;  // bytes of the input before the line
  for (const std::string& line : inputLines_) {
    const bool stopped = error || cancelled || lines.size() == count;
    // The accents note speaks of the whole input, stopped or not; only a
    // character beyond ASCII can be an accented letter.
    if (stopped && (foldAccents_ || accents)) break;
    // ASCII is its own Windows-1252, with no accents to fold.
    const bool ascii = IsAscii(line);
    if (stopped && ascii) continue;
    if (!ascii) {
      latin.clear();
      text::Utf8ToWin1252().Feed(line, latin);
      accents = accents || (!foldAccents_ && text::HasFoldableAccents(latin));
    }
    if (stopped) continue;
    const std::string folded = foldAccents_ && !ascii ? text::FoldAccents(latin) : std::string();
    const std::string_view text = ascii          ? std::string_view(line)
                                  : foldAccents_ ? std::string_view(folded)
                                                 : std::string_view(latin);
    // Its Latin lines: the Unicode line ends inside it became line feeds.
    for (std::size_t start = 0; lines.size() < count;) {
      if (progress && lines.size() % kPaneProgressLines == 0 && !lines.empty() &&
          !progress->advance(static_cast<std::int64_t>(done))) {
        cancelled = true;
        break;
      }
      const std::size_t end = std::min(text.find('\n', start), text.size());
      try {
        // Into one buffer, then copied at its size: a string grown for each
        // line would hold up to twice its glyphs, and take more allocations.
        glyphs.clear();
        TranscribeLineInto(text.substr(start, end - start), glyphs);
        lines.push_back(glyphs);
      } catch (const std::exception& e) {  // ConversionError, or running out of memory
        error = e.what();
        break;
      }
      if (end == text.size()) break;
      start = end + 1;
    }
    done += line.size() + 1;
  }
  progress.reset();
  setOutput(std::move(lines));
  // Translation as you type goes on from this translation rather than
  // making its own at the next key (a long text takes seconds).
  if (!error && !cancelled)
    adoptWhole();
  else
    inSync_ = false;
  translationNote_ = accents ? kAccentsDroppedNote : "";
  view_.statusChanged();
  if (error) showError(Win1252ToUtf8(*error));
}

void TranslatorSession::newText() {
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  settleOutput(/*clearAfterExporting=*/false);
}

void TranslatorSession::open() {
  const std::optional<std::string> path = dialogs_.openFileName(TextFileDialog("Open"));
  if (!path) return;
  if (!settleInput(/*clearAfterSaving=*/true)) return;
  if (!settleOutput(/*clearAfterExporting=*/true)) return;
  load(*path);
}

bool TranslatorSession::mayExit() {
  return settleInput(/*clearAfterSaving=*/false) && settleOutput(/*clearAfterExporting=*/false);
}

bool TranslatorSession::saveAs() {
  const std::optional<std::string> path = askSaveFileName("Save as");
  if (!path) return false;
  if (!confirmOverAlteredFile(*path)) return false;
  if (!writeFile(*path, EncodeLatinFile(WithLineFeeds(inputText()), latinEncoding_))) return false;
  inputModified_ = false;
  if (!alteredFile_.empty() && CanonicalPath(*path) == alteredFile_) alteredFile_.clear();
  return true;
}

bool TranslatorSession::exportGlyphs() {
  const std::optional<std::string> path = askSaveFileName("Export");
  if (!path) return false;
  if (!writeFile(*path, text::JoinLinesCrLf(outputLines_))) return false;
  outputModified_ = false;
  return true;
}

// Each line followed by CR LF, as Export writes the glyph text; no save of
// the output, so no modified flag changes.
void TranslatorSession::exportUnicode() {
  const std::optional<std::string> path = askSaveFileName("Export Unicode");
  if (!path) return;
  (void)writeFile(*path, unicode::GlyphTextToUnicode(text::JoinLinesCrLf(outputLines_)));
}

bool TranslatorSession::settleInput(bool clearAfterSaving) {
  if (!inputModified_) return true;
  switch (ask(kLatinQuestion)) {
    case session::Answer::Yes:
      // Text that was not saved is not thrown away.
      if (!saveAs()) return false;
      if (clearAfterSaving) clearInput();
      return true;
    case session::Answer::No: clearInput(); return true;
    default: return false;
  }
}

bool TranslatorSession::settleOutput(bool clearAfterExporting) {
  if (!outputModified_) return true;
  switch (ask(kTengwarQuestion)) {
    case session::Answer::Yes:
      if (!exportGlyphs()) return false;
      if (clearAfterExporting) clearOutput();
      return true;
    case session::Answer::No: clearOutput(); return true;
    default: return false;
  }
}

session::Answer TranslatorSession::ask(const char* question) {
  return dialogs_.askYesNoCancel(kTranslatorTitle, question);
}

// The file the input was opened from held NUL bytes or was UTF-16: writing
// the input over it changes it in more than the user's edits, which only
// Yes allows.
bool TranslatorSession::confirmOverAlteredFile(const std::string& path) {
  if (alteredFile_.empty() || CanonicalPath(path) != alteredFile_) return true;
  return dialogs_.askYesNoCancel(
             kTranslatorTitle, NativePath(path) + "\n\n" + alteredHow_ + " Save over it anyway?") ==
         session::Answer::Yes;
}

std::optional<std::string> TranslatorSession::askSaveFileName(const char* title) {
  std::optional<session::SaveChoice> choice = dialogs_.saveFileName(TextFileDialog(title));
  if (!choice || choice->path.empty()) return std::nullopt;
  return std::move(choice->path);
}

bool TranslatorSession::writeFile(const std::string& path, const std::string& bytes) {
  const files::FileResult<> written = files::WriteFileSafely(path, bytes);
  if (!written.ok()) showError(written.error());
  return written.ok();
}

void TranslatorSession::showError(const std::string& message) {
  dialogs_.showError(kTranslatorTitle, message);
}

void TranslatorSession::load(const std::string& path) {
  // The file's bytes and their readings go before the input is shown and
  // translated: with a large file they would be most of the memory.
  text::ReadableLatin readable;
  LatinText latin;
  {
    files::FileResult<std::string> content = files::ReadFileBytes(path);
    if (!content.ok()) {
      showError(content.error());
      return;
    }
    readable = text::MakeLatinReadable(content.value());
  }
  latin = DecodeLatinFile(readable.bytes);
  std::string().swap(readable.bytes);  // freed: an assignment keeps the buffer
  latinEncoding_ = latin.encoding;
  replaceInput(std::move(latin.text));  // translated in full below
  if (readable.altered()) {
    alteredFile_ = CanonicalPath(path);
    alteredHow_ = readable.nulBytes > 0
                      ? "Its NUL bytes were left out when it was opened; saving over it loses them."
                      : "It is UTF-16 text; saving over it writes it as UTF-8 or Windows-1252 "
                        "instead.";
  }
  // Said before the translation, whose own messages may follow.
  if (readable.nulBytes > 0) {
    const std::string file = NativePath(path);
    const std::string line = std::to_string(readable.firstNulLine);
    dialogs_.showInformation(
        kTranslatorTitle,
        readable.nulBytes == 1
            ? file + ": line " + line +
                  " holds a NUL byte, which is no text. It was left out and the text after it "
                  "kept."
            : file + ": line " + line + " holds a NUL byte, which is no text. All " +
                  std::to_string(readable.nulBytes) +
                  " NUL bytes of the file were left out and the text after them kept.");
  }
  clearOutput();
  translate();
}

}  // namespace lumic::translator
