#include "cli/text_line_stream.h"

namespace lumic::cli::detail {

std::size_t FindLineEnd(std::string_view text, std::size_t from) {
  const std::size_t n = text.size();
  while (from < n && text[from] != '\r' && text[from] != '\n') ++from;
  return from;
}

}  // namespace lumic::cli::detail
