// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets share: the input as a line of bytes, and a check
// that stops the run with a readable message when a property fails. An abort
// is what libFuzzer records as a finding; the message says which property
// broke and shows the bytes involved, so a finding can be turned into a
// regression test without rerunning it under a debugger.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumic::fuzz {

inline std::string_view AsLine(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Printable ASCII as itself, everything else (and the backslash) as \xNN.
inline std::string Escaped(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

struct Shown {
  std::string_view label;
  std::string_view bytes;
};

[[noreturn]] inline void Fail(std::string_view property, std::initializer_list<Shown> shown) {
  std::fprintf(stderr, "\n*** property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  for (const Shown& s : shown) {
    const std::string text = Escaped(s.bytes);
    std::fprintf(stderr, "    %.*s (%zu bytes): \"%s\"\n", static_cast<int>(s.label.size()),
                 s.label.data(), s.bytes.size(), text.c_str());
  }
  std::abort();
}

inline void Check(bool holds, std::string_view property, std::initializer_list<Shown> shown) {
  if (!holds) Fail(property, shown);
}

}  // namespace lumic::fuzz
