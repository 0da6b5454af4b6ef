// SPDX-License-Identifier: MIT
#include "editor/translum/rewrites.h"

// The rewrites' loop, compiled once with the rules' step inlined into it.

template class lumic::text::LetterRewrites<lumic::editor::EncoderLetterRules>;
