/*
 * Keeps a list of recently used file paths, newest first, and carries it to and from a profile
 * file under numbered keys. add stores full paths and drops the older entry of the same file, so
 * its place moves to the front. store changes the ProfileFile in memory; writing it to disk is
 * left to that object's save.
 */
#include "calc/recent_files.h"

#include <QString>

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
    return absolute.lexically_normal().string();
}

// File names compare as on a desktop that ignores letter case (Unicode case folding).
bool sameFile(const std::string& a, const std::string& b) {
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                            Qt::CaseInsensitive) == 0;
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
    // Gaps close up on loading: with MRU1 and MRU3 set and MRU2 missing or empty, the two paths
    // become entries 0 and 1.
    for (std::size_t number = 1; number <= MaxItems; ++number) {
        std::string path = file.readString(recentFilesSection, recentFileKey(number), "");
        if (!path.empty())
            entries_.push_back(std::move(path));
    }
}

void RecentFiles::store(ProfileFile& file) const {
    for (std::size_t number = 1; number <= MaxItems; ++number) {
        // Keys beyond the list are deleted, or entries of a longer earlier list would return at
        // the next load.
        if (number <= entries_.size())
            file.writeString(recentFilesSection, recentFileKey(number), entries_[number - 1]);
        else
            file.deleteKey(recentFilesSection, recentFileKey(number));
    }
}

void RecentFiles::add(const std::string& path) {
    std::string expanded = fullPath(path);
    const auto match =
        std::find_if(entries_.begin(), entries_.end(),
                     [&](const std::string& entry) { return sameFile(entry, expanded); });
    if (match != entries_.end())
        entries_.erase(match);
    entries_.insert(entries_.begin(), std::move(expanded));
    if (entries_.size() > MaxItems)
        entries_.resize(MaxItems);
}

void RecentFiles::moveToTop(std::size_t index) {
    if (index >= entries_.size())
        return;
    // Rotating only the range up to index keeps the others in order: with index 2, A B C D becomes
    // C A B D.
    std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(index),
                entries_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

std::string recentFileCaption(std::size_t index, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path that ends in "/" leaves no name, so the whole path is shown.
    if (name.empty())
        name = path;
    // Doubled ampersands show as one in a menu text. This must come before the shortcut's own "&"
    // is added, which has to stay single.
    name = escapedAmpersands(name);
    constexpr std::size_t digitKeys = 9;
    constexpr std::size_t letterKeys = 26;
    // Indexes 0 to 8 get the digits 1 to 9, indexes 9 to 34 the letters A to Z, and later ones no
    // shortcut.
    if (index < digitKeys)
        return "&" + std::string(1, static_cast<char>('1' + index)) + " " + name;
    if (index < digitKeys + letterKeys)
        return "&" + std::string(1, static_cast<char>('A' + index - digitKeys)) + " " + name;
    return name;
}

} // namespace norvat
