#pragma once

#include "calc/files/file_access.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvat {

// A key line of a section: the key as the file spells it and the value as value() reads it.
struct ProfileEntry {
    std::string key;
    std::string value;

    bool operator==(const ProfileEntry&) const = default;
};

// An INI-style file of [sections] and key=value lines, read once and written once.
// Section and key names match without regard to case and blanks around a value are not
// part of it. Writing replaces a key's value in place or adds the key at the end of its
// section, adds a missing section at the end of the file and keeps every other byte as it
// was; new lines end in CR LF. Text is kept as the bytes it is; a leading UTF-8
// byte-order mark is skipped for reading and kept for writing. A file in UTF-16 with its
// byte-order mark is read as its text, and saved anew as UTF-8, all of it. A line ends at CR LF, LF
// or a CR alone, so no value can hold either of them.
//
// The file is split into lines once, when it is read; every later lookup and change works
// on that table, so reading and writing many keys of a large file costs about one pass.
class ProfileFile {
public:
    // Whether the file may be new, or is one that existed a moment ago (the calculation a
    // save writes over), which is never taken for missing: reading it tries again while it
    // is missing, and when it stays missing saving fails rather than write a file that
    // holds only the keys written.
    // A file seen earlier that may have been deleted since (the settings) is waited for
    // too, and then taken for new.
    enum class Expected { MayBeNew, Existing, SeenBefore };

    // Reads the file. A missing or unreadable file reads as empty, without a word.
    explicit ProfileFile(std::string path, Expected expected = Expected::MayBeNew);
    ~ProfileFile();
    ProfileFile(ProfileFile&&) noexcept;
    ProfileFile& operator=(ProfileFile&&) noexcept;

    const std::string& path() const { return path_; }
    // Later saves write the content as read and changed to another file (a per-user copy of
    // a file that cannot be written where it lies); the file read stays untouched.
    void redirectSaves(std::string path) { path_ = std::move(path); }
    // A save that creates the file makes it readable by its owner alone.
    void createPrivately() { newFile_ = NewFile::Private; }

    // True when something exists under the name that could not be read (no permission, a
    // folder, a FIFO, a device, a file far too large). Such a file is never replaced.
    bool unreadable() const { return read_.status == ReadStatus::Unreadable; }
    // What reading found, and why it failed (its bytes are not kept here).
    const FileRead& howRead() const { return read_; }

    // True when the file holds a section and nothing but blank lines and comments before
    // its first one: a profile file, not an empty file or text of another kind.
    bool startsWithSection() const;

    // The value of a key, or nullopt when the section or key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The value, or fallback when missing (an empty value is a value).
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;

    // False, and nothing changed, when the value cannot be stored so that it reads back the
    // same: one holding a CR or LF would end its line there.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    void deleteKey(std::string_view section, std::string_view key);

    // Every key line of the section in file order, a key given twice twice; empty when the
    // section is missing.
    std::vector<ProfileEntry> entries(std::string_view section) const;
    // Makes `entries` the section's key lines, in their order, where its first key line
    // stood; its comments and blank lines stay. A missing section is added at the end of
    // the file; a section left with nothing but blank lines goes, header and all. Nothing
    // changes when the section already holds these lines, and, returning false, when a
    // value holds a CR or LF.
    bool replaceEntries(std::string_view section, const std::vector<ProfileEntry>& entries);

    // True when writes or deletes changed the content since it was read or saved.
    bool modified() const { return modified_; }

    // Writes the whole content to a file of its own beside it and renames that over the old
    // one, keeping the old file's permissions: all or nothing. When nothing changed, only
    // the temporaries of killed saves are removed. Throws "Unable to write to <path>" and
    // leaves the old file untouched, also when the file exists but could not be read, or
    // an existing one stayed missing, so that its other content is not lost; and refuses a
    // content that reading would no longer take (beyond maxReadableFileSize).
    void save();

private:
    struct Content;

    std::string path_;
    std::unique_ptr<Content> content_;
    FileRead read_;
    bool vanished_ = false; // an existing file that could not be found
    bool modified_ = false;
    NewFile newFile_ = NewFile::Shared;
};

} // namespace norvat
