// SPDX-License-Identifier: MIT
#pragma once
// Which encoding a Latin text file is in: the rule lives with the other
// 8-bit text helpers, where lumic reads files by it too.

#include "text/latin_encoding.h"

namespace lumic::translator {

using text::DetectLatinEncoding;
using text::IsValidUtf8;
using text::LatinEncoding;

}  // namespace lumic::translator
