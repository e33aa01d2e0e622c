#!/usr/bin/env bash
# Installs the Debian packages Talvix needs to build and test (make included,
# so it runs before the first `make`); skips what is already installed, so it
# is safe to run again. Never asks anything: when something is missing it
# installs it as root, or through sudo when sudo needs no password; otherwise
# it prints the one command to run and fails.
set -euo pipefail

packages=(
  # toolchain
  make build-essential cmake ninja-build pkg-config clang-format
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the sync benchmark's peer and its second loopback FTP server (bench/sync_vs_lftp.cpp)
  lftp vsftpd
  # Qt 6: widgets, printing, D-Bus (qt6-base-dev carries all three), and the
  # translations of Qt's own dialogs
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 qt6-translations-l10n
  # session bus for the display program and the tests
  dbus dbus-bin
  # FTP client library and the loopback FTP server used by the tests
  libcurl4-openssl-dev python3-pyftpdlib
  # MP3 decoding and encoding of the exercises' sounds
  libmpg123-dev libmp3lame-dev
  # playing the sounds on the audio output (Qt Multimedia's audio sink, on
  # PulseAudio); the tests' private sound server with its null sink, and
  # parec/paplay to record its monitor and to play beside ours in the bench
  qt6-multimedia-dev pulseaudio pulseaudio-utils
  # the media-player pane's player (Qt Multimedia's QMediaPlayer on its
  # GStreamer back end, which needs the base and good elements: without
  # them the player cannot be made)
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the command-line MP3 encoder and decoder the MP3 benchmark runs beside
  # ours (bench/mp3_vs_lame.cpp); parecord (pulseaudio-utils, above) is the
  # recording benchmark's peer
  lame mpg123
  # fonts the windows and print-outs use: Liberation for the stored Windows
  # names, DejaVu Sans for "Small fonts" and the smallest captions
  fonts-liberation fonts-dejavu-core
  # a real X server with a window manager, for the windows where focus,
  # frames and close boxes are real (the offscreen platform has none), and
  # the pointer that drives the program there as a user would
  xvfb openbox x11-utils xdotool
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

install=(install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  echo "install-deps: missing ${missing[*]}; run: sudo apt-get update && sudo apt-get ${install[*]}" >&2
  exit 1
else
  echo "install-deps: missing ${missing[*]}; as root, run: apt-get update && apt-get ${install[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get -q "${install[@]}"
