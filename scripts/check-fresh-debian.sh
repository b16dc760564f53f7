#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 and runs it there: a minimal
# bookworm made with debootstrap (once, then reused), the package installed with apt,
# huevane-cli run from the shell, and Huevane started under Xvfb as from the menu (the
# desktop entry's Exec line), where Help > Online Help must open the installed manual.
# Needs root (debootstrap and chroot).
#
#   scripts/check-fresh-debian.sh DEB [ROOT]    (ROOT default: /var/tmp/huevane-bookworm)
#
# HUEVANE_DEBIAN_MIRROR chooses the mirror (default http://deb.debian.org/debian).
set -euo pipefail
deb=$(realpath "${1:?usage: check-fresh-debian.sh DEB [ROOT]}")
root=${2:-/var/tmp/huevane-bookworm}
mirror=${HUEVANE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 2; }
"$(dirname "$0")/setup.sh" debootstrap

if [ ! -f "$root/etc/debian_version" ]; then
  echo "== debootstrap --variant=minbase bookworm $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi

mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== apt install ./$(basename "$deb")"
in_root apt-get update -qq -o Dpkg::Use-Pty=0
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o Dpkg::Use-Pty=0 "/tmp/$(basename "$deb")" >/dev/null
# Only for driving the session below: an X server and a way to press keys.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends \
  xvfb xauth xdotool x11-utils >/dev/null
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' huevane

echo "== from the shell"
in_root huevane-cli --version | head -n 1
in_root huevane-cli convert --to all '#C86432'

echo "== from the menu, under Xvfb"
cat >"$root/tmp/session.sh" <<'SESSION'
#!/bin/bash
set -euo pipefail
user_home=$(mktemp -d)
mkdir -p "$user_home/.config/Huevane" "$user_home/bin" "$user_home/runtime"
chmod 700 "$user_home/runtime"
printf '[Main]\r\nLanguage=English\r\n' >"$user_home/.config/Huevane/Huevane.cfg"
# Online Help goes through xdg-open: this one writes down what it was asked to open.
printf '#!/bin/sh\necho "$@" >"%s/opened"\n' "$user_home" >"$user_home/bin/xdg-open"
chmod +x "$user_home/bin/xdg-open"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.huevane.Huevane.desktop)
HOME=$user_home XDG_RUNTIME_DIR=$user_home/runtime PATH=$user_home/bin:$PATH $exec_line >"$user_home/log" 2>&1 &
picker=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Huevane $' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window titled 'Huevane '"; cat "$user_home/log"; exit 1; }
echo "window 'Huevane ' is up, WM_CLASS $(xprop -id "$window" WM_CLASS 2>/dev/null | cut -d= -f2 || echo '?')"
sleep 1
# Help > Online Help: the menu bar's Help title, then its first entry.
read -r x y < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
xdotool mousemove $((x + 196)) $((y + 8)) click 1
sleep 0.8
xdotool mousemove $((x + 236)) $((y + 19 + 11)) click 1
for _ in $(seq 50); do [ -s "$user_home/opened" ] && break; sleep 0.1; done
kill "$picker"
wait "$picker" 2>/dev/null || true
opened=$(cat "$user_home/opened" 2>/dev/null || true)
echo "Online Help opened: $opened"
[ "$opened" = "file:///usr/share/doc/huevane/manual/index.html" ] || exit 1
[ -f /usr/share/doc/huevane/manual/index.html ] || { echo "the manual is not installed"; exit 1; }
[ ! -e /usr/bin/huevane.ini ] || { echo "/usr/bin/huevane.ini appeared"; exit 1; }
echo "settings stay per user: no /usr/bin/huevane.ini"
SESSION
chmod +x "$root/tmp/session.sh"
in_root xvfb-run -a -s '-screen 0 1024x768x24' /tmp/session.sh
echo "== all well on a fresh Debian 12"
