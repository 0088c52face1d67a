#!/bin/sh
# Builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and FreeType for the browser from Debian's source packages, and
# prints the folder they were installed in. What was built is kept, keyed by the packages' versions, the flags and
# this script, so that a second run only prints the folder.
#
#   tools/web/libraries.sh            for the bundle without threads
#   tools/web/libraries.sh threads    for the bundle with them: all of it compiled for shared memory
#
# Only what the game uses is built: SDL_image reads PNG with its own stb reader, writes it with its own miniz and
# draws SVG with its own nanosvg, so neither libpng nor zlib is needed; SDL_mixer plays WAV, which needs no codec.
set -eu

case ${1:-} in
    '') flags="-O2" threads=OFF set=plain ;;
    threads) flags="-O2 -pthread" threads=ON set=threads ;;
    *) echo "usage: tools/web/libraries.sh [threads]" >&2; exit 2 ;;
esac

packages="libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype"
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs a deb-src line for the suite the binary packages come from.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version'; then
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    list=/etc/apt/sources.list.d/wattmoor-sources.sources
    echo "Adding the $suite source packages to $list" >&2
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$suite" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
fi

versions=
for package in $packages; do
    versions="$versions $package=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | head -n 1)"
done
versions="$versions $(dpkg-query -W -f='${Package}=${Version} ' libfmt-dev nlohmann-json3-dev)"
key=$( (echo "$versions $flags"; emcc --version | head -n 1; cat "$script") | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/wattmoor/web-libraries
prefix=$cache/$set-$key
if [ -f "$prefix/done" ]; then
    echo "$prefix"
    exit 0
fi

jobs=${JOBS:-3}
work=$cache/work-$$
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include/SDL2" "$prefix/lib"
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "Building for the browser ($set):$versions" >&2
apt-get source -qq $packages >/dev/null 2>&1 || apt-get source $packages >&2
source_of() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# SDL2 and FreeType build with their own CMake.
emcmake cmake -S "$(source_of libsdl2)" -B sdl -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=$threads >&2
cmake --build sdl -j"$jobs" >&2
cmake --install sdl >&2

emcmake cmake -S "$(source_of freetype)" -B freetype -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >&2
cmake --build freetype -j"$jobs" >&2
cmake --install freetype >&2

# The three companions are a few C files each; their builds would look for codecs the game does not use.
archive() {
    name=$1; shift
    mkdir -p "objects-$name"
    for file in "$@"; do
        emcc $flags -c "$file" -o "objects-$name/$(basename "$file" .c).o" -I"$prefix/include/SDL2" \
            -I"$prefix/include/freetype2" $defines
    done
    emar rcs "$prefix/lib/lib$name.a" objects-"$name"/*.o
}

image=$(source_of libsdl2-image)
defines="-DLOAD_PNG -DLOAD_SVG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1"
archive SDL2_image $(ls "$image"/IMG*.c | grep -v IMG_WIC)
cp "$image/SDL_image.h" "$prefix/include/SDL2/"

ttf=$(source_of libsdl2-ttf)
defines=""
archive SDL2_ttf "$ttf/SDL_ttf.c"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

mixer=$(source_of libsdl2-mixer)
defines="-DMUSIC_WAV -I$mixer/include -I$mixer/src -I$mixer/src/codecs"
archive SDL2_mixer "$mixer"/src/*.c "$mixer"/src/codecs/music_wav.c "$mixer"/src/codecs/mp3utils.c "$mixer"/src/codecs/load_aiff.c \
    "$mixer"/src/codecs/load_voc.c
cp "$mixer/include/SDL_mixer.h" "$prefix/include/SDL2/"

# fmt (used header-only) and nlohmann-json are the system's headers, copied so that no other system header is seen.
mkdir -p "$prefix/include/headers"
cp -r /usr/include/fmt /usr/include/nlohmann "$prefix/include/headers/"

touch "$prefix/done"
echo "$prefix"
