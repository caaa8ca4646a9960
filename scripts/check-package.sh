#!/usr/bin/env bash
# Installs the built package, runs the installed program headless from the PATH until the
# title page and checks its dump, then removes the package again. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls build/package/marshguard_*.deb)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
trap '"${sudo[@]}" apt-get remove -y -qq marshguard >/dev/null' EXIT

work=$(mktemp -d)
printf 'wait 3\ndump %s/title.json\n' "$work" > "$work/title.txt"
program=$(command -v marshguard)
echo "installed program: $program ($(marshguard --version))"
(cd "$work" && XDG_CONFIG_HOME="$work/config" marshguard --headless --strict-assets --seed 1 \
  --data-dir "$work/data" --script "$work/title.txt")
grep -q '"children":\[{"class":"Page"' "$work/title.json" || { echo "the installed program did not reach the title page"; exit 1; }
dpkg -L marshguard | grep -q '/usr/share/applications/org.marshguard.MarshGuard.desktop'
echo "package check passed: $deb"
rm -rf "$work"
