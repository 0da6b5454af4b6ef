// SPDX-License-Identifier: MIT
#include "cli/lumic_cli.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string_view>
#include <utility>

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
int FromUnicode(const std::vector<std::string>& paths, std::istream& in, std::ostream& out,
                std::ostream& err) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::size_t dropped = 0;
  bool firstLine = true;
  const auto readLine = [&](std::string_view line) {
    // A byte-order mark that some editors write first is no character of
    // the text (of each file: each may have one).
    if (std::exchange(firstLine, false) && line.starts_with(kByteOrderMark))
      line.remove_prefix(kByteOrderMark.size());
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

}  // namespace

int RunLumic(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
  // As getopt_long reads them: options anywhere among the operands, a long
  // one by any unambiguous start of its name, short ones in a cluster, and
  // "--" ending the options. "-" is an operand (standard input), and so is
  // anything that starts with "/": a file name on every system.
  bool help = false, version = false, unicode = false, foldAccents = false;
  const auto set = [&](std::string_view name) {
    if (name == "help") help = true;
    if (name == "version") version = true;
    if (name == "unicode") unicode = true;
    if (name == "accents") foldAccents = true;
  };
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      const std::string name =
          argument.substr(2, equals == std::string::npos ? equals : equals - 2);
      std::vector<const Option*> matches;
      for (const Option& option : kOptions) {
        if (option.name == name) {
          matches = {&option};
          break;
        }
        if (option.name.starts_with(name)) matches.push_back(&option);
      }
      if (matches.empty()) return UsageError(err, "unrecognized option '" + argument + "'");
      if (matches.size() > 1) {
        std::string message = "option '" + argument + "' is ambiguous; possibilities:";
        for (const Option* option : matches) message += " '--" + std::string(option->name) + "'";
        return UsageError(err, message);
      }
      // The options are switches: "--unicode=false" would read as the
      // opposite of what it does.
      if (equals != std::string::npos)
        return UsageError(
            err, "option '--" + std::string(matches[0]->name) + "' doesn't allow an argument");
      set(matches[0]->name);
    } else {
      for (const char letter : std::string_view(argument).substr(1)) {
        const auto option = std::find_if(kOptions.begin(), kOptions.end(),
                                         [&](const Option& o) { return o.letter == letter; });
        if (option == kOptions.end())
          return UsageError(err, std::string("invalid option -- '") + letter + "'");
        set(option->name);
      }
    }
  }
  if (help) {
    PrintUsage(out);
    return 0;
  }
  if (version) {
    PrintVersion(out);
    return 0;
  }

  if (operands.empty()) return UsageError(err, "missing command");
  const Command* command = FindCommand(operands.front());
  if (command == nullptr) return UsageError(err, "unknown command '" + operands.front() + "'");
  const std::vector<std::string> paths(operands.begin() + 1, operands.end());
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
