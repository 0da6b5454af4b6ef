// SPDX-License-Identifier: MIT
#pragma once
// The translator's transcription unit, TransLum: one header for its callers.
#include "translator/translum/cleanup.h"
#include "translator/translum/duodecimal.h"
#include "translator/translum/glyphs.h"
#include "translator/translum/transcribe.h"
