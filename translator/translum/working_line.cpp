// SPDX-License-Identifier: MIT
#include "translator/translum/working_line.h"

// The rewrites' loop, compiled once with the rules' step inlined into it.

template class lumic::text::LetterRewrites<lumic::translator::WorkingLineRules>;

// Its runs of plain letters are taken sixteen bytes at a time.
static_assert(lumic::text::kPlainLettersFit<lumic::translator::WorkingLineRules>);
