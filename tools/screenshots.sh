#!/usr/bin/env bash
# Takes the README's pictures in docs/: Norvat on a virtual display under Indonesian
# settings, driven with xdotool as a user would. Needs a build (./run.sh or ./test.sh first).
#
#   tools/screenshots.sh              takes every picture
#   tools/screenshots.sh NAME...      takes only docs/NAME.png for each NAME
#
# Each picture is a scene of its own: a fresh start of the program with a fresh settings
# file, so one scene's recent files or saved window never show up in the next.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/setup.sh"
out="$NORVAT_ROOT/docs"

pictures=(input-page result-page file-menu edit-menu calculator calculator-popup calendar
          about help recap opened-from-file print-dialog printed-report dark-pages
          input-page-en result-page-en input-page-ms result-page-ms)

usage() {
    echo "usage: $0 [NAME...]" >&2
    echo "NAME is one of: ${pictures[*]}" >&2
    exit 2
}

# ---- Driving the program ------------------------------------------------------------------

shot() { import -window root "$out/$1.png"; }
# The active window only; with -frame the window manager's title bar is in the picture too.
active_shot() { import -frame -window "$(xdotool getactivewindow)" "$out/$1.png"; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 50 "$1"; sleep 0.3; }
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }

# Waits until a window whose title has the given text is on the screen.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" >/dev/null ||
        { echo "no window \"$1\" appeared" >&2; return 1; }
    sleep 1
}

# Drops a pid from what the exit handler ends, once it has ended here.
forget_pid() {
    local kept=() pid
    for pid in "${NORVAT_PIDS[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    NORVAT_PIDS=("${kept[@]}")
}

# The program folder holds the program, its help files beside it, and its settings file
# (Norvat.ini, read from beside the program since the folder can be written). Each scene
# starts from this state with the settings it gives (empty unless given).
make_program_folder() {
    program_folder="$(mktemp -d /tmp/norvat.XXXXXX)"
    cp "$NORVAT_BUILD/app/norvat" "$NORVAT_BUILD"/app/norvat*.HLP "$program_folder/"
}

reset_program_folder() {
    find "$program_folder" -mindepth 1 -maxdepth 1 ! -name norvat ! -name 'norvat*.HLP' \
        -exec rm -rf {} +
}

# start_norvat SETTINGS [FILE]: a fresh settings file, then the program (opening FILE), in
# the desktop language and locale the scene sets (Indonesian unless it says otherwise).
norvat_pid=""
desktop_language=""
desktop_locale="id_ID.UTF-8"
start_norvat() {
    printf '%s' "$1" >"$program_folder/Norvat.ini"
    (cd "$program_folder" && LANGUAGE="$desktop_language" LC_ALL="$desktop_locale" \
        HOME="$program_folder" exec "$program_folder/norvat" "${@:2}") &
    norvat_pid=$!
    NORVAT_PIDS+=("$norvat_pid")
    wait_for_window "Norvat 2.0"
}

stop_norvat() {
    [ -n "$norvat_pid" ] || return 0
    kill "$norvat_pid" 2>/dev/null || true
    wait "$norvat_pid" 2>/dev/null || true
    forget_pid "$norvat_pid"
    norvat_pid=""
}

# use_window_manager yes|no: the window manager again, with or without title bars.
use_window_manager() {
    local running
    for running in $(pgrep -P $$ -f matchbox-window-manager || true); do
        kill "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
        forget_pid "$running"
    done
    matchbox-window-manager -use_titlebar "$1" >/dev/null 2>&1 &
    NORVAT_PIDS+=($!)
    sleep 0.5
}

