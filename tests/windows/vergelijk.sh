#!/usr/bin/env bash
# kzo-tool for Windows (under wine) against kzo-tool for Linux: export, resave, info and
# results must give the same bytes on the example and the seed competitions of every file
# version; print the same page count and text.
#   vergelijk.sh LINUX_KZO_TOOL WINDOWS_KZO_TOOL.exe EMULATOR... 
# Exit 0 when all agree, 1 with the differences, 77 without pdftotext (print not compared).
set -uo pipefail
bron=$(cd "$(dirname "$0")/../.." && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
shift 2
emulator=("$@")
[ ${#emulator[@]} -gt 0 ] && [ -e "${emulator[0]}" ] && emulator[0]=$(realpath "${emulator[0]}")

werk=$(mktemp -d -t kzo-vergelijk.XXXXXX)
trap 'rm -rf "$werk"' EXIT
cd "$werk" || exit 1
mkdir in lin win
fouten=0

# The competitions: the example, the seeds of every version, and two made by results.
cp "$bron/examples/voorbeeld.kzo" in/
cp "$bron"/fuzz/corpus/*.kzo in/
printf '12\n7\n99\n3\n' >volgorde.txt
"$linux" results in/voorbeeld.kzo --class 1 volgorde.txt in/voorbeeld-snel.kzo >/dev/null
"$linux" results in/voorbeeld.kzo --class 2 --ignore-unknown volgorde.txt \
  in/voorbeeld-snel2.kzo >/dev/null
rm -f in/*.BAK

# One run of each tool in its own folder (relative names: the same text in both outputs);
# standard output, standard error and exit status to files named after the case.
draai() {
  local zaak=$1
  shift
  (cd lin && "$linux" "$@" >"$zaak.uit" 2>"$zaak.fout"; echo $? >"$zaak.rc")
  (cd win && "${emulator[@]}" "$windows" "$@" >"$zaak.uit" 2>"$zaak.fout"; echo $? >"$zaak.rc")
}
ln -s ../in lin/in
ln -s ../in win/in
cp volgorde.txt lin/
cp volgorde.txt win/

for f in in/*.kzo; do
  n=$(basename "$f" .kzo)
  draai "$n-info" info "$f"
  draai "$n-export" export --standing net "$f" "$n.txt"
  draai "$n-html" export --html --standing net+gross --info "$f" "$n.html"
  draai "$n-resave" resave "$f" "$n-opnieuw.kzo"
  draai "$n-get" results "$f" --class 1 --get 1
done
v=in/voorbeeld.kzo
draai dag export --standing day --bm 3 --classes 1,2 "$v" dag.txt
draai gemiddeld export --standing average --bm 2 --separator semicolon --swap-names "$v" -
draai samen export --joined " / " --empty - --no-club "$v" samen.txt
draai bruto export --html --standing gross --bm 0 --selected --classes current "$v" bruto.html
draai snel results "$v" --class 1 volgorde.txt snel.kzo
draai fout export --standing niets "$v" x.txt

# Every file and every output byte for byte; the saved files apart from their save
# moment (the 4 bytes at offset 16).
for l in lin/*; do
  naam=$(basename "$l")
  w=win/$naam
  [ -L "$l" ] && continue
  if [ ! -e "$w" ]; then
    echo "alleen Linux: $naam"
    fouten=$((fouten + 1))
    continue
  fi
  case $naam in
  *.kzo)
    verschil=$(cmp -l "$l" "$w" 2>&1 | awk '$1 < 17 || $1 > 20' | head -5)
    [ "$(stat -c %s "$l")" = "$(stat -c %s "$w")" ] || verschil="grootte verschilt"
    ;;
  *) verschil=$(cmp "$l" "$w" 2>&1) ;;
  esac
  if [ -n "$verschil" ]; then
    echo "verschil in $naam: $verschil"
    diff <(head -c 2000 "$l" | cat -v) <(head -c 2000 "$w" | cat -v) | head -10
    fouten=$((fouten + 1))
  fi
done
for w in win/*; do
  [ -e "lin/$(basename "$w")" ] || { echo "alleen Windows: $(basename "$w")"; fouten=$((fouten + 1)); }
done
echo "vergelijk: $(ls lin | wc -l) uitvoeren vergeleken, $fouten verschillen"

# Print: the same page count and the same text on every page.
if ! command -v pdftotext >/dev/null || ! command -v pdfinfo >/dev/null; then
  echo "vergelijk: pdftotext/pdfinfo ontbreken, print niet vergeleken"
  [ $fouten -eq 0 ] && exit 77
  exit 1
fi
draai print print --standing net "$v" lijst.pdf
for k in lin win; do
  pdfinfo "$k/lijst.pdf" | grep '^Pages:' >"$k.paginas"
  pdftotext -layout "$k/lijst.pdf" "$k.tekst"
done
if ! cmp -s lin.paginas win.paginas || ! cmp -s lin.tekst win.tekst || [ ! -s lin.tekst ]; then
  echo "print verschilt: $(cat lin.paginas) tegen $(cat win.paginas)"
  diff lin.tekst win.tekst | head -20
  fouten=$((fouten + 1))
fi
echo "vergelijk: print $(cat lin.paginas | tr -s ' ')"
[ $fouten -eq 0 ]
