#!/usr/bin/env bash
# Checks what an installation puts in place: builds only what is installed, validates
# the menu entry and the AppStream metainfo, installs into a temporary prefix and runs
# both programs from there, then builds the Debian package, lists its contents and has
# lintian check it: any error or warning fails.
#
#   scripts/check-install.sh [BUILD_DIR]      (default: build-install)
#
# The package is left in BUILD_DIR (huevane_<version>_<arch>.deb);
# scripts/check-fresh-debian.sh installs it on a fresh Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/setup.sh" desktop-file-utils appstream lintian
build=${1:-build-install}

cmake --preset install -B "$build" >/dev/null
cmake --build "$build"

echo "== validators"
desktop-file-validate "$build/dist/org.huevane.Huevane.desktop"
appstreamcli validate --no-net "$build/dist/org.huevane.Huevane.metainfo.xml"

echo "== install into a temporary prefix"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
for file in bin/huevane bin/huevane-cli \
  share/applications/org.huevane.Huevane.desktop share/metainfo/org.huevane.Huevane.metainfo.xml \
  share/icons/hicolor/scalable/apps/huevane.svg \
  share/man/man1/huevane.1.gz share/man/man1/huevane-cli.1.gz \
  share/bash-completion/completions/huevane-cli share/zsh/vendor-completions/_huevane-cli \
  share/fish/vendor_completions.d/huevane-cli.fish \
  share/doc/huevane/copyright share/doc/huevane/changelog.gz share/doc/huevane/manual/index.html; do
  [ -f "$stage/usr/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
bash -n "$stage/usr/share/bash-completion/completions/huevane-cli"
[ ! -e "$stage/usr/bin/huevane.ini" ] || { echo "an installation must not hold huevane.ini" >&2; exit 1; }

cli=$stage/usr/bin/huevane-cli
"$cli" --help | head -n 1
"$cli" --version | head -n 1
converted=$("$cli" convert --to rgb '#C86432')
[ "$converted" = "200, 100, 50" ] || { echo "huevane-cli convert gave '$converted'" >&2; exit 1; }
echo "huevane-cli convert --to rgb '#C86432': $converted"
env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/huevane" --version | head -n 1

echo "== Debian package"
rm -f "$build"/huevane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/huevane_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
dpkg-deb --contents "$deb"
if dpkg-deb --contents "$deb" | grep -q 'huevane\.ini'; then
  echo "the package must not hold huevane.ini" >&2
  exit 1
fi
version=$(dpkg-deb --field "$deb" Version)
newest=$(gzip -dc "$stage/usr/share/doc/huevane/changelog.gz" | sed -n '1s/^huevane (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || { echo "dist/changelog's newest entry is '$newest', the package $version" >&2; exit 1; }

echo "== lintian"
lintian --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"
echo "$deb"
