#include "cli/line_filter.h"

#include <exception>
#include <iostream>
#include <iterator>
#include <optional>

#include <QFile>

#include "text/textfile.h"

namespace lumic::cli {

namespace {

constexpr std::size_t kFlushThreshold = 1 << 20;

// Writes and clears `pending`; false when `out` refused the bytes, as
// standard output does on a full disk.
bool Flush(std::ostream& out, std::string& pending) {
  out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
  pending.clear();
  return static_cast<bool>(out.flush());
}

// Leaves the line loop once output fails: the rest of the input is not
// worth transcribing. Not a std::exception, so that it is not taken for a
// line that cannot be transcribed.
struct OutputRefused {};

int OutputError(std::ostream& err) {
  err << "lumic: standard output: write error\n";
  return 2;
}

std::optional<std::string> ReadInput(const QString& path, std::istream& in, std::ostream& err) {
  if (path.isEmpty() || path == QLatin1String("-")) {
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
      err << "lumic: standard input: read error\n";
      return std::nullopt;
    }
    return content;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    err << "lumic: " << path.toStdString() << ": " << file.errorString().toStdString() << '\n';
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    err << "lumic: " << path.toStdString() << ": " << file.errorString().toStdString() << '\n';
    return std::nullopt;
  }
  return bytes.toStdString();
}

}  // namespace

int FilterLines(const QString& path, std::istream& in, std::ostream& out, std::ostream& err,
                const LineTransform& transform) {
  const std::optional<std::string> content = ReadInput(path, in, err);
  if (!content) return 2;

  std::string pending;
  pending.reserve(kFlushThreshold + 4096);
  std::size_t lineNumber = 0;
  int status = 0;
  try {
    text::ForEachTextLine(*content, [&](std::string_view line) {
      ++lineNumber;
      pending += transform(line);
      pending += "\r\n";
      if (pending.size() >= kFlushThreshold && !Flush(out, pending)) throw OutputRefused{};
    });
  } catch (const OutputRefused&) {
    return OutputError(err);
  } catch (const std::exception& e) {
    err << "lumic: line " << lineNumber << ": " << e.what() << '\n';
    status = 1;
  }
  if (!Flush(out, pending)) return OutputError(err);
  return status;
}

}  // namespace lumic::cli
