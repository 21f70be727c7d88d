; Norvat's installer for 64-bit Windows, packed by tools/windows/build.sh:
;   makensis -DSTAGE=<staged tree> -DVERSION=<x.y> -DOUTFILE=<setup.exe> norvat.nsi
; The staged tree holds bin\ (programs, DLLs, Qt plugins) and share\norvat (help, icon).
; Installs for all users (Program Files, needs an administrator) or for the current user
; alone (%LOCALAPPDATA%\Programs); /S installs silently, /CurrentUser or /AllUsers choose.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Norvat"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\Norvat"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\Norvat"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Norvat"
!define PROG_ID "Norvat.Calculation"

Name "Norvat ${VERSION}"
OutFile "${OUTFILE}"
Icon "${STAGE}\share\norvat\norvat.ico"
UninstallIcon "${STAGE}\share\norvat\norvat.ico"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Malay"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Norvat needs 64-bit Windows."
        Abort
    ${EndIf}
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Norvat"
    ; Only the program's own files: the user's calculations and settings live elsewhere.
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\bin"
    File /r "${STAGE}\share"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The Start-menu entry (SHCTX and $SMPROGRAMS follow the chosen install mode).
    CreateShortcut "$SMPROGRAMS\Norvat.lnk" "$INSTDIR\bin\norvat.exe" "" \
        "$INSTDIR\share\norvat\norvat.ico"

    ; ".nvt" files: their icon, and "Open with Norvat" as what opening them does.
    WriteRegStr SHCTX "Software\Classes\.nvt" "" "${PROG_ID}"
    WriteRegStr SHCTX "Software\Classes\.nvt\OpenWithProgids" "${PROG_ID}" ""
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Norvat calculation"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" \
        "$INSTDIR\share\norvat\norvat.ico"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell" "" "open"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open" "" "Open with Norvat"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" \
        '"$INSTDIR\bin\norvat.exe" "%1"'
    WriteRegStr SHCTX "Software\Classes\Applications\norvat.exe\shell\open\command" "" \
        '"$INSTDIR\bin\norvat.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "Software\Norvat" "InstallDir" "$INSTDIR"
    WriteRegStr SHCTX "Software\Norvat" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Norvat ${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Norvat"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\share\norvat\norvat.ico"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; What the installer put there and nothing else: the user's files and the settings in
    ; the user's application-data folder stay.
    RMDir /r "$INSTDIR\bin"
    RMDir /r "$INSTDIR\share\norvat"
    RMDir "$INSTDIR\share"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Norvat.lnk"
    ; The type's registration only while it is still ours.
    ReadRegStr $0 SHCTX "Software\Classes\.nvt" ""
    StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.nvt"
    DeleteRegValue SHCTX "Software\Classes\.nvt\OpenWithProgids" "${PROG_ID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.nvt\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.nvt"
    DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
    DeleteRegKey SHCTX "Software\Classes\Applications\norvat.exe"
    DeleteRegKey SHCTX "Software\Norvat"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