# write_calculation FILE MONTH YEAR GOLD_PRICE GOLD_WEIGHT KEY=VALUE...: a calculation file
# as the program saves it (Windows line ends, the locale's decimal comma).
write_calculation() {
    local file="$1" pair
    printf '[Norvat]\r\nMonth=%s\r\nYear=%s\r\nPureGoldPrice=%s\r\nMinimumGoldWeight=%s\r\n' \
        "$2" "$3" "$4" "$5" >"$file"
    # Every key, as the program saves them: a key left out would count as missing.
    local -A given=()
    local key
    for pair in "${@:6}"; do given[${pair%%=*}]="${pair#*=}"; done
    for key in Foods Clothings Housing Supports Educations Transportations Medications \
        Telephone Water Gas Electricity CommunityServices Others Liabilities NetSalary \
        OtherIncomes; do
        printf '%s=%s\r\n' "$key" "${given[$key]:-0}" >>"$file"
    done
    printf 'ZakatRate=2,5\r\n' >>"$file"
}

# December's calculation, the one the input page types in, opened and calculated.
december="gaji-desember"
show_december_result() {
    write_calculation "$program_folder/$december.nvt" Desember "$(date +%Y)" 1000000 94 \
        Foods=1500000 Clothings=250000 Housing=2000000 Educations=750000 \
        Transportations=300000 Liabilities=500000 NetSalary=12500000 OtherIncomes=1000000
    start_norvat "" "$program_folder/$december.nvt"
    # Edit > Hitung Zakat, the menu's last item.
    keys alt+e Up Return
    sleep 1
}

# ---- The scenes ---------------------------------------------------------------------------

# Month and year stay; gold price, then the first expenses, as a user types them.
picture_input_page() { picture_input_page_as input-page; }
picture_input_page_as() {
    start_norvat ""
    keys Tab Tab
    type_text "1000000"; keys Tab
    keys Tab
    type_text "1500000"; keys Tab
    type_text "250000"; keys Tab
    type_text "2000000"; keys Tab
    keys Tab
    type_text "750000"; keys Tab
    type_text "300000"; keys Tab
    sleep 0.5
    shot "$1"
}

picture_result_page() { picture_result_page_as result-page; }
picture_result_page_as() {
    show_december_result
    shot "$1"
}

# Both pages in English and in Malay, as a desktop in that language and locale shows them.
in_language() {
    desktop_language="$1" desktop_locale="$2"
    "${@:3}"
    desktop_language="" desktop_locale="id_ID.UTF-8"
}
picture_input_page_en() { in_language en en_US.UTF-8 picture_input_page_as input-page-en; }
picture_result_page_en() { in_language en en_US.UTF-8 picture_result_page_as result-page-en; }
picture_input_page_ms() { in_language ms ms_MY.UTF-8 picture_input_page_as input-page-ms; }
picture_result_page_ms() { in_language ms ms_MY.UTF-8 picture_result_page_as result-page-ms; }

# Opening the file put it among the recent files.
picture_file_menu() {
    show_december_result
    keys alt+f
    sleep 0.5
    shot file-menu
}

picture_edit_menu() {
    show_december_result
    keys alt+e
    sleep 0.5
    shot edit-menu
}

# The main window fills the screen: its toolbar's calculator and calendar buttons, and the
# calculator button of the food expenses field. The calculator dialog appears centred on
# the screen: its "MS" and Cancel keys.
calculator_tool=(228 34) calendar_tool=(253 34) foods_button=(185 530)
memory_store_key=(540 428)

# The calculator from the toolbar, in the middle of a sum with something in memory.
picture_calculator() {
    start_norvat ""
    click_at "${calculator_tool[@]}"
    type_text "2500000"
    click_at "${memory_store_key[@]}"
    type_text "*2,5%"
    shot calculator
}

# The pop-up calculator of the food expenses field.
picture_calculator_popup() {
    start_norvat ""
    click_at "${foods_button[@]}"
    type_text "1250000+175000"
    shot calculator-popup
}

picture_calendar() {
    start_norvat ""
    click_at "${calendar_tool[@]}"
    shot calendar
}

# Bantuan > Tentang..., with the verse well on its way up.
picture_about() {
    start_norvat ""
    keys alt+b Up Return
    sleep 4
    active_shot about
}

# F1 in the first expense field (after month, year, gold price and weight) opens the
# topic of the basic-needs expenses.
picture_help() {
    start_norvat ""
    keys Tab Tab Tab Tab
    keys F1
    sleep 1.5
    active_shot help
}

