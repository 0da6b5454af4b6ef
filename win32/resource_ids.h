// SPDX-License-Identifier: MIT
#pragma once
// Resource ids of what the windows share (win32/shared.rc). They stay out
// of the range of the programs' own resources (below 1000) and of the
// manifest's and the icon's ids.

#define LUMIC_RC_TENGWAR_FONT 3001
#define LUMIC_RC_INPUT_BOX 3002
#define LUMIC_RC_INPUT_PROMPT 3003
#define LUMIC_RC_INPUT_TEXT 3004
