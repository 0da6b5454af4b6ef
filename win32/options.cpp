// SPDX-License-Identifier: MIT
#include "win32/options.h"

#include <windows.h>

namespace lumic::win32 {

// Keeps each switch as a DWORD of 1 or 0 and reads any nonzero one as on; a missing value, another
// type or a failed read gives false.
bool ReadOption(const wchar_t* key, const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  return RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
             ERROR_SUCCESS &&
         value != 0;
}

void WriteOption(const wchar_t* key, const wchar_t* name, bool on) {
  const DWORD value = on ? 1 : 0;
  RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &value, sizeof value);
}

}  // namespace lumic::win32
