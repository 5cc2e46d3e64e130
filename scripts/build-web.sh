#!/usr/bin/env bash
# Builds the game for the browser into build-web/page/ (index.html, index.js,
# index.wasm and index.data: the UI font and the models).
#
# Installs what it needs (Debian's emscripten, Chromium for the page's test,
# the source packages' tools; puppeteer-core from npm into tools/web/), then
# builds SDL2 and takes Dear ImGui from Debian's source packages, once, into
# a cache folder (BC_WEB_CACHE, default .web-cache/ in the checkout), and
# builds the game with emscripten. The model generator is a program of this
# machine (a small native build in BUILD_DIR/host); its .glb files are the
# page's data.
#
# usage: build-web.sh [BUILD_DIR]   (default build-web)
# With BC_WEB_NODE=1 it builds the headless driver for node instead
# (BUILD_DIR/node/brindlecove-drive.js), which the scenario test compares
# with the native build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-web}
cache=${BC_WEB_CACHE:-$root/.web-cache}
jobs=${BC_JOBS:-$(nproc)}

# One run at a time installs and fills the cache (the suite's two web tests
# start together); the game's builds go to folders of their own.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Debian packages: the compiler, the browser the test drives, dpkg-source,
# the UI font, the header-only libraries the native build uses too, and
# what the native build of the model generator needs.
packages=(
  emscripten chromium dpkg-dev xz-utils fonts-dejavu-core
  nlohmann-json3-dev libglm-dev libstb-dev libtinygltf-dev
  cmake ninja-build g++ pkg-config libsqlite3-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  updated=1
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# emcc's optimiser runs on node and needs Debian's acorn module.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# puppeteer-core, as locked in tools/web/package-lock.json.
if [ ! -d tools/web/node_modules/puppeteer-core ]; then
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
fi

# The third-party libraries, from Debian's source packages of the versions
# the native build links (SDL2, Dear ImGui, and Recast and Detour for the
# engine's navigation meshes).
prefix=$cache/prefix
stamp=$prefix/.built-sdl2-imgui-recast
if [ ! -f "$stamp" ]; then
  echo "build-web: building SDL2 and taking Dear ImGui, Recast and Detour from Debian's sources into $cache"
  rm -rf "$cache/src" "$prefix" "$cache/sdl2-build"
  mkdir -p "$cache/src" "$prefix/include" "$prefix/imgui/backends"
  if ! grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # The same archive as the binary packages, for their sources.
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
      $sudo tee /etc/apt/sources.list.d/brindlecove-src.sources >/dev/null
    updated=0
  fi
  [ "$updated" -eq 1 ] || $sudo apt-get update -q
  sources="libsdl2 imgui recastnavigation"
  # shellcheck disable=SC2086
  (cd "$cache/src" && apt-get source -q --download-only $sources >/dev/null 2>&1 ||
     apt-get source -q --download-only $sources)
  # apt has checked the downloads against the archive's signed index.
  (cd "$cache/src" && dpkg-source -x libsdl2_*.dsc sdl2 >/dev/null 2>&1 && dpkg-source -x imgui_*.dsc imgui >/dev/null 2>&1 &&
     dpkg-source -x recastnavigation_*.dsc recast >/dev/null 2>&1)

  emcmake cmake -S "$cache/src/sdl2" -B "$cache/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$cache/sdl2-build" --parallel "$jobs" >/dev/null
  cmake --install "$cache/sdl2-build" >/dev/null

  im=$cache/src/imgui
  cp "$im"/*.cpp "$im"/*.h "$im"/misc/cpp/imgui_stdlib.* "$prefix/imgui/"
  cp "$im"/backends/imgui_impl_sdl.* "$im"/backends/imgui_impl_opengl3* "$prefix/imgui/backends/"
  mkdir -p "$prefix/include/recastnavigation" "$prefix/recast"
  for part in Recast Detour; do
    cp "$cache/src/recast/$part"/Include/*.h "$prefix/include/recastnavigation/"
    cp "$cache/src/recast/$part"/Source/*.cpp "$prefix/recast/"
  done
  touch "$stamp"
fi
# Header-only libraries, as the installed Debian packages have them (copied
# on every run, so that a cache filled before a library was added gets it;
# -u leaves files alone that a build running beside this one may be reading).
for lib in nlohmann glm stb; do cp -rTu "/usr/include/$lib" "$prefix/include/$lib"; done
cp -u /usr/include/tiny_gltf.h "$prefix/include/"
flock -u 9

# The models: the generator built natively and run here, at build time
# (the headless driver for node loads no model files).
models=""
if [ "${BC_WEB_NODE:-0}" != 1 ]; then
  cmake -S . -B "$dir/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBC_UNITY_BUILD=ON -DBC_BUILD_TESTS=OFF -DBC_BUILD_BENCH=OFF -DBC_BUILD_DESKTOP=OFF >/dev/null
  cmake --build "$dir/host" --parallel "$jobs" --target models
  models=$(realpath "$dir/host/models")
fi

emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBC_UNITY_BUILD=ON -DBC_PRECOMPILED_HEADERS=OFF -DBC_WEB_DEPS="$prefix" -DBC_WEB_MODELS="$models" \
  -DBC_WEB_NODE="$([ "${BC_WEB_NODE:-0}" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build "$dir" --parallel "$jobs"
if [ "${BC_WEB_NODE:-0}" = 1 ]; then
  echo "build-web: the driver for node is $dir/node/brindlecove-drive.js"
else
  echo "build-web: the page is in $dir/page/"
fi
