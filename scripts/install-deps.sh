#!/usr/bin/env bash
# Installs the Debian packages Talvix needs to build and test; skips what is
# already installed, so it is safe to run again. Needs root (or sudo) only when
# something is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the sync benchmark's peer and its second loopback FTP server (bench/sync_vs_lftp.cpp)
  lftp vsftpd
  # Qt 6: widgets, printing, D-Bus (qt6-base-dev carries all three)
  qt6-base-dev qt6-base-dev-tools libqt6dbus6
  # session bus for the display program and the tests
  dbus dbus-bin
  # FTP client library and the loopback FTP server used by the tests
  libcurl4-openssl-dev python3-pyftpdlib
  # fonts the windows and print-outs use
  fonts-liberation
  # PDF text extraction for the print-out tests
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
