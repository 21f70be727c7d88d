#include "calc/files/file_access.h"
#include "calc/platform/read_failure.h"
#include "calc/platform/utf16_names.h"
#include "calc/text/app_error.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <utility>

namespace norvat {
namespace {

// An antivirus or indexer opens a file just written without sharing it; such an open
// passes in well under a second, so a sharing violation is waited out that long.
constexpr int sharingAttempts = 40;
constexpr DWORD sharingPause = 50; // milliseconds

bool isSharingViolation(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Retries an attempt while it fails with a sharing violation (or alsoRetried).
template <typename Attempt>
auto retriedWhileShared(Attempt attempt, DWORD alsoRetried = ERROR_SHARING_VIOLATION) {
    for (int tries = 1;; ++tries) {
        const auto result = attempt();
        const DWORD error = GetLastError();
        if (result || tries >= sharingAttempts ||
            !(isSharingViolation(error) || error == alsoRetried))
            return result;
        Sleep(sharingPause);
        SetLastError(error);
    }
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (*this)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Handles held while the file may be renamed or removed share deletion too.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE openRetried(const std::wstring& name, DWORD access, DWORD share, DWORD disposition,
                   DWORD flags) {
    const HANDLE handle = retriedWhileShared([&] {
        const HANDLE opened =
            CreateFileW(name.c_str(), access, share, nullptr, disposition, flags, nullptr);
        return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
    });
    return handle ? handle : INVALID_HANDLE_VALUE;
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// The C library's number for a Windows error, as the messages show them.
int errorNumber(DWORD error) {
    if (isMissing(error))
        return ENOENT;
    if (error == ERROR_ACCESS_DENIED || isSharingViolation(error))
        return EACCES;
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
        return ENOSPC;
    return EIO;
}

// Reads to the end; 0, or the error number of the read that failed (EFBIG for a file that
// grew beyond maxReadableFileSize while being read).
int readAll(HANDLE file, std::size_t expected, std::string& bytes) {
    bytes.reserve(expected);
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr))
            return errorNumber(GetLastError());
        if (got == 0)
            return 0;
        if (bytes.size() + got > maxReadableFileSize)
            return EFBIG;
        bytes.append(buffer, got);
    }
}

// The file a name leads to, links (symbolic links and junctions) followed, so that saving
// updates the file a link points to instead of replacing the link.
std::wstring resolveLinks(const std::wstring& name) {
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return name;
    const Handle file(CreateFileW(name.c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return name;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), target.data(),
                                                       DWORD(target.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return name;
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length + 1);
    }
}

// Our temporary files for a target are named "." + its name + ".norvat-" + six characters,
// so they can be told apart from anything else in the folder.
constexpr std::size_t temporarySuffixLength = 6;

std::wstring temporaryPrefix(const std::wstring& targetName) {
    return L"." + targetName + L".norvat-";
}

std::wstring randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::wstring_view letters =
        L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring suffix;
    for (std::size_t i = 0; i < temporarySuffixLength; ++i)
        suffix += letters[generator() % letters.size()];
    return suffix;
}

// The folder and name of the file a name leads to, links followed.
std::pair<std::wstring, std::wstring> folderAndName(const std::wstring& name) {
    const std::filesystem::path target(resolveLinks(name));
    std::wstring folder = target.parent_path().wstring();
    if (folder.empty())
        folder = L".";
    return {folder, target.filename().wstring()};
}

// A writer holds an exclusive lock on all of its temporary file from its birth until the
// file has replaced its target. Windows releases it when the writer ends, however it ends:
// a temporary whose lock can be taken belongs to no live writer.
bool lockWhole(HANDLE file, DWORD flags) {
    OVERLAPPED from{};
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | flags, 0, MAXDWORD, MAXDWORD, &from);
}

