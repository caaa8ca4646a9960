#!/usr/bin/env bash
# Checks that the game's folders include each other only one way.
#   usage: check-layers.sh [CLASSES_DIR]   (default: Classes/ of this checkout)
# A header is named by its file name alone (every folder is on the include path), so an
# include is resolved to the folder that holds that file. Engine and standard headers are
# always allowed. Exit 0 when every include is allowed, 1 with one line per forbidden include.
set -euo pipefail
root=${1:-"$(dirname "$0")/../Classes"}
[ -d "$root" ] || { echo "check-layers: no such folder: $root" >&2; exit 2; }

# What each folder may include besides itself: game folders, or folder/File.h for one header.
# Game data depends on nothing else of the game; creatures and arms see the battle only
# through its small interface; only the battle scene and the menus include Game.h.
declare -A allowed=(
  [data]=""
  [app]="data menus"
  [arms]="data app creatures battle/Battlefield.h"
  [creatures]="data app arms battle/Battlefield.h"
  [battle]="data app arms creatures menus"
  [menus]="data app battle arms creatures rewards"
  [rewards]="data app menus battle"
)

# Header name -> folder, for every header of the game.
declare -A home=()
while IFS= read -r h; do
  rel=${h#"$root"/}
  home[$(basename "$rel")]=${rel%%/*}
done < <(find "$root" -mindepth 2 -maxdepth 2 -name '*.h')

status=0
while IFS= read -r file; do
  rel=${file#"$root"/}
  folder=${rel%%/*}
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$rel: folder '$folder' has no rule in check-layers.sh"
    status=1
    continue
  fi
  while IFS=: read -r line header; do
    target=${home[$header]-}
    [ -z "$target" ] && continue          # engine or standard header
    [ "$target" = "$folder" ] && continue
    ok=0
    for rule in ${allowed[$folder]}; do
      if [ "$rule" = "$target" ] || [ "$rule" = "$target/$header" ]; then ok=1; break; fi
    done
    if [ $ok -eq 0 ]; then
      echo "$rel:$line: $folder/ must not include $target/$header"
      status=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
             | sed -E 's/^([0-9]+):.*"([^"]*)".*/\1:\2/' | sed -E 's|:.*/|:|')
done < <(find "$root" -mindepth 2 -maxdepth 2 \( -name '*.h' -o -name '*.cpp' \) | sort)

[ $status -eq 0 ] && echo "check-layers: every include is allowed"
exit $status
