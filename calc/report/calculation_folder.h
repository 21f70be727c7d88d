#pragma once

#include "calc/zakat/opened_calculation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace norvat {

// The ".nvt" files directly in a folder (the extension rule of saving), sorted by name; a
// file reached by two names (a link) once, by its own name where it has one. Throws when
// the folder itself cannot be read.
std::vector<std::filesystem::path> calculationFiles(const std::string& folder);

// A file's name without its folder as the window shows it: bytes that are not UTF-8 become
// replacement characters.
std::string shownFileName(const std::filesystem::path& path);

// Why a file that openCalculation could not open is of no use, in the interface's language.
std::string unusableReason(const OpenedCalculation& opened);

// Of files of one month, given in name order, the one that counts: the newest by
// modification time, of equally new ones the last by name, so that the choice never depends
// on the order of the folder.
std::size_t newestFile(const std::vector<std::string>& paths);

} // namespace norvat
