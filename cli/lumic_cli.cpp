// SPDX-License-Identifier: MIT
#include "cli/lumic_cli.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "cli/line_filter.h"
#include "editor/translum/translum.h"
#include "text/accents.h"
#include "translator/translum/transcribe.h"
#include "unicode/tengwar_reader.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::cli {

namespace {

struct Command {
  std::string_view name;
  std::string_view summary;
  // A fresh transcription for one run; null for from-unicode, which counts
  // what it drops.
  PieceTransform (*transform)();
  // Whether it reads Latin text and writes glyph text: then the input is
  // read as LumTrans reads Latin files, and --unicode and --accents apply.
  bool writesGlyphText;
};

constexpr std::string_view kFromUnicode = "from-unicode";

// A routine that transcribes each piece on its own, where `pieceEnd` allows,
// appending its result.
template <void (*TranscribeInto)(std::string_view, std::string&)>
PieceTransform PieceByPiece(std::size_t (*pieceEnd)(std::string_view)) {
  PieceTransform transform;
  transform.transcribe = [](void*, std::string_view piece, bool, std::string& out) {
    TranscribeInto(piece, out);
  };
  transform.pieceEnd = pieceEnd;
  transform.mayFail = false;
  return transform;
}

PieceTransform Translate() {
  // The translator remembers the end of each piece for the next one.
  PieceTransform transform;
  transform.state = std::make_shared<translator::LineTranscriber>();
  transform.transcribe = [](void* transcriber, std::string_view piece, bool lineEnds,
                            std::string& out) {
    static_cast<translator::LineTranscriber*>(transcriber)->Transcribe(piece, lineEnds, out);
  };
  transform.pieceEnd = translator::PieceEnd;
  transform.mayFail = true;
  return transform;
}

const std::array<Command, 5>& Commands() {
  static const std::array<Command, 5> commands = {{
      {"translate", "Latin text to glyph text with the translator's rules", Translate, true},
      {"encode", "Latin text to glyph text with the editor's rules",
       [] { return PieceByPiece<editor::LatinToGlyphLineInto>(editor::LatinPieceEnd); }, true},
      {"decode", "glyph text to Latin text with the editor's rules",
       [] { return PieceByPiece<editor::GlyphLineToLatinInto>(editor::GlyphPieceEnd); }, false},
      {"unicode", "glyph text to Unicode Tengwar (UTF-8)",
       [] {
         // One glyph at a time: the text may be cut anywhere.
         return PieceByPiece<unicode::GlyphTextToUnicodeInto>(
             [](std::string_view text) { return text.size(); });
       },
       false},
      {kFromUnicode, "Unicode Tengwar (UTF-8) to glyph text", nullptr, false},
  }};
  return commands;
}

// from-unicode: every line read back into glyph text, then, on standard
// error, how many characters had no glyph and no Windows-1252 byte. Those
// are no failure: the exit status is the line contract's.
int FromUnicode(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t dropped = 0;
  bool firstLine = true;
  const int status = FilterLines(path, in, out, err, [&](std::string_view line) {
    // A byte-order mark that some editors write first is no character of the text.
    if (std::exchange(firstLine, false) && line.starts_with(kByteOrderMark))
      line.remove_prefix(kByteOrderMark.size());
    unicode::GlyphReading reading = unicode::ReadUnicodeTengwar(line);
    dropped += reading.dropped;
    return std::move(reading.glyphs);
  });
  if (dropped > 0)
    err << "lumic: " << dropped << (dropped == 1 ? " character" : " characters")
        << " without a glyph left out\n";
  return status;
}

// A glyph text command's transform, its result converted to Unicode Tengwar
// piece by piece (each glyph has its own character).
PieceTransform ToUnicode(PieceTransform glyphTransform) {
  struct Glyphs {
    PieceTransform transform;
    std::string text;  // of the last piece, reused from piece to piece
  };
  PieceTransform transform;
  transform.pieceEnd = glyphTransform.pieceEnd;
  transform.mayFail = glyphTransform.mayFail;
  transform.state = std::make_shared<Glyphs>(Glyphs{std::move(glyphTransform), {}});
  transform.transcribe = [](void* state, std::string_view piece, bool lineEnds, std::string& out) {
    Glyphs& glyphs = *static_cast<Glyphs*>(state);
    glyphs.text.clear();
    glyphs.transform(piece, lineEnds, glyphs.text);
    unicode::GlyphTextToUnicodeInto(glyphs.text, out);
  };
  return transform;
}

// A Latin text command's transform, its accented vowels folded first. The
// folding goes byte by byte and leaves blanks where they are, so each piece
// folds on its own and the places where a line may be cut stay the same.
PieceTransform WithAccentsFolded(PieceTransform latinTransform) {
  PieceTransform transform;
  transform.pieceEnd = latinTransform.pieceEnd;
  transform.mayFail = latinTransform.mayFail;
  transform.state = std::make_shared<PieceTransform>(std::move(latinTransform));
  transform.transcribe = [](void* state, std::string_view piece, bool lineEnds, std::string& out) {
    (*static_cast<PieceTransform*>(state))(text::FoldAccents(piece), lineEnds, out);
  };
  return transform;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands())
    if (name == command.name) return &command;
  return nullptr;
}

