#!/usr/bin/env bash
# Makes DEST/palettes the palettes Debian's gimp-data package ships, for the tests
# that read them: the package is fetched with apt-get download (from the machine's
# Debian mirror, no installing) and unpacked with dpkg-deb -x. Ends with status 0
# whatever happens; the tests skip with a reason when no palettes came.
set -uo pipefail
dest=${1:?usage: gimp-palettes.sh DEST}
[ -d "$dest/palettes" ] && exit 0
mkdir -p "$dest" && cd "$dest" || exit 0
if ! compgen -G 'gimp-data_*.deb' >/dev/null; then
  apt-get download gimp-data >/dev/null 2>&1 || { echo "gimp-data could not be fetched"; exit 0; }
fi
rm -rf unpacked
dpkg-deb -x gimp-data_*.deb unpacked && ln -sfn unpacked/usr/share/gimp/2.0/palettes palettes
exit 0
