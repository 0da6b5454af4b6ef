// SPDX-License-Identifier: MIT
#include "cli/lumic_cli.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>

#include "cli/line_filter.h"
#include "editor/translum/translum.h"
#include "text/accents.h"
#include "text/byte_order_mark.h"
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
  transform.transcribeLastPieceWithCrLf = [](void* transcriber, std::string_view piece,
                                             std::string& out) {
    static_cast<translator::LineTranscriber*>(transcriber)->TranscribeLastPieceWithCrLf(piece, out);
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
int FromUnicode(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err) {
  std::size_t dropped = 0;
  bool firstLine = true;
  const auto readLine = [&](std::string_view line) {
    // Each file may begin with a byte-order mark.
    if (std::exchange(firstLine, false)) line.remove_prefix(text::ByteOrderMarkLength(line));
    unicode::GlyphReading reading = unicode::ReadUnicodeTengwar(line);
    dropped += reading.dropped;
    return std::move(reading.glyphs);
  };
  const int status = FilterLines(paths, in, out, err, readLine, [&] { firstLine = true; });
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

// The options, as --help lists them and the parser takes them.
struct Option {
  std::string_view name;  // the long name, without "--"
  char letter;            // the short one, or 0
  std::string_view help;  // continuation lines start with a newline
};

constexpr std::array<Option, 4> kOptions = {{
    {"unicode", 0, "translate and encode: write Unicode Tengwar (UTF-8)\ninstead of glyph text"},
    {"accents", 0,
     "translate and encode: read accented vowels as Quenya\nis printed: an acute or "
     "circumflex makes the vowel\nlong (as a'), a diaeresis is dropped, n with a tilde\nis ng"},
    {"help", 'h', "show this help and exit"},
    {"version", 'v', "show the version and the licence and exit"},
}};

void PrintUsage(std::ostream& stream) {
  stream << "Usage: lumic COMMAND [OPTION]... [FILE]...\n"
            "Transcribe Quenya into the Tengwar script, line by line.\n"
            "\n"
            "Commands:\n";
  for (const Command& command : Commands()) {
    std::string head = "  " + std::string(command.name);
    head.resize(29, ' ');
    stream << head << command.summary << '\n';
  }
  stream << "\nOptions:\n";
  for (const Option& option : kOptions) {
    std::string head =
        option.letter != 0 ? std::string("  -") + option.letter + ", --" : "      --";
    head += option.name;
    head.resize(29, ' ');
    std::string help(option.help);
    for (std::size_t at = 0; (at = help.find('\n', at)) != std::string::npos; at += 30)
      help.insert(at + 1, 29, ' ');
    stream << head << help << '\n';
  }
  stream << "\n"
            "Each FILE is read in turn as a text file, into one output; with no FILE, or\n"
            "where FILE is -, standard input is read. Each file's lines are its own: a\n"
            "last line without a line end ends with its file.\n"
            "translate and encode read a file as UTF-16 when it starts with a UTF-16\n"
            "byte-order mark, as UTF-8 when it is valid UTF-8 with characters beyond\n"
            "ASCII, otherwise as Windows-1252; they leave NUL bytes out and say so.\n"
            "The other commands keep a NUL as a byte of its line.\n"
            "Each input line gives one output line, followed by CR LF.\n"
            "\n"
            "Exit status: 0 if all went well, 1 if a line could not be transcribed\n"
            "or NUL bytes were left out, 2 for bad usage, a FILE that could not be\n"
            "read or output that could not be written.\n";
}

void PrintVersion(std::ostream& stream) {
  stream << "lumic " << LUMIC_VERSION << "\n"
         << "Licence: MIT <https://opensource.org/licenses/MIT>\n";
}

// Bad usage as GNU tools report it: what is wrong, then where to look.
int UsageError(std::ostream& err, const std::string& message) {
  err << "lumic: " << message << "\n"
      << "Try 'lumic --help' for more information.\n";
  return 2;
}

// What CLI11 left over, as getopt_long would have reported the first of it
// (nothing when all of it was taken). Every unknown option comes back
// here: the parser keeps extras, in the order of the arguments, so that the
// message is ours and names the argument as written.
std::optional<std::string> UnrecognizedOption(const std::vector<std::string>& leftOver) {
  for (const std::string& argument : leftOver) {
    if (argument.starts_with("--")) return "unrecognized option '" + argument + "'";
    // A cluster stops at its first unknown letter; CLI11 hands back the
    // rest of the cluster from that letter on.
    if (argument.size() > 1 && argument[0] == '-')
      return std::string("invalid option -- '") + argument[1] + "'";
  }
  return std::nullopt;
}

}  // namespace

int RunLumic(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // The options belong to lumic itself and are read anywhere among the
  // operands: before the command, or after it and among the files, where
  // each command passes them on to lumic (fallthrough). "--" ends the
  // options, "-" is an operand (standard input), and so is anything that
  // starts with "/": a file name on every system.
  CLI::App parser;
  parser.set_help_flag();  // ours, with our own text
  parser.allow_windows_style_options(false);
  parser.allow_extras();  // unknown options come back as ours to report
  // One command at most: after it, a word that is another command's name
  // names a file.
  parser.require_subcommand(0, 1);
  bool help = false, version = false, unicode = false, foldAccents = false;
  // Flags take no value: "--unicode=false" would read as the opposite of
  // what it does.
  parser.add_flag("-h,--help", help)->disable_flag_override();
  parser.add_flag("-v,--version", version)->disable_flag_override();
  parser.add_flag("--unicode", unicode)->disable_flag_override();
  parser.add_flag("--accents", foldAccents)->disable_flag_override();
  // Each command is a subcommand that passes every option on to lumic
  // (fallthrough). Its FILE operands come back among what CLI11 leaves
  // over, in order: a list-valued positional of CLI11 2.1 would take a name
  // written "[a,b]" for a list of two. What was left over before the
  // command is counted as the command starts.
  std::size_t leftBeforeCommand = 0;
  for (const Command& command : Commands()) {
    CLI::App* sub = parser.add_subcommand(std::string(command.name));
    sub->fallthrough();
    sub->preparse_callback([&](std::size_t) { leftBeforeCommand = parser.remaining_size(false); });
  }

  // Everything after the first "--" is an operand, and CLI11 is not shown
  // it: CLI11 2.1 ends a command at a "--" after it, once its FILE list
  // holds what it must (nothing), and then reads what follows as options.
  const auto endOfOptions = std::find(arguments.begin(), arguments.end(), "--");
  std::vector<std::string> afterOptions(
      endOfOptions == arguments.end() ? endOfOptions : endOfOptions + 1, arguments.end());
  // CLI11 takes the arguments after the program name, last first.
  std::vector<std::string> reversed(std::make_reverse_iterator(endOfOptions), arguments.rend());
  if (!reversed.empty()) reversed.pop_back();
  try {
    parser.parse(reversed);
  } catch (const CLI::ArgumentMismatch&) {
    // A switch given a value: the first "--name=..." of a switch.
    for (auto argument = arguments.begin(); argument != endOfOptions; ++argument) {
      for (const char* name : {"help", "version", "unicode", "accents"}) {
        if (argument->starts_with(std::string("--") + name + "="))
          return UsageError(err, std::string("option '--") + name + "' doesn't allow an argument");
      }
    }
    return UsageError(err, "options take no value");
  } catch (const CLI::ParseError& e) {
    return UsageError(err, e.what());
  }
  const std::vector<std::string> leftOver = parser.remaining(false);
  if (const std::optional<std::string> message = UnrecognizedOption(leftOver))
    return UsageError(err, *message);
  if (help) {
    PrintUsage(out);
    return 0;
  }
  if (version) {
    PrintVersion(out);
    return 0;
  }

  // The operands: those CLI11 left over (every option among them was
  // reported above), then those after "--". The first is the command,
  // unless CLI11 took it for one, with nothing left over before it.
  const Command* command = nullptr;
  for (const Command& candidate : Commands())
    if (parser.got_subcommand(std::string(candidate.name))) command = &candidate;
  std::vector<std::string> paths = leftOver;
  paths.insert(paths.end(), afterOptions.begin(), afterOptions.end());
  if (command == nullptr || leftBeforeCommand > 0) {
    if (paths.empty()) return UsageError(err, "missing command");
    command = FindCommand(paths.front());
    // Even a command's name, when another command came after it: only
    // the first operand names the command.
    if (command == nullptr || leftBeforeCommand > 0)
      return UsageError(err, "unknown command '" + paths.front() + "'");
    paths.erase(paths.begin());
  }
  // An empty argument (an unset variable in a script) names no file; it must
  // not fall back to standard input.
  if (std::find(paths.begin(), paths.end(), std::string()) != paths.end())
    return UsageError(err, "empty file name");
  if (unicode && !command->writesGlyphText)
    return UsageError(err, "--unicode applies to translate and encode only");
  if (foldAccents && !command->writesGlyphText)
    return UsageError(err, "--accents applies to translate and encode only");

  if (command->name == kFromUnicode) return FromUnicode(paths, in, out, err);
  PieceTransform transform = command->transform();
  if (foldAccents) transform = WithAccentsFolded(std::move(transform));
  if (unicode) transform = ToUnicode(std::move(transform));
  return FilterLines(paths, in, out, err, transform, /*latinInput=*/command->writesGlyphText);
}

}  // namespace lumic::cli
