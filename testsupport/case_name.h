// SPDX-License-Identifier: MIT
#pragma once
// Names for the cases of parameterised suites, made from what each case
// holds, for a name generator:
//   INSTANTIATE_TEST_SUITE_P(..., [](const auto& info) { return CaseName(info.param.latin); });
// GoogleTest takes letters, digits and '_' in a name: letters and digits
// stay as they are, a blank becomes "_", any other byte "_" and its code in
// hexadecimal ("Nama'rie" is Nama_27rie). Without a generator a case is
// named by its index, and CTest's names carry GoogleTest's printing of the
// parameter, for a struct its bytes, pointers among them, which change from
// build to build; these names stay, so `ctest -R` and `--rerun-failed` find
// the same case every time.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace lumic::testsupport {

inline std::string CaseName(std::string_view text) {
  if (text.empty()) return "empty";
  constexpr std::size_t kLongest = 48;
  std::string name;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z')) {
      name += c;
    } else if (c == ' ') {
      name += '_';
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "_%02X", byte);
      name += hex;
    }
  }
  if (name.size() <= kLongest) return name;
  // A long text: its start, and a hash of the whole (FNV-1a) to keep two
  // texts with the same start apart.
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char tail[16];
  std::snprintf(tail, sizeof tail, "_%08X", static_cast<unsigned>(hash));
  return name.substr(0, kLongest) + tail;
}

}  // namespace lumic::testsupport
