// SPDX-License-Identifier: MIT
#pragma once
// A window's on/off options, kept for the user under HKEY_CURRENT_USER in
// `key` (e.g. "Software\\Lumic\\LumEdit"), each a DWORD value.

namespace lumic::win32 {

// The option `name` as last written; false the first time.
bool ReadOption(const wchar_t* key, const wchar_t* name);

// Keeps the option; a registry that refuses it leaves the option unkept.
void WriteOption(const wchar_t* key, const wchar_t* name, bool on);

}  // namespace lumic::win32
