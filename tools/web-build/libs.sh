#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer,
# Box2D, and the JSON headers) for the web, from Debian's source packages of the versions installed for the desktop
# build, once. The result lives in a cache folder keyed by those versions, the compiler's and
# this script's own text, so a later build reuses it and any change builds it afresh; checkouts
# sharing the cache build each key once, and leave each other's keys alone.
#
#   libs.sh            prints the prefix the libraries are installed under (building if needed)
#
# Needs emscripten, dpkg-dev and a deb-src line for the machine's suite (tools/web sees to them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/playtown-web"
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4

# Source package and the binary package whose version the desktop build uses.
sources=(libsdl2:libsdl2-dev libsdl2-image:libsdl2-image-dev libsdl2-ttf:libsdl2-ttf-dev
         libsdl2-mixer:libsdl2-mixer-dev freetype:libfreetype-dev box2d:libbox2d-dev
         nlohmann-json3:nlohmann-json3-dev)

version_of() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }

key_text="emscripten=$(version_of emscripten)"
for entry in "${sources[@]}"; do
    key_text+=" ${entry%%:*}=$(version_of "${entry#*:}")"
done
key_text+=" script=$(sha256sum "$0" | cut -c1-16)"
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
prefix="$cache/libs-$key"
if [ -f "$prefix/.complete" ]; then
    touch "$prefix/.used" 2>/dev/null || true # a read-only cache is read all the same
    echo "$prefix"
    exit 0
fi
# A cache folder that cannot be made or written costs the time, never the build: the libraries
# are built for this run in a temporary folder.
if ! mkdir -p "$cache" 2>/dev/null || ! probe=$(mktemp -p "$cache" .probe-XXXXXX 2>/dev/null); then
    echo "playtown web: the cache $cache cannot be written; building the libraries for this run only" >&2
    cache=$(mktemp -d "${TMPDIR:-/tmp}/playtown-web-XXXXXX")
    prefix="$cache/libs-$key"
else
    rm -f "$probe"
fi
# Several checkouts share the cache: one builds a key while the others wait for it.
exec 9>"$cache/libs-$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    touch "$prefix/.used"
    echo "$prefix"
    exit 0
fi

echo "playtown web: building the web libraries into $prefix ($key_text)" >&2
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
started=$(date +%s)

fetch() { # SOURCE BINARY: unpacks Debian's source of the installed version, prints its folder
    local src="$1" bin="$2" version
    version=$(version_of "$bin")
    [ -n "$version" ] || { echo "playtown web: $bin is not installed" >&2; exit 1; }
    (cd "$work/src" && apt-get source -qq -o APT::Sandbox::User=root "$src=$version" >/dev/null)
    local upstream="${version#*:}"
    upstream="${upstream%-*}"
    echo "$work/src/$src-$upstream"
}

build() { # NAME SOURCE_DIR CMAKE_ARGS...
    local name="$1" dir="$2"
    shift 2
    echo "playtown web: $name" >&2
    emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
        { tail -40 "$work/$name.configure.log" >&2; exit 1; }
    cmake --build "$work/build-$name" -j"$jobs" >"$work/$name.build.log" 2>&1 ||
        { tail -40 "$work/$name.build.log" >&2; exit 1; }
    cmake --install "$work/build-$name" >"$work/$name.install.log" 2>&1 ||
        { tail -40 "$work/$name.install.log" >&2; exit 1; }
}

# Made for size (-Os) where no frame waits on the code: SDL's surfaces and software drawing (the
# page draws with WebGL), FreeType, SDL2_ttf and the mixer's decoding; Box2D (every frame) and
# SDL2_image's picture decoding (the start waits on it) stay made for speed.
small=(-DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG")

# The five sources are independent; fetch them first, then build SDL2 (the longest: every check
# of its configure step compiles with emcc) alongside FreeType and Box2D.
sdl=$(fetch libsdl2 libsdl2-dev)
image=$(fetch libsdl2-image libsdl2-image-dev)
ttf=$(fetch libsdl2-ttf libsdl2-ttf-dev)
mixer=$(fetch libsdl2-mixer libsdl2-mixer-dev)
freetype=$(fetch freetype libfreetype-dev)
box2d=$(fetch box2d libbox2d-dev)
json=$(fetch nlohmann-json3 nlohmann-json3-dev)

# Only the parts of SDL the game uses: no joysticks, game controllers (and their mapping tables),
# haptics, sensors or battery; and SDL's own text conversion (UTF-8, UTF-16, UCS, Latin-1), not the
# C library's iconv, whose tables for the East Asian code pages weigh about 100 KB compressed.
build sdl2 "$sdl" "${small[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_SYSTEM_ICONV=OFF &
sdl_job=$!
# FreeType reads one kind of font here, the game's TrueType font, and draws it smoothed: its other
# font drivers (Type 1, CFF, PCF, BDF, Windows fonts...), the auto-hinter (the font carries its
# own hints) and the other renderers are left out of its module list, and so out of the link.
cat >"$freetype/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
build freetype "$freetype" "${small[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build box2d "$box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# Headers only, but installed here so that the web build never reads the machine's /usr/include.
build json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
wait "$sdl_job"

sdl_args=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
# Only what the game's files use: SVG and PNG pictures (stb_image reads PNG, nothing else is
# needed), a TrueType font, and WAV and OGG Vorbis sounds (stb_vorbis, inside the mixer's source).
build sdl2_image "$image" "${sdl_args[@]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
image_job=$!
build sdl2_ttf "$ttf" "${sdl_args[@]}" "${small[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" &
ttf_job=$!
build sdl2_mixer "$mixer" "${sdl_args[@]}" "${small[@]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON
wait "$image_job"
wait "$ttf_job"
# SDL2_image's package file asks for libpng even when stb_image reads the PNG pictures.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

printf '%s\n' "$key_text" >"$prefix/.complete"
touch "$prefix/.used"
rm -rf "$work"
# Builds of other keys that no checkout has used for two days go; one another checkout uses, or
# is building now, stays.
for other in "$cache"/libs-*/; do
    other="${other%/}"
    [ "$other" != "$prefix" ] && [ -f "$other/.complete" ] || continue
    if [ -z "$(find "$other/.used" -mmin -2880 2>/dev/null)" ]; then
        rm -rf "$other" "$other.lock"
    fi
done
echo "playtown web: libraries built in $(( $(date +%s) - started )) s" >&2
echo "$prefix"
