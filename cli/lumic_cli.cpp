#include "cli/lumic_cli.h"

#include <array>
#include <iostream>
#include <string_view>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "cli/line_filter.h"
#include "editor/translum/translum.h"
#include "text/accents.h"
#include "translator/translum/transcribe.h"
#include "unicode/unicode_tengwar.h"

namespace lumic::cli {

namespace {

struct Command {
  std::string_view name;
  std::string_view summary;
  LineTransform transform;
  // Whether it reads Latin text: then the input is read as LumTrans reads
  // Latin files, and --unicode and --accents apply.
  bool writesGlyphText;
};

const std::array<Command, 4>& Commands() {
  static const std::array<Command, 4> commands = {{
      {"translate", "Latin text to glyph text with the translator's rules",
       [](std::string_view line) { return translator::TranscribeLine(line); }, true},
      {"encode", "Latin text to glyph text with the editor's rules",
       [](std::string_view line) { return editor::LatinToGlyphLine(line); }, true},
      {"decode", "glyph text to Latin text with the editor's rules",
       [](std::string_view line) { return editor::GlyphLineToLatin(line); }, false},
      {"unicode", "glyph text to Unicode Tengwar (UTF-8)",
       [](std::string_view line) { return unicode::GlyphTextToUnicode(line); }, false},
  }};
  return commands;
}

// A glyph text command's transform, its result converted to Unicode Tengwar.
LineTransform ToUnicode(LineTransform glyphTransform) {
  return [glyphTransform = std::move(glyphTransform)](std::string_view line) {
    return unicode::GlyphTextToUnicode(glyphTransform(line));
  };
}

// A Latin text command's transform, its line's accented vowels folded
// first.
LineTransform WithAccentsFolded(LineTransform latinTransform) {
  return [latinTransform = std::move(latinTransform)](std::string_view line) {
    return latinTransform(text::FoldAccents(line));
  };
}

const Command* FindCommand(const QString& name) {
  for (const Command& command : Commands())
    if (name.toStdString() == command.name) return &command;
  return nullptr;
}

void PrintUsage(std::ostream& stream) {
  stream << "Usage:\n";
  for (const Command& command : Commands()) {
    std::string head = "  lumic " + std::string(command.name) + " [FILE]";
    head.resize(std::max<std::size_t>(head.size() + 2, 28), ' ');
    stream << head << command.summary << '\n';
  }
  stream << "  lumic --help | --version\n"
            "\n"
            "Options:\n"
            "  --unicode                 translate and encode: write Unicode Tengwar (UTF-8)\n"
            "                            instead of glyph text\n"
            "  --accents                 translate and encode: read accented vowels as Quenya\n"
            "                            is printed: an acute or circumflex makes the vowel\n"
            "                            long (as a'), a diaeresis is dropped, n with a tilde\n"
            "                            is ng\n"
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

int RunLumic(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  const QCommandLineOption unicodeOutput(QStringList{"unicode"});
  const QCommandLineOption accents(QStringList{"accents"});
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(unicodeOutput);
  parser.addOption(accents);
  parser.addPositionalArgument("command", "translate, encode, decode or unicode");
  parser.addPositionalArgument("file", "input file, - for standard input", "[FILE]");

  if (!parser.parse(arguments)) return UsageError(err, parser.errorText().toStdString());
  if (parser.isSet(help)) {
    PrintUsage(out);
    return 0;
  }
  if (parser.isSet(version)) {
    out << "lumic " << LUMIC_VERSION << '\n';
    return 0;
  }

  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) return UsageError(err, "no command given");
  const Command* command = FindCommand(positional.front());
  if (command == nullptr)
    return UsageError(err, "unknown command '" + positional.front().toStdString() + "'");
  if (positional.size() > 2) return UsageError(err, "too many arguments");
  // An empty argument (an unset variable in a script) names no file; it must
  // not fall back to standard input.
  if (positional.size() == 2 && positional[1].isEmpty()) return UsageError(err, "empty file name");
  const bool unicode = parser.isSet(unicodeOutput);
  if (unicode && !command->writesGlyphText)
    return UsageError(err, "--unicode applies to translate and encode only");
  const bool foldAccents = parser.isSet(accents);
  if (foldAccents && !command->writesGlyphText)
    return UsageError(err, "--accents applies to translate and encode only");

  const QString path = positional.size() == 2 ? positional[1] : QString();
  LineTransform transform = command->transform;
  if (foldAccents) transform = WithAccentsFolded(std::move(transform));
  if (unicode) transform = ToUnicode(std::move(transform));
  return FilterLines(path, in, out, err, transform, /*latinInput=*/command->writesGlyphText);
}

}  // namespace lumic::cli
