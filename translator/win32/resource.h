// SPDX-License-Identifier: MIT
#pragma once
// LumTrans's own resources (lumtrans.rc): the menu, the shortcuts and the
// commands they give.

#define IDR_LUMTRANS_MENU 100
#define IDR_LUMTRANS_KEYS 101

#define IDM_NEW 200
#define IDM_OPEN 201
#define IDM_SAVE_AS 202
#define IDM_EXPORT 203
#define IDM_EXPORT_UNICODE 204
#define IDM_EXIT 205
#define IDM_UNDO 210
#define IDM_CUT 211
#define IDM_COPY 212
#define IDM_PASTE 213
#define IDM_COPY_UNICODE 214
#define IDM_ACCENTS 220
#define IDM_TRANSLATE_AS_YOU_TYPE 221
#define IDM_TRANSLATE 230

#define IDC_INPUT_PANE 300
#define IDC_OUTPUT_PANE 301
#define IDC_STATUS_BAR 302
