#!/usr/bin/env bash
# deb_test.sh BUILD: makes the Debian package from the build folder, installs
# it on this machine as a parent would (apt pulls in its dependencies), runs
# the installed `pintora` under Xvfb with a fresh home folder, and removes the
# package again, also when something fails. Needs root (or sudo).
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# One package test at a time on a shared machine, and apt waits for dpkg's lock.
exec 9>/tmp/pintora-deb-test.lock
flock 9
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq)

rm -f "$build"/pintora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/pintora_*.deb)
echo "Package: $package"
dpkg-deb --field "$package" Package Version Depends
# Debian's checks: an error or a warning fails the test; the hints (I:) are shown.
echo "lintian says:"
lintian --tag-display-limit 0 --display-info --fail-on error,warning "$package"

if dpkg-query -W -f='${Status}' pintora 2>/dev/null | grep -q "install ok installed"; then
    echo "pintora is installed already; this test installs and removes its own copy" >&2
    exit 1
fi
home=$(mktemp -d /tmp/pintora-deb-home-XXXXXX)
cleanup() {
    "${apt[@]}" remove --purge pintora >/dev/null || "${as_root[@]}" dpkg --purge pintora || true
    rm -rf "$home"
}
trap cleanup EXIT
"${apt[@]}" install --no-install-recommends "$package" >/dev/null
dpkg -L pintora | grep -E '^/usr/(bin|lib/pintora)/' >/dev/null

# The session runs as the user who ran this script, with nothing of their
# desktop settings: a fresh home, no XDG folders, no platform override.
compgen -G "/usr/share/pintora/drawings/*.PTN" >/dev/null \
    || { echo "the package holds no sample drawings" >&2; exit 1; }
env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME \
    -u XDG_PICTURES_DIR HOME="$home" "$here/../e2e/run_under_xvfb.sh" \
    "$here/deb_session.py" /usr/bin/pintora /usr/share/pintora/drawings
trap - EXIT
cleanup
if dpkg-query -W -f='${Status}' pintora 2>/dev/null | grep -q "install ok"; then
    echo "the package was not removed" >&2
    exit 1
fi
echo "Debian package: ok"
