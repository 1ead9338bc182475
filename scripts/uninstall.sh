#!/usr/bin/env bash
# Removes an install from source: every file `cmake --install` listed in the
# install manifest, then the program's own folders it leaves empty (those
# named htmlpallux and the folders inside them, such as
# share/htmlpallux/help/.tagpal and share/doc/htmlpallux). Shared folders
# such as share/applications or bin stay, even when empty: other programs
# use them. Run it with sudo for an install in /usr/local.
# Usage: uninstall.sh [MANIFEST]   (default: build/install_manifest.txt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
manifest=${1:-$root/build/install_manifest.txt}
[ -f "$manifest" ] || { echo "No install manifest at $manifest; nothing to uninstall." >&2; exit 1; }

folders=()
while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] || continue
    rm -f -- "$file"
    folder=$(dirname -- "$file")
    while [[ /$folder/ == */htmlpallux/* ]]; do
        folders+=("$folder")
        folder=$(dirname -- "$folder")
    done
done <"$manifest"

# Deepest first, so a folder's subfolders are gone before it is tried.
if [ ${#folders[@]} -gt 0 ]; then
    printf '%s\n' "${folders[@]}" | sort -ru | while IFS= read -r folder; do
        [ ! -d "$folder" ] || rmdir --ignore-fail-on-non-empty -- "$folder"
    done
fi
echo "Removed the files listed in $manifest."
