#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norvat {

// No calculation or settings file comes near this size; anything larger is not ours and
// counts as unreadable, so no file can exhaust memory.
inline constexpr std::size_t maxReadableFileSize = 16 * 1024 * 1024;

// What reading a file found.
enum class ReadStatus {
    Read,      // a regular file, all of it read
    Missing,   // nothing exists under the name
    Unreadable // something exists but could not be read: no permission, a folder, a FIFO, a
               // device, a socket, a file beyond maxReadableFileSize, a read error
};

// Why something that exists could not be read.
enum class ReadProblem { None, Folder, NotAFile, TooLarge, NoPermission, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    ReadProblem problem = ReadProblem::None; // set when Unreadable
    int error = 0;     // the system's error number of the call that failed, where one did
    std::string bytes; // empty unless status is Read
};

// Reads a regular file without ever blocking: other kinds of file are never read from.
// Never throws for anything the file system does.
FileRead readFile(const std::string& path);

// Reads a file that existed a moment ago, such as the calculation being saved over: while
// it is missing, reading is tried again for up to a second before it counts as Missing.
FileRead readExistingFile(const std::string& path);

// What readExistingFile reads with (readFile), so that tests can make a file vanish for a
// moment. Returns the reader it replaces.
using FileReader = FileRead (*)(const std::string&);
FileReader replaceFileReader(FileReader reader);

// The whole content of a file; empty when it is missing or cannot be read.
std::string readWholeFile(const std::string& path);

// Replaces the file with bytes, all or nothing: the target ends up holding either its old
// bytes or all of the new ones, keeping its permissions, and a symbolic link is written
// through. The new bytes go to a file without a name where the system allows it; the
// writer holds a lock on its temporary file while it works, and the temporary files that
// killed saves of the same target left are removed (see removeDeadTemporaries). Throws
// "Unable to write to <path>" and leaves the old file untouched.
// A file that does not exist yet is created for whoever the umask lets read it, or for its
// owner alone (settings that name the user's files).
enum class NewFile { Shared, Private };
void writeFileAtomically(const std::string& path, std::string_view bytes,
                         NewFile newFile = NewFile::Shared);

// Removes the temporary files beside path (".<name>.norvat-XXXXXX") that saves of it left
// when they were killed. A temporary that a live writer holds, another copy of Norvat
// saving the same file at this moment, stays. Called when a file is opened; never throws.
void removeDeadTemporaries(const std::string& path);

// A write beyond the process's file size limit (ulimit -f) then fails like a full disk
// instead of ending the program with a signal. writeFileAtomically calls it itself; the
// program calls it at start for the writes the toolkit makes (printing to a PDF file).
void failWritesBeyondTheFileSizeLimit();

} // namespace norvat
