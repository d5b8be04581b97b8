#!/usr/bin/env bash
# Brings the translation files up to date with the texts in the source: new texts are added as
# unfinished, texts no longer in the source are dropped. Then translate the unfinished ones
# (Qt Linguist, or by hand in the .ts file) and commit the .ts files with the code.
#   translations/corvelo_en.ts  every text, in English
#   translations/corvelo_pt.ts  only the texts with a count (%n), for Portuguese plural forms
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -silent -no-obsolete -locations relative -source-language pt_BR -target-language en \
  src -ts translations/corvelo_en.ts
"$LUPDATE" -silent -no-obsolete -locations relative -pluralonly -source-language pt_BR \
  -target-language pt_BR src -ts translations/corvelo_pt.ts