void PrintUsage(std::ostream& stream) {
  stream << "Usage:\n";
  for (const Command& command : Commands()) {
    std::string head = "  lumic " + std::string(command.name) + " [FILE]";
    head.resize(std::max<std::size_t>(head.size() + 2, 29), ' ');
    stream << head << command.summary << '\n';
  }
  stream << "  lumic --help | --version\n"
            "\n"
            "Options:\n"
            "  --unicode                  translate and encode: write Unicode Tengwar (UTF-8)\n"
            "                             instead of glyph text\n"
            "  --accents                  translate and encode: read accented vowels as Quenya\n"
            "                             is printed: an acute or circumflex makes the vowel\n"
            "                             long (as a'), a diaeresis is dropped, n with a tilde\n"
            "                             is ng\n"
            "\n"
            "FILE is read as a text file; without FILE, or with -, standard input is read.\n"
            "translate and encode read it as UTF-8 when it is valid UTF-8 with characters\n"
            "beyond ASCII, otherwise as Windows-1252.\n"
            "Each input line gives one output line, followed by CR LF.\n";
}

int UsageError(std::ostream& err, const std::string& message) {
  err << "lumic: " << message << '\n';
  PrintUsage(err);
  return 2;
}

}  // namespace

int RunLumic(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // The parser only sorts options from the command and its file; the usage
  // text and the checks of what is given stay lumic's own.
  CLI::App parser;
  parser.set_help_flag();
  parser.allow_windows_style_options(false);  // "/path" names a file on every system
  bool help = false, version = false, unicode = false, foldAccents = false;
  // Flags take no value ("--unicode=false" is bad usage, not a switch).
  parser.add_flag("-h,--help", help)->disable_flag_override();
  parser.add_flag("-v,--version", version)->disable_flag_override();
  parser.add_flag("--unicode", unicode)->disable_flag_override();
  parser.add_flag("--accents", foldAccents)->disable_flag_override();
  // Three positions of one word each: a list-valued position would take an
  // argument written "[a,b]" for a list, and "[]" for none at all.
  std::string commandName, path, surplus;
  CLI::Option* commandGiven = parser.add_option("command", commandName);
  CLI::Option* pathGiven = parser.add_option("file", path);
  CLI::Option* surplusGiven = parser.add_option("surplus", surplus);

  // CLI11 takes the arguments after the program name, last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  if (!reversed.empty()) reversed.pop_back();
  try {
    parser.parse(reversed);
  } catch (const CLI::ExtrasError& e) {
    // Positions all taken: one word more than the surplus position holds.
    return UsageError(err, surplusGiven->count() > 0 ? "too many arguments" : e.what());
  } catch (const CLI::ParseError& e) {
    return UsageError(err, e.what());
  }
  if (help) {
    PrintUsage(out);
    return 0;
  }
  if (version) {
    out << "lumic " << LUMIC_VERSION << '\n';
    return 0;
  }

  if (commandGiven->count() == 0) return UsageError(err, "no command given");
  const Command* command = FindCommand(commandName);
  if (command == nullptr) return UsageError(err, "unknown command '" + commandName + "'");
  if (surplusGiven->count() > 0) return UsageError(err, "too many arguments");
  // An empty argument (an unset variable in a script) names no file; it must
  // not fall back to standard input.
  if (pathGiven->count() > 0 && path.empty()) return UsageError(err, "empty file name");
  if (unicode && !command->writesGlyphText)
    return UsageError(err, "--unicode applies to translate and encode only");
  if (foldAccents && !command->writesGlyphText)
    return UsageError(err, "--accents applies to translate and encode only");

  if (command->name == kFromUnicode) return FromUnicode(path, in, out, err);
  PieceTransform transform = command->transform();
  if (foldAccents) transform = WithAccentsFolded(std::move(transform));
  if (unicode) transform = ToUnicode(std::move(transform));
  return FilterLines(path, in, out, err, transform, /*latinInput=*/command->writesGlyphText);
}

}  // namespace lumic::cli
