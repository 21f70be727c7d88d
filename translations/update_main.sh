#!/bin/sh
# Refreshes the main window's catalogues from the sources (run from the source tree's top).
# -I . lets lupdate read the class declarations, so tr() texts get the class's full name.
set -e
for language in en ms; do
    /usr/lib/qt6/bin/lupdate -locations none -no-obsolete -I . -source-language id \
        -target-language "$language" \
        forms/uutama*.cpp forms/uutama.h forms/command_guard.cpp forms/print_text_lines.cpp \
        forms/menu_keys.cpp calc/files/program_files.cpp app/*.cpp app/*.h \
        -ts "translations/norvat_main_$language.ts"
done
