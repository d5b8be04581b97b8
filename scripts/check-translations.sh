#!/usr/bin/env bash
# Fails when a text of the source is missing from the translation files or left unfinished, so
# that nothing lands untranslated. Works on copies: the committed files are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/corvelo_en.ts translations/corvelo_pt.ts "$work/"
"$LUPDATE" -silent -no-obsolete -locations none -source-language pt_BR -target-language en \
  src -ts "$work/corvelo_en.ts"
"$LUPDATE" -silent -no-obsolete -locations none -pluralonly -source-language pt_BR \
  -target-language pt_BR src -ts "$work/corvelo_pt.ts"
status=0
for ts in corvelo_en.ts corvelo_pt.ts; do
  missing=$(python3 - "$work/$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("obsolete", "vanished"):
            continue
        empty = translation is None or not ("".join(translation.itertext()).strip())
        if kind == "unfinished" or empty:
            print(f"  {name}: {message.findtext('source')!r}")
PY
)
  if [ -n "$missing" ]; then
    echo "translations/$ts: texts not translated (run scripts/update-translations.sh and translate them):"
    echo "$missing"
    status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "Translations complete."
fi
exit $status
