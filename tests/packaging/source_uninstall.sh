#!/usr/bin/env bash
# An install from source into a scratch prefix, then scripts/uninstall.sh:
# every installed file and the program's own folders go; another program's
# file and the shared folders that were there before stay.
# Usage: source_uninstall.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: source_uninstall.sh BUILD_DIR}
source "$(dirname "$0")/lib.sh"
uninstall=$(cd "$(dirname "$0")/../.." && pwd)/scripts/uninstall.sh

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pallux-uninstall.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

# What was there before: another program's menu entry, and an empty bin/.
mkdir -p "$prefix/bin" "$prefix/share/applications"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"

# cmake --install writes the build tree's manifest; keep the user's.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp -p "$manifest" "$scratch/install_manifest.saved"
status=0
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || status=$?
cp "$manifest" "$scratch/manifest.txt" 2>/dev/null || true
if [ -f "$scratch/install_manifest.saved" ]; then
    mv "$scratch/install_manifest.saved" "$manifest"
else
    rm -f "$manifest"
fi
[ "$status" -eq 0 ] || { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

# The install put the program, its help and its docs where expected.
for file in bin/htmlpallux share/htmlpallux/help/tagpal.qhc share/htmlpallux/help/.tagpal/fts \
    share/doc/htmlpallux/copyright share/applications/org.htmlpallux.HtmlPallux.desktop; do
    [ -f "$prefix/$file" ] || fail "the install wrote no $file"
    grep -qxF "$prefix/$file" "$scratch/manifest.txt" || fail "the manifest does not list $file"
done

# The menu entry names the program by its full path: outside /usr the
# program's folder may not be on the session's PATH yet.
entry=$prefix/share/applications/org.htmlpallux.HtmlPallux.desktop
grep -qxF "Exec=\"$prefix/bin/htmlpallux\"" "$entry" ||
    fail "the menu entry does not start $prefix/bin/htmlpallux: $(grep '^Exec=' "$entry")"
validation=$(desktop-file-validate "$entry" 2>&1) || fail "the installed menu entry is not valid: $validation"
[ -z "$validation" ] || fail "the installed menu entry has warnings: $validation"

# Twice: the second run finds nothing left to remove and still succeeds.
for run in first second; do
    "$uninstall" "$scratch/manifest.txt" >/dev/null || fail "the $run uninstall failed"
done

while IFS= read -r file || [ -n "$file" ]; do
    [ ! -e "$file" ] || fail "the uninstall left ${file#"$prefix"/}"
done <"$scratch/manifest.txt"
left=$(cd "$prefix" && find . -path '*htmlpallux*' | sort)
[ -z "$left" ] || fail "the uninstall left the program's folders: $(tr '\n' ' ' <<<"$left")"
[ -f "$prefix/share/applications/other.desktop" ] || fail "the uninstall removed another program's file"
for folder in bin share/applications; do
    [ -d "$prefix/$folder" ] || fail "the uninstall removed the shared folder $folder"
done
echo "source_uninstall: installed files and the program's folders removed; shared ones kept"
