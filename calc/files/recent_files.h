#pragma once

#include "calc/files/profile_file.h"

#include <cstddef>
#include <string>
#include <vector>

namespace norvat {

inline constexpr const char* recentFilesSection = "MRUList";

// The five most recent calculation files, newest first, stored as MRU1..MRU5.
class RecentFiles {
public:
    static constexpr std::size_t MaxItems = 5;

    const std::vector<std::string>& entries() const { return entries_; }

    // Reads MRU1..MRU5; empty or missing keys are skipped, so the list closes up.
    void load(const ProfileFile& file);
    // Writes MRU1..MRUn and removes the keys beyond the list's length (up to MRU5).
    void store(ProfileFile& file) const;

    // Puts a path at the top: expanded to a full path against the current folder; an
    // entry with the same path moves up; the list is cut to five. A path with a line break
    // in it cannot be stored and is not added (false).
    bool add(const std::string& path);
    // Moves entry index (0-based) to the top.
    void moveToTop(std::size_t index);
    // Takes a path off the list; false when it is not on it.
    bool remove(const std::string& path);

private:
    std::vector<std::string> entries_;
};

// Stores path at the top of the list the settings file holds now: another running copy of
// Norvat may have changed it since this one read it, and its entries stay, in their order.
// Returns the list as stored; a path that cannot be stored leaves the list as it was.
RecentFiles storeRecentFile(ProfileFile& file, const std::string& path);

// The menu caption of entry index (0-based): "&1 name" ... "&9", "&A" ... "&Z", then the
// name alone. The name is the file name without its folder; "&" in it is doubled.
std::string recentFileCaption(std::size_t index, const std::string& path);

} // namespace norvat
