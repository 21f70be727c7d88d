/*
 * Turns the numbered keys of a settings section into an ordered list of paths, newest first, and
 * back again, and builds the menu text for its entries. Loading and storing work on the
 * ProfileFile table in memory, so a change reaches the disk only when the caller saves that file.
 * Paths are made absolute when they are added, and from then on they are compared as plain
 * strings.
 */
#include "calc/files/recent_files.h"

#include <algorithm>
#include <filesystem>

namespace norvat {
namespace {

std::string recentFileKey(std::size_t number) {
    return "MRU" + std::to_string(number);
}

// Relative names are taken against the current folder. Should that fail, the name is kept
// as given rather than losing the entry.
std::string fullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || absolute.empty())
        return path;
    // Works on the text alone, so the file need not exist: "/a/./b/../c.nvt" becomes "/a/c.nvt",
    // and symbolic links are not resolved.
    return absolute.lexically_normal().string();
}

// Paths compare as the file system does: letter case counts, so saving "F4.nvt" never
// pushes the different file "f4.nvt" out of the list.
bool sameFile(const std::string& a, const std::string& b) {
    return a == b;
}

std::string escapedAmpersands(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&')
            escaped += '&';
        escaped += c;
    }
    return escaped;
}

} // namespace

void RecentFiles::load(const ProfileFile& file) {
    entries_.clear();
    for (std::size_t number = 1; number <= MaxItems; ++number) {
        std::string path = file.readString(recentFilesSection, recentFileKey(number), "");
        if (!path.empty())
            entries_.push_back(std::move(path));
    }
}

// After a gap was closed on loading, say MRU1 and MRU3 read as two entries, this writes MRU1 and
// MRU2 and deletes MRU3, so no path is left twice.
void RecentFiles::store(ProfileFile& file) const {
    for (std::size_t number = 1; number <= MaxItems; ++number) {
        if (number <= entries_.size())
            file.writeString(recentFilesSection, recentFileKey(number), entries_[number - 1]);
        else
            file.deleteKey(recentFilesSection, recentFileKey(number));
    }
}

bool RecentFiles::add(const std::string& path) {
    // Stored cut at a line break, the entry would name another file.
    if (path.find_first_of("\r\n") != std::string::npos)
        return false;
    std::string expanded = fullPath(path);
    const auto match =
        std::find_if(entries_.begin(), entries_.end(),
                     [&](const std::string& entry) { return sameFile(entry, expanded); });
    // Erasing before the insertion keeps the path single, and must come first because inserting
    // invalidates the iterator.
    if (match != entries_.end())
        entries_.erase(match);
    entries_.insert(entries_.begin(), std::move(expanded));
    if (entries_.size() > MaxItems)
        entries_.resize(MaxItems);
    return true;
}

void RecentFiles::moveToTop(std::size_t index) {
    if (index >= entries_.size())
        return;
    // With index 2, A B C D becomes C A B D: the entries above move down one and the rest stay.
    std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(index),
                entries_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

RecentFiles storeRecentFile(ProfileFile& file, const std::string& path) {
    RecentFiles list;
    list.load(file);
    list.add(path);
    list.store(file);
    return list;
}

std::string recentFileCaption(std::size_t index, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a slash leaves no name, so the whole path is shown.
    if (name.empty())
        name = path;
    name = escapedAmpersands(name);
    constexpr std::size_t digitKeys = 9;
    constexpr std::size_t letterKeys = 26;
    if (index < digitKeys)
        return "&" + std::string(1, static_cast<char>('1' + index)) + " " + name;
    // Index 9 gives "&A" and 34 gives "&Z"; from 35 on there is no shortcut.
    if (index < digitKeys + letterKeys)
        return "&" + std::string(1, static_cast<char>('A' + index - digitKeys)) + " " + name;
    return name;
}

// The path is not expanded here, so it must be spelled exactly as in entries().
bool RecentFiles::remove(const std::string& path) {
    return std::erase(entries_, path) > 0;
}

} // namespace norvat