// Removes the file behind an open handle (opened with DELETE access): the file just looked
// at, not whatever carries its name by now.
bool removeOpenFile(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

void removeIfDead(const std::wstring& name) {
    const Handle file(CreateFileW(name.c_str(), GENERIC_READ | DELETE, shareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK)
        return;
    if (lockWhole(file.get(), LOCKFILE_FAIL_IMMEDIATELY))
        removeOpenFile(file.get());
}

// A save that was killed after its temporary file was made leaves that file behind;
// nothing else would ever remove it. Those of live writers stay.
void removeDeadTemporariesOf(const std::wstring& folder, const std::wstring& targetName) {
    const std::wstring prefix = temporaryPrefix(targetName);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring_view name(found.cFileName);
        if (name.size() == prefix.size() + temporarySuffixLength && name.starts_with(prefix) &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            removeIfDead(folder + L"\\" + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A new temporary beside the target, locked, opened so that it can be renamed and removed
// while it is held.
HANDLE createTemporary(const std::wstring& folder, const std::wstring& targetName,
                       std::wstring& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + L"\\" + temporaryPrefix(targetName) + randomSuffix();
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE,
                                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            if (lockWhole(file, 0))
                return file;
            removeOpenFile(file);
            CloseHandle(file);
            return INVALID_HANDLE_VALUE;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

// Windows' counterpart of the mode bits: what the old file showed (hidden, not indexed)
// stays; read-only files are never replaced at all.
constexpr DWORD keptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Writes the new content to a file of its own beside the target, flushes it to the disk
// and renames it over the target, so the target holds either its old bytes or all of the
// new ones. Returns false on any failure, with the temporary file removed.
bool replaceFile(const std::wstring& name, std::string_view content) {
    const std::wstring target = resolveLinks(name);
    const DWORD old = GetFileAttributesW(target.c_str());
    if (old == INVALID_FILE_ATTRIBUTES && !isMissing(GetLastError()))
        return false;
    const bool exists = old != INVALID_FILE_ATTRIBUTES;
    if (exists && (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    if (exists) {
        // A file the user may not write is left alone, even where the folder allows the
        // rename that would replace it.
        const Handle writable(
            openRetried(target, GENERIC_WRITE, shareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
        if (!writable || GetFileType(writable.get()) != FILE_TYPE_DISK)
            return false;
    }

    const auto [folder, targetName] = folderAndName(target);
    removeDeadTemporariesOf(folder, targetName);

    std::wstring temporary;
    const Handle file(createTemporary(folder, targetName, temporary));
    if (!file)
        return false;
    bool ok = writeAll(file.get(), content) && FlushFileBuffers(file.get());
    if (ok && exists && (old & keptAttributes)) {
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = (old & keptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
        ok = SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic);
    }
    // The lock is held until the rename is done, so the temporary is never taken for a dead
    // one. Not ReplaceFileW: it fails for a target that does not exist yet and can leave
    // the old file under another name.
    // A target another program holds open, even sharing everything, cannot be renamed over
    // until it lets go (Windows says "access denied" then): that too is waited out briefly.
    ok = ok && retriedWhileShared(
                   [&] {
                       return MoveFileExW(temporary.c_str(), target.c_str(),
                                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
                   },
                   ERROR_ACCESS_DENIED);
    if (!ok)
        removeOpenFile(file.get());
    return ok;
}

} // namespace

FileRead readFile(const std::string& path) {
    const std::wstring name = wideFromUtf8(path);
    if (name.empty())
        return readFailure(ReadStatus::Missing, ReadProblem::None, ENOENT);
    // The kind is looked at before opening, so a folder or device is never even opened,
    // and again on the open handle, in case the name changed hands in between.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return isMissing(error)
                   ? readFailure(ReadStatus::Missing, ReadProblem::None, ENOENT)
                   : readFailure(ReadStatus::Unreadable, ReadProblem::Failed, errorNumber(error));
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return readFailure(ReadStatus::Unreadable, ReadProblem::Folder, 0);
    const Handle file(openRetried(name, GENERIC_READ, shareAll, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN));
    if (!file) {
        const DWORD error = GetLastError();
        return isMissing(error)
                   ? readFailure(ReadStatus::Missing, ReadProblem::None, ENOENT)
                   : readFailure(ReadStatus::Unreadable, ReadProblem::Failed, errorNumber(error));
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return readFailure(ReadStatus::Unreadable, ReadProblem::NotAFile, 0);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return readFailure(ReadStatus::Unreadable, ReadProblem::Failed,
                           errorNumber(GetLastError()));
    if (static_cast<unsigned long long>(size.QuadPart) > maxReadableFileSize)
        return readFailure(ReadStatus::Unreadable, ReadProblem::TooLarge, 0);
    std::string bytes;
    const int error = readAll(file.get(), static_cast<std::size_t>(size.QuadPart), bytes);
    if (error == EFBIG)
        return readFailure(ReadStatus::Unreadable, ReadProblem::TooLarge, error);
    if (error != 0)
        return readFailure(ReadStatus::Unreadable, ReadProblem::Failed, error);
    FileRead result = readFailure(ReadStatus::Read, ReadProblem::None, 0);
    result.bytes = std::move(bytes);
    return result;
}

// Windows has no file size limit that ends a process: nothing to catch.
void failWritesBeyondTheFileSizeLimit() {}

void removeDeadTemporaries(const std::string& path) {
    const std::wstring name = wideFromUtf8(path);
    if (name.empty())
        return;
    const auto [folder, targetName] = folderAndName(name);
    removeDeadTemporariesOf(folder, targetName);
}

// A new file in the user's own folders is already the user's alone on Windows: the folder's
// access list passes on to it, so both kinds of new file are made alike.
void writeFileAtomically(const std::string& path, std::string_view bytes, NewFile) {
    const std::wstring name = wideFromUtf8(path);
    if (name.empty() || !replaceFile(name, bytes))
        throw unableToWrite(path);
}

} // namespace norvat
