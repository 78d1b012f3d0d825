#!/usr/bin/env bash
# What the web build needs besides the desktop packages, where it is missing: Debian's
# emscripten, the tools to unpack Debian's source packages and a deb-src line for the machine's
# own suite, the tools that make the page's files small (font subsetting, Vorbis, brotli) and
# draw its icons, npm, and the JavaScript parser that emscripten's optimiser loads (from npm).
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Another install on the machine (another checkout's build) holds apt's lock a while: wait for it.
wait_lock=(-o DPkg::Lock::Timeout=600)

missing=()
for p in emscripten dpkg-dev fonttools vorbis-tools brotli librsvg2-bin "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
command -v npm >/dev/null || missing+=(npm)

# Source lines: the same archives and suites as the machine's binary ones.
updated=0
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "playtown web: adding source lines for apt-get source"
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # Only Debian's own archives carry the source packages.
        awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /debian/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
        [ -s "$tmp.list" ] && $sudo cp "$tmp.list" /etc/apt/sources.list.d/playtown-src.list
        rm -f "$tmp.list"
    fi
    [ -s "$tmp" ] && $sudo cp "$tmp" /etc/apt/sources.list.d/playtown-src.sources
    rm -f "$tmp"
    $sudo apt-get "${wait_lock[@]}" update -qq
    updated=1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "playtown web: installing ${missing[*]}"
    [ "$updated" -eq 1 ] || $sudo apt-get "${wait_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

em_root=/usr/share/emscripten
if [ ! -f "$em_root/node_modules/acorn/package.json" ]; then
    echo "playtown web: installing acorn for emscripten's optimiser"
    $sudo npm install --silent --no-audit --no-fund --no-save --prefix "$em_root" acorn@8
fi
