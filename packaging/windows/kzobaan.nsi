; The Kzobaan installer for Windows (NSIS 3), made by maak-windows-pakket, which defines
; VERSIE, VERSIE_GETAL (its four numbers), BRON (the Windows folder), LIJST (the generated file lists), UIT (the setup.exe)
; and GROOTTE (kB). It installs for the current user only, so no administrator is needed:
; the program under %LOCALAPPDATA%\Programs, everything else under HKCU.
; 64-bit like the program, and so it starts on a 64-bit wine without its 32-bit half.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kzobaan"
!define KLASSE "Kzobaan.Competitie"
!define VERWIJDER "verwijder-kzobaan.exe"

Name "Kzobaan"
Caption "Kzobaan ${VERSIE} installeren"
UninstallCaption "Kzobaan verwijderen"
OutFile "${UIT}"
InstallDir "$LOCALAPPDATA\Programs\Kzobaan"
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
BrandingText "Kzobaan ${VERSIE}"
VIProductVersion "${VERSIE_GETAL}"
VIAddVersionKey /LANG=1043 "ProductName" "Kzobaan"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "FileDescription" "Kzobaan ${VERSIE} installeren"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSIE}"
VIAddVersionKey /LANG=1043 "LegalCopyright" "Kzobaan-ontwikkelaars"

!define MUI_ICON "${BRON}/kzobaan.ico"
!define MUI_UNICON "${BRON}/kzobaan.ico"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Dit installeert Kzobaan ${VERSIE}, de seizoensklassementen van uw motocrossclub, voor uw eigen Windows-gebruiker. Daarvoor zijn geen beheerdersrechten nodig.$\r$\n$\r$\nKlik op Volgende om verder te gaan."
!define MUI_FINISHPAGE_RUN "$INSTDIR\kzobaan.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Kzobaan nu starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

; Files of a running program cannot be replaced or removed: a half-replaced or half-removed
; folder would be left. Windows refuses to open a running .exe for writing.
!macro KzobaanGesloten UN
Function ${UN}KzobaanGesloten
  IfFileExists "$INSTDIR\kzobaan.exe" 0 klaar
  opnieuw:
    ClearErrors
    FileOpen $0 "$INSTDIR\kzobaan.exe" a
    IfErrors 0 dicht
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Kzobaan is nog geopend. Sluit Kzobaan en klik op Opnieuw." /SD IDCANCEL IDRETRY opnieuw
    Abort
  dicht:
    FileClose $0
  klaar:
FunctionEnd
!macroend
!insertmacro KzobaanGesloten ""
!insertmacro KzobaanGesloten "un."

Function .onInit
  SetShellVarContext current
  Call KzobaanGesloten
FunctionEnd

Function un.onInit
  SetShellVarContext current
  Call un.KzobaanGesloten
FunctionEnd

Section "Kzobaan"
  !include "${LIJST}/installeer.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${VERWIJDER}"
  CreateShortCut "$SMPROGRAMS\Kzobaan.lnk" "$INSTDIR\kzobaan.exe" "" "$INSTDIR\kzobaan.exe" 0

  ; A double-click on a .kzo file opens it in the program.
  WriteRegStr HKCU "Software\Classes\.kzo" "" "${KLASSE}"
  WriteRegStr HKCU "Software\Classes\${KLASSE}" "" "Kzobaan-competitie"
  WriteRegStr HKCU "Software\Classes\${KLASSE}\DefaultIcon" "" "$INSTDIR\kzobaan.exe,0"
  WriteRegStr HKCU "Software\Classes\${KLASSE}\shell\open\command" "" '"$INSTDIR\kzobaan.exe" "%1"'

  ; The entry under Apps (Windows settings) that uninstalls it.
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "Kzobaan"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSIE}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "Kzobaan"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\kzobaan.exe,0"
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${VERWIJDER}"'
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${VERWIJDER}" /S'
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" ${GROOTTE}
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1

  ; Explorer shows the new file type and icon without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  ; Only what the installer put there; a folder that holds anything else stays.
  !include "${LIJST}/verwijder.nsh"
  Delete "$INSTDIR\${VERWIJDER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kzobaan.lnk"

  ; .kzo only while it still points at us: another program may have taken it over since.
  ReadRegStr $0 HKCU "Software\Classes\.kzo" ""
  StrCmp $0 "${KLASSE}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.kzo"
  DeleteRegKey HKCU "Software\Classes\${KLASSE}"
  DeleteRegKey HKCU "${UNINST_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
