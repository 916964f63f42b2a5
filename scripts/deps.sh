#!/usr/bin/env bash
# Installs the Debian packages the suite builds and tests with, when missing.
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev
          zlib1g-dev bison dict-freedict-eng-jpn edict enamdict wordnet-base wamerican
          libmecab-dev mecab-ipadic-utf8 libhunspell-dev hunspell-en-us
          liblink-grammar-dev link-grammar-dictionaries-en
          libxslt1-dev libxml2-utils
          qt6-base-dev libxcb1-dev libx11-dev libxtst-dev fonts-noto-cjk xvfb xauth imagemagick x11-utils openbox
          poppler-utils libicu-dev libcurl4-openssl-dev chromium nlohmann-json3-dev
          libsqlite3-dev ninja-build mold libgmime-3.0-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
