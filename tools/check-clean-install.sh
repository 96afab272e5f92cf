#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package in a clean Debian 12 system and removes it
# again, as a user of that system would:
#  1. debootstrap makes a minimal bookworm system in a scratch folder, from
#     the mirror that this machine's apt uses;
#  2. apt installs the .deb there, with the libraries it depends on, and
#     removes it; the system as it is then (the libraries and a virtual
#     display stay installed) is the one compared against;
#  3. apt installs the .deb again; the commands run from /usr/games, and the
#     game, started by a plain user as /usr/games/quorvane in a virtual
#     display, must show its main window (a screenshot is kept);
#  4. `apt-get remove quorvane` must leave no file of the package, no state in
#     dpkg, and the system's files as they were before the second install.
# Everything runs in a mount namespace of its own, so the mounts inside the
# new system end with the script. Needs root, debootstrap and network access
# to the mirror; it is not part of CI.
#
#   tools/check-clean-install.sh PACKAGE.deb [SCREENSHOT.png]
set -euo pipefail
deb=$(realpath "$1")
screenshot=$(realpath -m "${2:-clean-install.png}")
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing (apt-get install debootstrap)" >&2; exit 2; }

if [ -z "${QUORVANE_IN_NAMESPACE:-}" ]; then
    export QUORVANE_IN_NAMESPACE=1
    exec unshare --mount --propagation private "$0" "$deb" "$screenshot"
fi

# The mirror of this machine's apt sources, in either format.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n -e 's|^URIs: *\(http[^ ]*/debian\)/*$|\1|p' -e 's|^deb \(http[^ ]*/debian\)/* bookworm .*|\1|p' |
    head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-clean-install.XXXXXX")
root=$work/root
# The mounts go first, so that removing the folder cannot reach into the
# machine's own /proc or /sys.
clean_up() {
    local mount
    for mount in tmp dev/shm dev/pts sys proc; do
        mountpoint -q "$root/$mount" 2>/dev/null && umount -R "$root/$mount"
    done
    rm -rf --one-file-system "$work"
}
trap clean_up EXIT
step() { echo "== $*" >&2; }
in_root() { chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin:/usr/games \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

step "debootstrap bookworm (minbase) from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
# debootstrap made the device nodes; the machine's own /dev is not shared.
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance devpts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mount -t tmpfs tmpfs "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")
in_root apt-get update -q >/dev/null

# Every file of the system that a package could leave behind: not the
# kernel's file systems, temporary files, apt's lists and caches or logs.
snapshot() {
    in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /var/log \
        -o -path /var/cache/apt -o -path /var/lib/apt/lists -o -path /var/cache/debconf \
        -o -path /var/lib/dpkg -o -path /home \) -prune -o -printf '%y %p\n' | sort
}

step "first install, with the dependencies and a virtual display"
in_root apt-get install -y -q --no-install-recommends "$package" xvfb xauth x11-utils x11-apps >"$work/install.log" 2>&1 ||
    { tail -n 30 "$work/install.log" >&2; exit 1; }
in_root apt-get remove -y -q quorvane >/dev/null
in_root useradd --create-home --shell /bin/bash player
before=$(snapshot)

step "second install"
in_root apt-get install -y -q --no-install-recommends "$package" | grep -E '^(Setting up|Processing triggers|[0-9]+ upgraded)'
files=$(in_root dpkg -L quorvane)
for file in /usr/games/quorvane /usr/games/quorvane-puzzle /usr/lib/games/quorvane/quorvane /usr/lib/games/quorvane/1.qrv; do
    grep -qx "$file" <<<"$files" || { echo "FAIL: dpkg -L lacks $file" >&2; exit 1; }
done

step "the commands from /usr/games"
in_root /usr/games/quorvane --version
in_root /usr/games/quorvane-puzzle 1234567 | head -n 3
in_root su - player -c 'echo "a login shell finds $(command -v quorvane)"'

step "the game in a virtual display, started by a plain user"
cat >"$root/tmp/play.sh" <<'EOF'
#!/bin/sh
# Starts the game, waits for its main window (wider than the splash), keeps a
# picture of the screen and ends the game.
cd "$HOME"
/usr/games/quorvane &
game=$!
for _ in $(seq 100); do
    if xwininfo -root -tree | grep -E '"Quorvane": .* (7[89][0-9]|[89][0-9][0-9]|[1-9][0-9]{3})x[0-9]+\+'; then
        sleep 1
        xwd -root -silent >/tmp/screen.xwd
        kill "$game"
        exit 0
    fi
    kill -0 "$game" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }
    sleep 0.2
done
echo "no main window" >&2
kill "$game"
exit 1
EOF
chmod 755 "$root/tmp/play.sh"
in_root su player -c 'xvfb-run -a -s "-screen 0 1024x768x24" /tmp/play.sh' ||
    { echo "FAIL: the game showed no main window" >&2; exit 1; }
if command -v convert >/dev/null; then
    convert "xwd:$root/tmp/screen.xwd" "$screenshot" && echo "screenshot: $screenshot"
fi
echo "the player's home after the game holds: $(in_root find /home/player -mindepth 1 -printf '%P ' | tr -s ' ')"

step "apt-get remove quorvane"
in_root apt-get remove -y -q quorvane | grep -E '^(Removing|Processing triggers|[0-9]+ upgraded)'
status=$(in_root dpkg-query -W -f='${db:Status-Status}' quorvane 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || { echo "FAIL: dpkg still knows quorvane: $status" >&2; exit 1; }
while read -r file; do
    [ -e "$root$file" ] && [ ! -d "$root$file" ] && { echo "FAIL: $file is left" >&2; exit 1; }
done <<<"$files"
after=$(snapshot)
if ! difference=$(diff <(echo "$before") <(echo "$after")); then
    echo "FAIL: the system differs from before the install (< before, > after):" >&2
    echo "$difference" >&2
    exit 1
fi
echo "Clean: installed with apt in a fresh bookworm ($(du -sh --one-file-system "$root" | cut -f1) in all)," \
    "the game started from /usr/games, and removed leaving nothing"
