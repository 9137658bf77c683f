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

; Every text of our own is a language string (below, after the languages), shown in the
; language of the user's Windows.
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
; Some languages need a third line for the titles of the first and the last page, which
; name the program.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!insertmacro MUI_PAGE_WELCOME
; The licence is shown for the user to read; the GPL asks nothing of someone who only uses
; the program, so it is no condition of installing.
; (The top line has room for one short line only.)
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!define MUI_FINISHPAGE_TITLE_3LINES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: it is the language of a Windows in none of the others. The installer and
; the uninstaller each take the language of the user's Windows, without asking (so also when
; run silently).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"

; Each text in every language (tests/windows/installer_test checks that none is missing). The
; messages name the buttons as Windows labels them in that language; $0 is the folder of the
; earlier installation.
LangString WelcomeText ${LANG_ENGLISH} "Setup will install ${NAME} ${VERSION} for you alone, in your own folders: no administrator rights are needed.$\r$\n$\r$\nIf the program is running, close it first.$\r$\n$\r$\nClick Next to continue."
LangString LicenceTop ${LANG_ENGLISH} "Use it freely; the licence covers sharing and changing it."
LangString LicenceBottom ${LANG_ENGLISH} "Click Next to continue."
LangString StartProgram ${LANG_ENGLISH} "Start ${NAME}"
LangString ProgramRunning ${LANG_ENGLISH} "${NAME} is running. Close it, then click Retry."
LangString EarlierNotRemoved ${LANG_ENGLISH} "The earlier installation in $0 could not be removed, so ${NAME} was not installed. Close ${NAME} if it runs, then try again."
LangString FilesInUse ${LANG_ENGLISH} "Some files in $INSTDIR could not be removed: another program is using them. Close ${NAME} and any program that may be using its files, then uninstall it again."

LangString WelcomeText ${LANG_GERMAN} "${NAME} ${VERSION} wird nur für Sie installiert, in Ihre eigenen Ordner: Administratorrechte sind nicht erforderlich.$\r$\n$\r$\nFalls das Programm läuft, schließen Sie es bitte zuerst.$\r$\n$\r$\nKlicken Sie auf „Weiter“, um fortzufahren."
LangString LicenceTop ${LANG_GERMAN} "Frei nutzbar; die Lizenz regelt Weitergabe und Änderungen."
LangString LicenceBottom ${LANG_GERMAN} "Klicken Sie auf „Weiter“, um fortzufahren."
LangString StartProgram ${LANG_GERMAN} "${NAME} starten"
LangString ProgramRunning ${LANG_GERMAN} "${NAME} wird gerade ausgeführt. Schließen Sie das Programm, und klicken Sie dann auf „Wiederholen“."
LangString EarlierNotRemoved ${LANG_GERMAN} "Die vorherige Installation in $0 konnte nicht entfernt werden, daher wurde ${NAME} nicht installiert. Schließen Sie ${NAME}, falls das Programm läuft, und versuchen Sie es dann erneut."
LangString FilesInUse ${LANG_GERMAN} "Einige Dateien in $INSTDIR konnten nicht entfernt werden, weil ein anderes Programm sie verwendet. Schließen Sie ${NAME} und alle Programme, die seine Dateien verwenden könnten, und starten Sie die Deinstallation dann erneut."

LangString WelcomeText ${LANG_SPANISH} "Se instalará ${NAME} ${VERSION} solo para usted, en sus propias carpetas: no se necesitan permisos de administrador.$\r$\n$\r$\nSi el programa está abierto, ciérrelo primero.$\r$\n$\r$\nHaga clic en Siguiente para continuar."
LangString LicenceTop ${LANG_SPANISH} "Úselo libremente; la licencia regula su copia y modificación."
LangString LicenceBottom ${LANG_SPANISH} "Haga clic en Siguiente para continuar."
LangString StartProgram ${LANG_SPANISH} "Iniciar ${NAME}"
LangString ProgramRunning ${LANG_SPANISH} "${NAME} se está ejecutando. Ciérrelo y, a continuación, haga clic en Reintentar."
LangString EarlierNotRemoved ${LANG_SPANISH} "No se pudo quitar la instalación anterior de $0, por lo que ${NAME} no se ha instalado. Cierre ${NAME} si se está ejecutando y vuelva a intentarlo."
LangString FilesInUse ${LANG_SPANISH} "No se pudieron quitar algunos archivos de $INSTDIR porque otro programa los está usando. Cierre ${NAME} y cualquier programa que pueda estar usando sus archivos y, a continuación, vuelva a desinstalarlo."

LangString WelcomeText ${LANG_FRENCH} "${NAME} ${VERSION} va être installé uniquement pour vous, dans vos propres dossiers : aucun droit d'administrateur n'est nécessaire.$\r$\n$\r$\nSi le programme est ouvert, fermez-le d'abord.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
LangString LicenceTop ${LANG_FRENCH} "Utilisation libre ; la licence régit partage et modification."
LangString LicenceBottom ${LANG_FRENCH} "Cliquez sur Suivant pour continuer."
LangString StartProgram ${LANG_FRENCH} "Lancer ${NAME}"
LangString ProgramRunning ${LANG_FRENCH} "${NAME} est en cours d'exécution. Fermez-le, puis cliquez sur Réessayer."
LangString EarlierNotRemoved ${LANG_FRENCH} "L'installation précédente dans $0 n'a pas pu être supprimée ; ${NAME} n'a donc pas été installé. Fermez ${NAME} s'il est ouvert, puis réessayez."
LangString FilesInUse ${LANG_FRENCH} "Certains fichiers de $INSTDIR n'ont pas pu être supprimés : un autre programme les utilise. Fermez ${NAME} et tout programme susceptible d'utiliser ses fichiers, puis relancez la désinstallation."

