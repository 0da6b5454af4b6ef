// SPDX-License-Identifier: MIT
#include "editor/translum/rewrites.h"

// The rewrites' loop, compiled once with the rules' step inlined into it.

template class lumic::text::LetterRewrites<lumic::editor::EncoderLetterRules>;

// Its runs of plain letters are taken sixteen bytes at a time.
static_assert(lumic::text::kPlainLettersFit<lumic::editor::EncoderLetterRules>);
