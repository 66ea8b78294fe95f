#!/usr/bin/env bash
# Installs missing Debian packages, configures and builds. Safe to run again: it only does what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfontconfig-dev fontconfig fonts-comfortaa fonts-sil-andika fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates zlib1g-dev libcpp-httplib-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# NS_BUILD_DIR and NS_SANITIZE=1 (AddressSanitizer and UBSan) are for ./scripts/test.sh --sanitize.
build_type=${NS_BUILD_TYPE:-RelWithDebInfo}
build_dir=${NS_BUILD_DIR:-build}
sanitize=OFF
if [ "${NS_SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" -DNS_SANITIZE="$sanitize" >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build_dir" -j"$jobs" "$@"
