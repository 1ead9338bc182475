#!/usr/bin/env bash
# fetch-sources.sh DIR PACKAGE...: Debian's source packages of PACKAGE...
# fetched and unpacked into DIR through a private apt configuration: its own
# source list (deb-src lines with the URIs, suites and keys of the system's
# deb lines), its own package lists and cache, all under DIR/apt. /etc/apt
# is read, never written.
set -euo pipefail
dir=$1
shift
apt_dir=$dir/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"

# The system's deb822 entries, and its one-line ones, as deb-src entries.
{
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$file"
        echo
    done
} >"$apt_dir/sources.list.d/system.sources"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file"
done >"$apt_dir/sources.list"

cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Get::List-Cleanup "false";
CONF
export APT_CONFIG=$apt_dir/apt.conf
apt-get -q -o Debug::NoLocking=true update >"$apt_dir/update.log" 2>&1 || {
    echo "apt-get update through $APT_CONFIG failed:" >&2
    tail -n 20 "$apt_dir/update.log" >&2
    exit 1
}
cd "$dir"
apt-get -q -o Debug::NoLocking=true source "$@" >"$apt_dir/source.log" 2>&1 || {
    echo "apt-get source $* failed:" >&2
    tail -n 20 "$apt_dir/source.log" >&2
    exit 1
}
