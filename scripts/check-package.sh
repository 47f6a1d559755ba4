#!/usr/bin/env bash
# Builds the Debian package and checks it as a user meets it: its contents,
# its metadata by Debian's own validators, the installed programs run from a
# scratch root (one conversion, the manual pages, the shell completion), and
# the commands for many files over the installed tonalux-cli.
#   scripts/check-package.sh [BUILD FOLDER]   (build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target package > /dev/null
deb=$(ls "$build"/tonalux_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort > "$work/contents"
if ! diff -u packaging/package-contents.txt "$work/contents"; then
  echo "check-package: $deb holds other files than packaging/package-contents.txt" >&2
  exit 1
fi

root=$work/root
dpkg -x "$deb" "$root"
[ "$("$root/usr/bin/tonalux-cli" --version)" = "tonalux-cli $version" ]
[ "$("$root/usr/bin/tonalux" --version)" = "tonalux $version" ]
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.tonalux.Tonalux.metainfo.xml"
sox -n -r 8000 -c 1 "$work/tone.wav" synth 0.5 sine 440
"$root/usr/bin/tonalux-cli" --tab Fourie "$work/tone.wav" --out "$work/tone.png" 2> /dev/null
# The picture back through the installed decoder module.
"$root/usr/bin/tonalux-cli" --tab "Inverse Fourie" "$work/tone.png" --out "$work/back.wav" 2> /dev/null
[ "$(head -c 4 "$work/back.wav")" = RIFF ]

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml > /dev/null
lintian --fail-on error "$deb" 2> /dev/null
for page in "$root"/usr/share/man/man1/*.1.gz; do
  MANWIDTH=80 man --warnings -l "$page" > /dev/null 2> "$work/man-warnings"
  if [ -s "$work/man-warnings" ]; then
    echo "check-package: $page:" >&2
    cat "$work/man-warnings" >&2
    exit 1
  fi
done
PATH="$root/usr/bin:$PATH" bash packaging/check-completion.sh \
  "$root/usr/share/bash-completion/completions/tonalux-cli"
echo "check-package: $deb is sound"

bash scripts/check-parallel.sh "$root/usr/bin"
