; SPDX-License-Identifier: MIT
; The Windows installer: Lumic for the user who runs it, without
; administrator rights, into %LOCALAPPDATA%\Programs\Lumic unless told
; otherwise (/D=FOLDER; /S installs without asking).
;
; makensis -DPROGRAMS=lumic-programs.nsh -DOUTFILE=setup.exe lumic.nsi
; PROGRAMS (written by packaging/windows/CMakeLists.txt) defines VERSION,
; VERSION_NUMBERS (X.Y.Z.0), SOURCE_DIR, SETUP_ICON, LUMIC_EXE, and LUMEDIT_EXE and
; LUMTRANS_EXE when the build has those programs. scripts/package-windows.sh
; does all of it.

; A 64-bit installer, as the programs are 64-bit: it runs where they run,
; and where Wine has no 32-bit side.
Target amd64-unicode
!include "${PROGRAMS}"
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumic"
!define PUBLISHER "The Lumic project"

Name "Lumic"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Lumic"
; Installing again goes where the last install went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS all

!define MUI_ABORTWARNING
!define MUI_ICON "${SETUP_ICON}"
!define MUI_UNICON "${SETUP_ICON}"
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Lumic"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Lumic ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (c) 2026 The Lumic project authors (MIT License)"

; The Add/Remove Programs entry shows the icon of the first window program.
!ifdef LUMEDIT_EXE
  !define DISPLAY_ICON "lumedit.exe"
!else ifdef LUMTRANS_EXE
  !define DISPLAY_ICON "lumtrans.exe"
!else
  !define DISPLAY_ICON "lumic.exe"
!endif

Section "Lumic"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=lumic.exe" "${LUMIC_EXE}"
  !ifdef LUMEDIT_EXE
    File "/oname=lumedit.exe" "${LUMEDIT_EXE}"
    CreateShortcut "$SMPROGRAMS\LumEdit.lnk" "$INSTDIR\lumedit.exe" "" "$INSTDIR\lumedit.exe" 0 \
                   "" "" "Edit Quenya documents in the Tengwar script, line by line in Latin letters"
  !endif
  !ifdef LUMTRANS_EXE
    File "/oname=lumtrans.exe" "${LUMTRANS_EXE}"
    CreateShortcut "$SMPROGRAMS\LumTrans.lnk" "$INSTDIR\lumtrans.exe" "" "$INSTDIR\lumtrans.exe" 0 \
                   "" "" "Transcribe Quenya in Latin letters into the Tengwar script"
  !endif
  File "/oname=LICENSE.txt" "${SOURCE_DIR}/LICENSE"
  File "/oname=OFL.txt" "${SOURCE_DIR}/font/OFL.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lumic"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${DISPLAY_ICON},0"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as Add/Remove Programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: the folder may have been one the
; user keeps other files in (/D=), and it stays if it still holds any.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\LumEdit.lnk"
  Delete "$SMPROGRAMS\LumTrans.lnk"
  Delete "$INSTDIR\lumic.exe"
  Delete "$INSTDIR\lumedit.exe"
  Delete "$INSTDIR\lumtrans.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\OFL.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
