#!/usr/bin/env bash
# Takes the README's screenshot of the yearly recap: a folder of a year's calculation
# files, one of them opened, then "Rekap Tahunan..." from the Peralatan menu, under
# Indonesian settings. Needs a build (./run.sh or ./test.sh first).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
out="$NORVAT_ROOT/docs"
mkdir -p "$out"

home="$(mktemp -d)"
folder="$home/Zakat"
mkdir -p "$folder"
# month, file, net salary, other income, expenses (foods), debts
while read -r month file salary other foods debts; do
    printf '[Norvat]\r\nMonth=%s\r\nYear=2026\r\nPureGoldPrice=1500000\r\nMinimumGoldWeight=85\r\n' \
        "$month" >"$folder/$file.nvt"
    printf 'Foods=%s\r\nLiabilities=%s\r\nNetSalary=%s\r\nOtherIncomes=%s\r\nZakatRate=2,5\r\n' \
        "$foods" "$debts" "$salary" "$other" >>"$folder/$file.nvt"
done <<'LIST'
Januari gaji-januari 14500000 0 2500000 500000
Februari gaji-februari 14500000 750000 2500000 500000
Maret gaji-maret 14500000 0 2750000 500000
April gaji-april 14500000 0 2500000 500000
April thr-april 14500000 0 0 0
Juni gaji-juni 15250000 0 2600000 500000
Juli gaji-juli 15250000 0 6000000 2500000
Augustus gaji-agustus 15250000 1200000 2600000 500000
September gaji-september 15250000 0 2600000 500000
Oktober gaji-oktober 15250000 0 2600000 500000
Nopember gaji-nopember 15250000 0 2600000 500000
Desember gaji-desember 15250000 2000000 2600000 500000
LIST
mkdir "$folder/arsip.nvt"

start_virtual_display
cp "$NORVAT_BUILD/app/norvat" "$home/norvat"
printf '[MRUList]\r\nMRU1=%s\r\n' "$folder/gaji-desember.nvt" >"$home/Norvat.ini"
LC_ALL=id_ID.UTF-8 HOME="$home" "$home/norvat" &
NORVAT_PIDS+=($!)
sleep 3

keys() { xdotool key --delay 60 "$@"; sleep 0.3; }

# Open December's file from the recent files: the recap starts at its folder and year.
keys alt+f 1
sleep 1
# The window manager keeps Alt+P for itself: from the File menu two menus to the right.
keys alt+f Right Right
sleep 0.5
keys r
sleep 1.5
import -window root "$out/recap.png"
keys Escape
rm -rf "$home"
echo "screenshot in $out/recap.png"
