// SPDX-License-Identifier: MIT
#pragma once
// LumEdit's own resources (lumedit.rc): the menu, the shortcuts and the
// commands they give.

#define IDR_LUMEDIT_MENU 100
#define IDR_LUMEDIT_KEYS 101

#define IDM_NEW 200
#define IDM_OPEN 201
#define IDM_IMPORT_UNICODE 202
#define IDM_SAVE 203
#define IDM_SAVE_AS 204
#define IDM_EXPORT_UNICODE 205
#define IDM_PRINT 206
#define IDM_PRINT_SETUP 207
#define IDM_EXIT 208
#define IDM_UNDO 210
#define IDM_REDO 211
#define IDM_CUT 212
#define IDM_COPY 213
#define IDM_PASTE 214
#define IDM_COPY_UNICODE 215
#define IDM_FIND 216
#define IDM_FIND_NEXT 217
#define IDM_ACCENTS 220

#define IDC_LINE_LIST 300
#define IDC_LINE_EDITOR 301
#define IDC_STATUS_BAR 302
#define IDC_TOOL_BAR 303
