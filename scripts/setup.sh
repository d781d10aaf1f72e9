#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the peers need. Idempotent:
# packages already present are skipped, so a warm machine pays only a dpkg query.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld python3
  clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libfmt-dev
  libsqlite3-dev libsodium-dev zlib1g-dev
  nlohmann-json3-dev libpugixml-dev libstb-dev
  libcurl4-openssl-dev libcpp-httplib-dev libenet-dev
  libcli11-dev libdeflate-dev
  libbullet-dev librecast-dev libopenal-dev libmicrohttpd-dev
  libstrophe-dev prosody
  libcairo2-dev libfontconfig-dev fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
