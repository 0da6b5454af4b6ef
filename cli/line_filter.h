// SPDX-License-Identifier: MIT
#pragma once
// The shape every lumic command shares: read a text file (or standard
// input), turn each line into one output line, write it followed by CR LF.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lumic::cli {

using LineTransform = std::function<std::string(std::string_view)>;

// Reads `path` (UTF-8; "" or "-" for `in`) and writes transform(line) + CR LF for
// every line to `out`. The input is read block by block and each line is
// written soon after its block is read, so a file of any size takes memory
// only for its longest line. A file that cannot be read: one line on `err`,
// exit status 2, nothing on `out` (should reading fail only after some
// lines, those lines stay written). A transform that throws: the lines before it
// are written, `err` gets "lumic: line N: <message>", exit status 1.
// Output that `out` refuses (a full disk): "lumic: standard output: write
// error" on `err`, exit status 2, and no further lines are transcribed.
//
// With `latinInput` the input is Latin text, read as LumTrans's Open reads a
// file (cli/latin_reader.h): UTF-8 or Windows-1252 as its bytes show, the
// lines handed to `transform` as Windows-1252 bytes.
int FilterLines(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err,
                const LineTransform& transform, bool latinInput = false);

}  // namespace lumic::cli