LangString WelcomeText ${LANG_ITALIAN} "${NAME} ${VERSION} verrà installato solo per l'utente corrente, nelle sue cartelle personali: non sono necessari diritti di amministratore.$\r$\n$\r$\nSe il programma è aperto, chiuderlo prima di procedere.$\r$\n$\r$\nFare clic su Avanti per continuare."
LangString LicenceTop ${LANG_ITALIAN} "Uso libero; la licenza regola condivisione e modifiche."
LangString LicenceBottom ${LANG_ITALIAN} "Fare clic su Avanti per continuare."
LangString StartProgram ${LANG_ITALIAN} "Avvia ${NAME}"
LangString ProgramRunning ${LANG_ITALIAN} "${NAME} è in esecuzione. Chiudere il programma, quindi fare clic su Riprova."
LangString EarlierNotRemoved ${LANG_ITALIAN} "Impossibile rimuovere l'installazione precedente in $0, quindi ${NAME} non è stato installato. Chiudere ${NAME} se è in esecuzione e riprovare."
LangString FilesInUse ${LANG_ITALIAN} "Impossibile rimuovere alcuni file in $INSTDIR perché sono in uso da parte di un altro programma. Chiudere ${NAME} e qualsiasi programma che possa utilizzarne i file, quindi ripetere la disinstallazione."

LangString WelcomeText ${LANG_POLISH} "Program ${NAME} ${VERSION} zostanie zainstalowany tylko dla Ciebie, w Twoich własnych folderach: uprawnienia administratora nie są potrzebne.$\r$\n$\r$\nJeśli program jest uruchomiony, najpierw go zamknij.$\r$\n$\r$\nKliknij przycisk Dalej, aby kontynuować."
LangString LicenceTop ${LANG_POLISH} "Używaj swobodnie; licencja dotyczy udostępniania i zmian."
LangString LicenceBottom ${LANG_POLISH} "Kliknij przycisk Dalej, aby kontynuować."
LangString StartProgram ${LANG_POLISH} "Uruchom ${NAME}"
LangString ProgramRunning ${LANG_POLISH} "Program ${NAME} jest uruchomiony. Zamknij go, a następnie kliknij przycisk Ponów próbę."
LangString EarlierNotRemoved ${LANG_POLISH} "Nie można usunąć poprzedniej instalacji z folderu $0, dlatego program ${NAME} nie został zainstalowany. Zamknij program ${NAME}, jeśli jest uruchomiony, i spróbuj ponownie."
LangString FilesInUse ${LANG_POLISH} "Nie można usunąć niektórych plików z folderu $INSTDIR, ponieważ używa ich inny program. Zamknij program ${NAME} i wszystkie programy, które mogą używać jego plików, a następnie ponownie uruchom dezinstalację."

LangString WelcomeText ${LANG_RUSSIAN} "Программа ${NAME} ${VERSION} будет установлена только для вас, в ваши личные папки: права администратора не требуются.$\r$\n$\r$\nЕсли программа запущена, сначала закройте её.$\r$\n$\r$\nНажмите кнопку «Далее», чтобы продолжить."
LangString LicenceTop ${LANG_RUSSIAN} "Пользуйтесь свободно; лицензия регулирует передачу и изменение."
LangString LicenceBottom ${LANG_RUSSIAN} "Нажмите кнопку «Далее», чтобы продолжить."
LangString StartProgram ${LANG_RUSSIAN} "Запустить ${NAME}"
LangString ProgramRunning ${LANG_RUSSIAN} "Программа ${NAME} запущена. Закройте её и нажмите кнопку «Повторить»."
LangString EarlierNotRemoved ${LANG_RUSSIAN} "Не удалось удалить предыдущую установку в папке $0, поэтому программа ${NAME} не была установлена. Закройте ${NAME}, если программа запущена, и повторите попытку."
LangString FilesInUse ${LANG_RUSSIAN} "Не удалось удалить некоторые файлы в папке $INSTDIR: они используются другой программой. Закройте ${NAME} и все программы, которые могут использовать её файлы, и повторите удаление."

LangString WelcomeText ${LANG_JAPANESE} "${NAME} ${VERSION} を、現在のユーザー専用として、そのユーザーのフォルダーにインストールします。管理者権限は必要ありません。$\r$\n$\r$\nプログラムを実行中の場合は、先に終了してください。$\r$\n$\r$\n続行するには [次へ] をクリックしてください。"
LangString LicenceTop ${LANG_JAPANESE} "自由にお使いください。配布と改変はライセンスに従います。"
LangString LicenceBottom ${LANG_JAPANESE} "続行するには [次へ] をクリックしてください。"
LangString StartProgram ${LANG_JAPANESE} "${NAME} を起動する"
LangString ProgramRunning ${LANG_JAPANESE} "${NAME} が実行中です。終了してから [再試行] をクリックしてください。"
LangString EarlierNotRemoved ${LANG_JAPANESE} "$0 にある以前のインストールを削除できなかったため、${NAME} はインストールされませんでした。${NAME} が実行中の場合は終了してから、もう一度お試しください。"
LangString FilesInUse ${LANG_JAPANESE} "$INSTDIR 内の一部のファイルを削除できませんでした。別のプログラムが使用しています。${NAME} と、そのファイルを使用している可能性のあるプログラムをすべて終了してから、もう一度アンインストールしてください。"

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
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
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
      MessageBox MB_OK|MB_ICONSTOP "$(EarlierNotRemoved)" /SD IDOK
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
    MessageBox MB_OK|MB_ICONSTOP "$(FilesInUse)" /SD IDOK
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
