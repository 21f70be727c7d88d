#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace norvat {

// An INI-style file of [sections] and key=value lines, read once and written once.
// Section and key names match without regard to case and blanks around a value are not
// part of it. Writing replaces a key in place or adds it at the end of its section, adds a
// missing section at the end of the file and keeps every other byte as it was; new lines
// end in CR LF. Text is kept as the bytes it is.
class ProfileFile {
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit ProfileFile(std::string path);

    const std::string& path() const { return path_; }
    // Later saves write the content as read and changed to another file (a per-user copy of
    // a file that cannot be written where it lies); the file read stays untouched.
    void redirectSaves(std::string path) { path_ = std::move(path); }

    // The value of a key, or nullopt when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The value, or fallback when missing (an empty value is a value).
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void deleteKey(std::string_view section, std::string_view key);

    // True when writes or deletes changed the content since it was read or saved.
    bool modified() const { return modified_; }

    // Writes the whole content to a temporary file beside it and renames it over the old
    // one, keeping the old file's permissions: all or nothing. Does nothing when nothing
    // changed. Throws "Unable to write to <path>" and leaves the old file untouched.
    void save();

private:
    std::string path_;
    std::string content_;
    bool modified_ = false;
};

} // namespace norvat
