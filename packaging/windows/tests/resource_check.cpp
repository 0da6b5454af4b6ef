// SPDX-License-Identifier: MIT
// Reads a program file's resources as Windows reads them (the version
// functions Explorer's Properties use, and the loader's resource lookup)
// and compares them with what the build put in.
//
// Usage: resource_check PROGRAM.exe KEY=VALUE...
//   FileVersion, ProductVersion, ProductName, FileDescription,
//   OriginalFilename  the version resource's strings (in the first
//                     language its translations name)
//   Numbers           its fixed part as A.B.C.D
//   Manifest+         a text the manifest (RT_MANIFEST 1) holds
//   Manifest-         a text it must not hold
//   Icon              the sizes of icon group 1, as 16,32,48,256; none
//                     when it must have none
// Each mismatch is told; the status is 1 when there was one.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* utf8) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), count);
  wide.resize(static_cast<std::size_t>(count > 0 ? count - 1 : 0));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  const int count =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), count, nullptr, nullptr);
  return utf8;
}

// The resource of that type and id, empty when there is none.
std::string Resource(HMODULE module, LPCWSTR type, int id) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  return bytes == nullptr ? std::string() : std::string(bytes, SizeofResource(module, found));
}

// GRPICONDIR and its entries, as the resource keeps them.
#pragma pack(push, 2)
struct IconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
struct IconGroup {
  WORD reserved, type, count;
};
#pragma pack(pop)

std::string IconSizes(HMODULE module) {
  const std::string group = Resource(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, 1);
  if (group.size() < sizeof(IconGroup)) return "none";
  IconGroup head;
  std::memcpy(&head, group.data(), sizeof head);
  std::string sizes;
  for (WORD i = 0; i < head.count; ++i) {
    const std::size_t at = sizeof head + i * sizeof(IconEntry);
    if (at + sizeof(IconEntry) > group.size()) return "broken group";
    IconEntry entry;
    std::memcpy(&entry, group.data() + at, sizeof entry);
    if (Resource(module, MAKEINTRESOURCEW(3) /* RT_ICON */, entry.id).empty())
      return "missing image";
    if (!sizes.empty()) sizes += ',';
    sizes += std::to_string(entry.width == 0 ? 256 : entry.width);
  }
  return sizes;
}

// The block of strings the version resource names first in its
// translations (language and code page as eight hex digits).
std::wstring Language(std::vector<char>& info) {
  const WORD* pair = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(const_cast<WORD**>(&pair)), &length) ||
      pair == nullptr || length < 2 * sizeof(WORD))
    return L"040904B0";
  wchar_t block[9];
  std::swprintf(block, 9, L"%04X%04X", pair[0], pair[1]);
  return block;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: resource_check PROGRAM.exe KEY=VALUE...\n", stderr);
    return 2;
  }
  const wchar_t* program = argv[1];
  bool ok = true;
  auto fail = [&ok](const std::string& key, const std::string& want, const std::string& got) {
    std::printf("%s: expected \"%s\", found \"%s\"\n", key.c_str(), want.c_str(), got.c_str());
    ok = false;
  };

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program, &ignored);
  std::vector<char> info(size);
  if (size == 0 || !GetFileVersionInfoW(program, 0, size, info.data())) {
    std::printf("no version resource in %s\n", Utf8(program).c_str());
    info.clear();
  }
  HMODULE module =
      LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    std::printf("cannot open %s\n", Utf8(program).c_str());
    return 1;
  }
  const std::string manifest = Resource(module, MAKEINTRESOURCEW(24) /* RT_MANIFEST */, 1);

  for (int i = 2; i < argc; ++i) {
    const std::wstring argument = argv[i];
    const std::size_t equals = argument.find(L'=');
    if (equals == std::wstring::npos) {
      std::printf("not KEY=VALUE: %s\n", Utf8(argument).c_str());
      return 2;
    }
    const std::string key = Utf8(argument.substr(0, equals));
    const std::string want = Utf8(argument.substr(equals + 1));
    std::string got;
    if (key == "Manifest+" || key == "Manifest-") {
      const bool holds = manifest.find(want) != std::string::npos;
      if (holds != (key == "Manifest+"))
        fail(key, want, manifest.empty() ? "no manifest" : manifest);
      continue;
    }
    if (key == "Icon") {
      got = IconSizes(module);
    } else if (info.empty()) {
      got = "no version resource";
    } else if (key == "Numbers") {
      VS_FIXEDFILEINFO* fixed = nullptr;
      UINT length = 0;
      if (VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
          fixed != nullptr && fixed->dwSignature == 0xFEEF04BD) {
        got = std::to_string(HIWORD(fixed->dwFileVersionMS)) + '.' +
              std::to_string(LOWORD(fixed->dwFileVersionMS)) + '.' +
              std::to_string(HIWORD(fixed->dwFileVersionLS)) + '.' +
              std::to_string(LOWORD(fixed->dwFileVersionLS));
        if (fixed->dwProductVersionMS != fixed->dwFileVersionMS ||
            fixed->dwProductVersionLS != fixed->dwFileVersionLS)
          got += " (the product's differs)";
      }
    } else {
      wchar_t* value = nullptr;
      UINT length = 0;
      const std::wstring path = L"\\StringFileInfo\\" + Language(info) + L"\\" + Wide(key.c_str());
      if (VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) &&
          value != nullptr)
        got = Utf8(value);
      else
        got = "(none)";
    }
    if (got != want) fail(key, want, got);
  }
  FreeLibrary(module);
  if (ok) std::printf("%s: as expected\n", Utf8(program).c_str());
  return ok ? 0 : 1;
}
