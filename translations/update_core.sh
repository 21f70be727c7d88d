#!/bin/sh
# Refreshes the catalogues of the core's and norvat-report's texts from the sources (run from
# the source tree's top), then translate what is new: no type="unfinished" may stay.
# The program's title in calc/files/program_files.cpp belongs to the main window's catalogues.
# The report's captions keep the report's columns: one longer than its place is cut with
# "…", so translate them within the Indonesian widths (53 characters for a value's caption,
# 79 for a section title); a caption of 51 or fewer keeps a leader of at least three dots.
set -e
sources=$(ls calc/*/*.cpp calc/*/*.h cli/*.cpp cli/*.h | grep -v '^calc/files/program_files\.')
for language in en ms; do
    /usr/lib/qt6/bin/lupdate -locations none -no-obsolete -source-language id \
        -target-language "$language" $sources -ts "translations/norvat_core_$language.ts"
done
