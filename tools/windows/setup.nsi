; The Windows installer: per user, without administrator rights, into
; %LOCALAPPDATA%\Programs\adif2tovrek (changeable on the folder page and with /D=).
; tools/windows/make-setup compiles it with these defines:
;   VERSION  the program's version (0.3.1)
;   STAGE    the folder that holds what the installer ships (the zip's folder, without its
;            portable.txt)
;   FILES    an include of File lines for everything in STAGE
;   REMOVE   an include of Delete lines for the same files
;   REMOVE_FOLDERS  an include of RMDir lines for the same folders, deepest first
;   ICON     the program's .ico
;   LICENSE  the licence text shown on the licence page
;   OUTFILE  the setup program to write
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAME "ADIF to Tovrek generator"
!define ID "adif2tovrek"
!define EXE "adif2tovrek.exe"
!define PUBLISHER "The ADIF to Tovrek generator developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ID}"
; The program holds this mutex while it runs.
!define RUNNING_MUTEX "adif2tovrek.running"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${ID}"
; An upgrade offers the folder of the installation it replaces.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 the ADIF to Tovrek generator developers. Licence: GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${NAME} ${VERSION} for you alone, in your own folders: no administrator rights are needed.$\r$\n$\r$\nIf the program is running, close it first.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
; The licence is shown for the user to read; the GPL asks nothing of someone who only uses
; the program, so it is no condition of installing.
!define MUI_LICENSEPAGE_TEXT_TOP "Use it freely; the licence covers sharing and changing it."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Click Next to continue."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${NAME}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Waits until the program is no longer running, asking the user to close it; gives up (and
; leaves everything as it was) when the user cancels, or at once when installing silently.
!macro WaitForProgramToClose un
Function ${un}WaitForProgramToClose
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${NAME} is running. Close it, then click Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro WaitForProgramToClose ""
!insertmacro WaitForProgramToClose "un."

Function .onInit
  Call WaitForProgramToClose
FunctionEnd

Section "Install"
  ; The program may have been started since the first pages: asked again just before any file
  ; is replaced.
  Call WaitForProgramToClose
  ; An earlier installation is removed first by its own uninstaller, run in its folder, so
  ; that no file of the old version stays that this one doesn't ship. The user's settings
  ; are not in that folder and stay. When that uninstaller refuses (or fails), the earlier
  ; installation is left whole, its entry and uninstaller too, and nothing is installed.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
      MessageBox MB_OK|MB_ICONSTOP "The earlier installation in $0 could not be removed, so \
        ${NAME} was not installed. Close ${NAME} if it runs, then try again." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the folder holds now, in kilobytes.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  Call un.WaitForProgramToClose
FunctionEnd

Section "Uninstall"
  ; The program may have been started since the uninstaller opened: asked again just before
  ; any file is removed.
  Call un.WaitForProgramToClose
  ; What the installer put there, by name. A file that can't be removed (the program, or
  ; another one such as a virus scanner, holds it) leaves the installation registered, with
  ; its uninstaller and shortcut, so that it can be removed again once the file is free; the
  ; exit code tells an upgrade that runs this uninstaller that it failed.
  ClearErrors
  !include "${REMOVE}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Some files in $INSTDIR could not be removed: another \
      program is using them. Close ${NAME} and any program that may be using its files, then \
      uninstall it again." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  SetOutPath "$TEMP"  ; a folder that is the current one can't be removed
  ; Each folder only when nothing else is left in it.
  !include "${REMOVE_FOLDERS}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
