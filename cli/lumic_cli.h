// SPDX-License-Identifier: MIT
#pragma once
// The lumic command line:
//   lumic translate [FILE]...    Latin text to glyph text with the translator's rules
//   lumic encode [FILE]...       Latin text to glyph text with the editor's rules
//   lumic decode [FILE]...       glyph text to Latin text with the editor's rules
//   lumic unicode [FILE]...      glyph text to Unicode Tengwar (UTF-8)
//   lumic from-unicode [FILE]... Unicode Tengwar (UTF-8) to glyph text
//   lumic --help | --version
// translate and encode take --unicode (their glyph text comes out as
// Unicode Tengwar instead, line for line) and --accents (accented vowels are
// read as printed Quenya: acute or circumflex long, diaeresis dropped, n
// with a tilde ng), and read their input as LumTrans reads Latin files
// (text/latin_reader.h: UTF-16 by its byte-order mark, UTF-8 when valid with
// characters beyond ASCII, else Windows-1252; NUL bytes left out and said).
// The other commands keep a NUL as a byte of its line. The files are read in
// turn into one output (cli/line_filter.h).
// Exit status: 0 on success, 1 when a line cannot be transcribed (translate
// only: the other commands accept every line) or NUL bytes were left out,
// 2 for bad usage (an empty file name among it), an input that cannot be
// read or output that cannot be written. Bad usage is reported in two lines,
// as GNU tools do: what is wrong, then "Try 'lumic --help' for more
// information."

#include <iosfwd>
#include <string>
#include <vector>

namespace lumic::cli {

// Runs the tool with `arguments` (the program name first, as in argv; file
// names in UTF-8) on the given streams and returns the exit status.
int RunLumic(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace lumic::cli