# A folder of a year's calculation files, with two of March and December's among the recent
# files: the recap starts at the folder and year of the file open.
picture_recap() {
    local folder="$program_folder/Zakat" year month file salary other foods debts
    year="$(date +%Y)"
    mkdir "$folder"
    while read -r month file salary other foods debts; do
        write_calculation "$folder/$file.nvt" "$month" "$year" 1500000 85 \
            "Foods=$foods" "Liabilities=$debts" "NetSalary=$salary" "OtherIncomes=$other"
    done <<'LIST'
Januari gaji-januari 14500000 0 2500000 500000
Februari gaji-februari 14500000 750000 2500000 500000
Maret gaji-maret 14500000 0 2750000 500000
April gaji-april 14500000 0 2500000 500000
Maret gaji-maret-revisi 14500000 500000 2750000 500000
Juni gaji-juni 15250000 0 2600000 500000
Juli gaji-juli 15250000 0 6000000 2500000
Augustus gaji-agustus 15250000 1200000 2600000 500000
September gaji-september 15250000 0 2600000 500000
Oktober gaji-oktober 15250000 0 2600000 500000
Nopember gaji-nopember 15250000 0 2600000 500000
Desember gaji-desember 15250000 2000000 2600000 500000
LIST
    # March's revised copy was saved last: the recap counts it and marks the first file.
    touch -d '1 hour ago' "$folder/gaji-maret.nvt"
    # A folder that looks like a calculation file, which the recap lists as unusable.
    mkdir "$folder/arsip.nvt"
    start_norvat "$(printf '[MRUList]\r\nMRU1=%s\r\n' "$folder/gaji-desember.nvt")"
    keys alt+f 1
    sleep 1
    # The window manager keeps Alt+P for itself: from the File menu two menus to the right.
    keys alt+f Right Right
    sleep 0.5
    keys r
    sleep 1.5
    shot recap
}

# A calculation file given on the command line, its name in the title bar.
picture_opened_from_file() {
    use_window_manager yes
    write_calculation "$program_folder/gaji-maret.nvt" Maret "$(date +%Y)" 1000000 94 \
        Foods=1750000 Clothings=300000 Housing=2000000 Supports=500000 Educations=750000 \
        Transportations=400000 Telephone=150000 Water=100000 Electricity=350000 \
        Liabilities=500000 NetSalary=12500000
    start_norvat "" "$program_folder/gaji-maret.nvt"
    shot opened-from-file
    stop_norvat
    use_window_manager no
}

# File > Cetak on the result page: the print dialog, printing to a PDF file.
open_print_dialog() {
    show_december_result
    keys ctrl+p
    wait_for_window "Cetak"
    # The output file field: replace whatever the dialog suggests.
    keys alt+b
    keys ctrl+a
    type_text "$1"
}

picture_print_dialog() {
    open_print_dialog "$program_folder/zakat.pdf"
    shot print-dialog
}

# The first printed page, at about the size it has on the screen.
picture_printed_report() {
    local pdf="$program_folder/zakat.pdf"
    open_print_dialog "$pdf"
    keys Return
    local _
    for _ in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.2; done
    sleep 1
    pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$pdf" "$out/printed-report"
}

# Both pages under a dark colour scheme (input-page-dark, result-page-dark), set before the
# window is built by a hook of the colour tests.
picture_dark_pages() {
    NORVAT_SCREENSHOT_DIR="$out" LC_ALL=id_ID.UTF-8 QT_QPA_PLATFORM=xcb \
        "$NORVAT_BUILD/tests/page_colours_test" darkScreenshots >/dev/null
}

# ---- Main ---------------------------------------------------------------------------------

wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=("${pictures[@]}")
for name in "${wanted[@]}"; do
    [[ " ${pictures[*]} " == *" $name "* ]] || usage
done

mkdir -p "$out"
start_virtual_display
make_program_folder
trap 'stop_norvat; stop_virtual_display; rm -rf "$program_folder"' EXIT

for name in "${wanted[@]}"; do
    echo "taking $name"
    reset_program_folder
    "picture_${name//-/_}"
    stop_norvat
done
echo "pictures in $out"
