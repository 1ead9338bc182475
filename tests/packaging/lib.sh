# Shared steps of the packaging tests.

if ! declare -F fail >/dev/null; then
    fail() {
        echo "FAIL: $*" >&2
        exit 1
    }
fi

# build_deb BUILD_DIR SCRATCH: makes the .deb from the build tree into
# SCRATCH/package and sets DEB to its path. cpack rewrites the build tree's
# install manifest with the package's /usr paths, and someone may uninstall
# by that list: it is put back.
build_deb() {
    local build=$1 scratch=$2 status=0 manifest=$1/install_manifest.txt
    for tool in cpack dpkg-deb dpkg-shlibdeps; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
    done
    [ ! -f "$manifest" ] || cp -p "$manifest" "$scratch/install_manifest.saved"
    timeout 120 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
        >"$scratch/cpack.log" 2>&1 || status=$?
    if [ -f "$scratch/install_manifest.saved" ]; then
        mv "$scratch/install_manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    [ "$status" -eq 0 ] || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
    local debs=("$scratch"/package/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
    DEB=${debs[0]}
}
