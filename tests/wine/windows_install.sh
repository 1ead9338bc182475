#!/usr/bin/env bash
# windows_install.sh INSTALLER ZIP READER: what a Windows user installs, under
# Wine in a prefix of its own. The installer, silent (/S), puts the program
# in Program Files with a Start-menu entry and an entry in Apps & features;
# the installed program starts (its window shows, Alt+X ends it); the silent
# uninstaller then leaves no file, shortcut or registry entry of the
# installer's behind. The portable zip, unpacked anywhere, starts as well.
set -euo pipefail
installer=$1
zip=$2
READER=$3
source "$(dirname "$0")/../display/lib.sh"
source "$(dirname "$0")/wine_lib.sh"

prepare_wine_desktop
drive_c=$WINEPREFIX_DIR/drive_c
program_folder="$drive_c/Program Files/HTML Pallux"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/HTML Pallux.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\HtmlPallux'

# every_file: the prefix's files outside Wine's own system folder, the
# user's temporary folder and the user's data (the program's settings are
# the user's, not the installer's).
every_file() {
    (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o \
        -path './users/*/AppData' -prune -o -type f -print | sort)
}
every_file >"$scratch_dir/before"

"$wine_run" "$installer" /S || fail "the silent install failed with status $?"
[ -f "$program_folder/bin/htmlpallux.exe" ] || fail "no htmlpallux.exe in Program Files"
[ -f "$program_folder/bin/platforms/qwindows.dll" ] || fail "no Windows platform plugin beside it"
[ -f "$shortcut" ] || fail "no Start-menu entry"
"$wine_run" reg.exe query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "no entry in Apps & features"

start_windows_program "C:\\Program Files\\HTML Pallux\\bin\\htmlpallux.exe"
end_windows_program

# The uninstaller copies itself away to be able to delete itself, and the
# copy goes on after the first one has returned: wait for its work.
"$wine_run" "C:\\Program Files\\HTML Pallux\\uninstall.exe" /S ||
    fail "the silent uninstall failed with status $?"
for _ in $(seq 120); do
    [ -e "$program_folder" ] || break
    sleep 0.25
done
[ ! -e "$program_folder" ] || fail "the uninstaller left $(cd "$program_folder" && find . -mindepth 1 | head -n 5 | tr "\n" " ")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
! "$wine_run" reg.exe query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its registry entry"
every_file >"$scratch_dir/after"
diff "$scratch_dir/before" "$scratch_dir/after" >&2 || fail "files are left after the uninstall"

# The portable zip, unpacked into a folder with a space in its name.
mkdir -p "$drive_c/Portable apps"
(cd "$drive_c/Portable apps" && unzip -q "$zip")
start_windows_program "$(find "$drive_c/Portable apps" -name htmlpallux.exe | head -n 1)"
end_windows_program

echo "windows_install: silent install, start from Program Files and silent uninstall leaving nothing; the portable zip starts"
