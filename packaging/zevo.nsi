; The Windows installer of ZEVO, built on Linux with makensis (scripts/package.sh passes the
; defines). It installs for the current user only, without administrator rights, into the
; user's own programs folder, where the settings file beside the program stays writable.
;   /S            silent install (and silent uninstall with uninstall.exe /S)
;   /D=FOLDER     another installation folder (last on the command line, no quotes)
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!ifndef STAGE
  !error "STAGE, the folder holding the program's files, is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE is not defined"
!endif
!ifndef VERSION
  !define VERSION "1.7"
!endif
!ifndef ICON
  !error "ICON is not defined"
!endif

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEVO"

Name "ZEVO ${VERSION}"
Caption "ZEVO ${VERSION} 安装"
UninstallCaption "ZEVO ${VERSION} 卸载"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\ZEVO"
BrandingText "ZEVO ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "ZEVO"
VIAddVersionKey /LANG=2052 "FileDescription" "ZEVO 桌面启动器安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "免费软件"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\zevo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "运行 ZEVO"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

Section "ZEVO 程序（必需）" SectionProgram
  SectionIn RO
  ; The shortcuts take the folder set here as their working folder: the program reads its click
  ; sound and pictures relative to it.
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\ZEVO"
  CreateShortcut "$SMPROGRAMS\ZEVO\ZEVO.lnk" "$INSTDIR\zevo.exe" "" "$INSTDIR\zevo.exe" 0
  CreateShortcut "$SMPROGRAMS\ZEVO\ZEVO 使用说明.lnk" "$INSTDIR\help\index.html"
  CreateShortcut "$SMPROGRAMS\ZEVO\卸载 ZEVO.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ZEVO 桌面启动器"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zevo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "开机启动" SectionAutostart
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMSTARTUP\ZEVO.lnk" "$INSTDIR\zevo.exe" "" "$INSTDIR\zevo.exe" 0
SectionEnd

; ---- uninstall --------------------------------------------------------------------------------

Section "un.ZEVO 程序" SectionUnProgram
  SectionIn RO
  Delete "$INSTDIR\zevo.exe"
  Delete "$INSTDIR\zevo-ini.exe"
  Delete "$INSTDIR\Run.wav"
  Delete "$INSTDIR\说明.txt"
  RMDir /r "$INSTDIR\ico"
  RMDir /r "$INSTDIR\help"
  Delete "$INSTDIR\uninstall.exe"

  Delete "$SMPROGRAMS\ZEVO\ZEVO.lnk"
  Delete "$SMPROGRAMS\ZEVO\ZEVO 使用说明.lnk"
  Delete "$SMPROGRAMS\ZEVO\卸载 ZEVO.lnk"
  RMDir "$SMPROGRAMS\ZEVO"
  Delete "$SMSTARTUP\ZEVO.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.同时删除设置文件 TAVO.INI（图标、热键和任务）" SectionUnSettings
  Delete "$INSTDIR\TAVO.INI"
  Delete "$INSTDIR\zvo*.tmp"
SectionEnd

Section "-un.folder"
  ; Removed only when empty: a settings file that is kept keeps its folder.
  RMDir "$INSTDIR"
SectionEnd
