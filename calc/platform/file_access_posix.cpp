#include "calc/files/file_access.h"
#include "calc/platform/read_failure.h"

#include "calc/text/app_error.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvat {
namespace {

// Follows symbolic links so that saving updates the file a link points to instead of
// replacing the link with a plain file. A loop ends after a while; the write then fails.
std::string resolveLinks(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::error_code error;
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        if (target.is_relative())
            target = std::filesystem::path(path).parent_path() / target;
        path = target.string();
    }
    return path;
}

mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// access() says yes to root for any file, but a file that nobody may write is meant to
// be left alone: the mode bits count too.
bool mayWrite(const std::string& path, const struct stat& info) {
    return access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// A file system that keeps no modes (FAT, exFAT) answers ENOSYS or EPERM, or says it does
// not support them: the file then simply has none to keep.
bool setMode(int fd, mode_t mode) {
    if (fchmod(fd, mode) == 0)
        return true;
    return errno == ENOSYS || errno == EPERM || errno == EOPNOTSUPP || errno == ENOTSUP;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Our temporary files for a target are named "." + its name + ".norvat-" + six characters,
// so they can be told apart from anything else in the folder.
constexpr std::string_view temporaryMark = ".norvat-";
constexpr std::size_t temporarySuffixLength = 6;

// A name of up to NAME_MAX bytes must still have a temporary beside it: a name too long
// to be repeated whole is cut, between characters, so that the temporary's name fits.
std::string temporaryPrefix(const std::string& targetName) {
    constexpr std::size_t room = NAME_MAX - 1 - temporaryMark.size() - temporarySuffixLength;
    std::size_t length = std::min(targetName.size(), room);
    // Never inside a UTF-8 sequence: a file system that stores names as characters would
    // refuse half a character.
    while (length < targetName.size() && length > 0 &&
           (static_cast<unsigned char>(targetName[length]) & 0xC0) == 0x80)
        --length;
    return "." + targetName.substr(0, length) + std::string(temporaryMark);
}

// A new temporary is created and then locked. While one copy of Norvat does that, another
// must not take it for the dead temporary of a killed save: the copies that create hold a
// shared lock on the folder for that moment, the one that removes dead temporaries an
// exclusive one. Where the folder cannot be locked, no lock is held.
class FolderLock {
public:
    FolderLock(const std::string& folder, int operation)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0)
            return;
        while (flock(fd_, operation) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// A writer holds an exclusive lock on its temporary file from its birth until the file has
// replaced its target. A lock the system releases when the writer ends, however it ends: a
// temporary whose lock can be taken belongs to no live writer.
bool lockTemporary(int fd) {
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// Removes the temporary `name` in the folder when no writer holds it any more. The lock is
// taken on the file the name leads to, and the name removed only while it still leads there.
void removeIfDead(int folderFd, const char* name) {
    const int fd = openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat locked {};
    struct stat named {};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &locked) == 0 &&
        fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode) &&
        named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
        unlinkat(folderFd, name, 0);
    close(fd);
}

// A save that was killed after its temporary file got a name leaves that file behind;
// nothing else would ever remove it. Those of live writers, another copy of Norvat saving
// the same file at this moment, stay.
void removeDeadTemporariesOf(const std::string& folder, const std::string& targetName) {
    const FolderLock noTemporaryBeingBorn(folder, LOCK_EX);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const std::string prefix = temporaryPrefix(targetName);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() == prefix.size() + temporarySuffixLength && name.starts_with(prefix))
            removeIfDead(dirfd(dir), entry->d_name);
    }
    closedir(dir);
}

// The folder and name of the file a path leads to, links followed.
std::pair<std::string, std::string> folderAndName(const std::string& path) {
    const std::filesystem::path target(resolveLinks(path));
    std::string folder = target.parent_path().string();
    if (folder.empty())
        folder = ".";
    return {folder, target.filename().string()};
}

std::string randomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < temporarySuffixLength; ++i)
        suffix += letters[generator() % letters.size()];
    return suffix;
}

// Gives the unnamed file behind fd a temporary name in the folder; false when the system
// does not allow it.
bool nameUnnamedFile(int fd, const std::string& folder, const std::string& targetName,
                     std::string& temporary) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/" + temporaryPrefix(targetName) + randomSuffix();
        int linked =
            linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)
            linked = linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH);
        if (linked == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The new content, complete and on disk, in a file of its own. Returns its descriptor, or
// -1. `unnamed` tells whether the file still has no name.
int writeNewContent(const std::string& folder, const std::string& targetName,
                    std::string_view content, const struct stat* old, NewFile newFile,
                    std::string& temporary, bool& unnamed) {
    const mode_t newMode = newFile == NewFile::Private ? 0600 : 0666;
    const mode_t mode = old ? (old->st_mode & 07777) : (newMode & ~currentUmask());
    int fd = unnamed ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    unnamed = fd >= 0;
    bool ok = fd >= 0 && lockTemporary(fd);
    if (fd < 0) {
        // The file system has no unnamed files: a named one, removed on failure here and,
        // after a kill, by the next open or save of the target. It is locked before any
        // other copy may look for dead temporaries.
        const FolderLock beingBorn(folder, LOCK_SH);
        temporary = folder + "/" + temporaryPrefix(targetName) + "XXXXXX";
        fd = mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        ok = lockTemporary(fd);
    }
    ok = ok && writeAll(fd, content);
    if (ok && old && fchown(fd, old->st_uid, old->st_gid) != 0) {
        // Only root may give the file away; keeping our own ownership is fine.
    }
    ok = ok && setMode(fd, mode) && fsync(fd) == 0;
    if (!ok) {
        close(fd);
        if (!unnamed)
            unlink(temporary.c_str());
        return -1;
    }
    return fd;
}

// Writes the new content to a file of its own beside the target and renames it over the
// target, so the target holds either its old bytes or all of the new ones. Returns false
// on any failure, with the temporary file removed.
bool replaceFile(const std::string& path, std::string_view content, NewFile newFile) {
    const std::string target = resolveLinks(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && (!S_ISREG(old.st_mode) || !mayWrite(target, old)))
        return false;

    const auto [folder, targetName] = folderAndName(target);
    removeDeadTemporariesOf(folder, targetName);

    // First as an unnamed file; where that cannot be had or named, as a named one.
    for (bool unnamed : {true, false}) {
        std::string temporary;
        const int fd = writeNewContent(folder, targetName, content, exists ? &old : nullptr,
                                       newFile, temporary, unnamed);
        if (fd < 0)
            return false;
        const bool named = !unnamed || nameUnnamedFile(fd, folder, targetName, temporary);
        if (unnamed && !named) {
            close(fd);
            continue;
        }
        // The lock is held until the rename is done, so the temporary is never taken for
        // a dead one.
        const bool renamed = rename(temporary.c_str(), target.c_str()) == 0;
        if (!renamed)
            unlink(temporary.c_str());
        close(fd);
        if (renamed)
            syncFolder(folder);
        return renamed;
    }
    return false;
}

bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Reads to the end; 0, or the error number of the read that failed (EFBIG for a file that
// grew beyond maxReadableFileSize while being read).
int readAll(int fd, std::size_t expected, std::string& bytes) {
    bytes.reserve(expected);
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (bytes.size() + static_cast<std::size_t>(got) > maxReadableFileSize)
            return EFBIG;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

ReadProblem problemWith(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return ReadProblem::Folder;
    if (!S_ISREG(info.st_mode))
        return ReadProblem::NotAFile;
    if (static_cast<std::uintmax_t>(info.st_size) > maxReadableFileSize)
        return ReadProblem::TooLarge;
    // Root may open any file, but one that nobody may read is not meant to be read.
    if ((info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)
        return ReadProblem::NoPermission;
    return ReadProblem::None;
}

} // namespace

FileRead readFile(const std::string& path) {
    // The type is looked at before opening, so a device or FIFO is never even opened, and
    // again on the open descriptor, in case the name changed hands in between.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return isMissing(error) ? readFailure(ReadStatus::Missing, ReadProblem::None, error)
                                : readFailure(ReadStatus::Unreadable, ReadProblem::Failed, error);
    }
    if (const ReadProblem problem = problemWith(info); problem != ReadProblem::None)
        return readFailure(ReadStatus::Unreadable, problem, 0);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return isMissing(error) ? readFailure(ReadStatus::Missing, ReadProblem::None, error)
                                : readFailure(ReadStatus::Unreadable, ReadProblem::Failed, error);
    }
    FileRead result = readFailure(ReadStatus::Unreadable, ReadProblem::Failed, 0);
    if (fstat(fd, &info) != 0) {
        result.error = errno;
    } else if (const ReadProblem problem = problemWith(info); problem != ReadProblem::None) {
        result.problem = problem;
    } else {
        std::string bytes;
        result.error = readAll(fd, static_cast<std::size_t>(info.st_size), bytes);
        if (result.error == 0) {
            result = readFailure(ReadStatus::Read, ReadProblem::None, 0);
            result.bytes = std::move(bytes);
        } else if (result.error == EFBIG) {
            result.problem = ReadProblem::TooLarge;
        }
    }
    close(fd);
    return result;
}

namespace {

void noticeFileSizeLimit(int) {
    // Nothing to do: the write that went beyond the limit fails with EFBIG.
}

} // namespace

void failWritesBeyondTheFileSizeLimit() {
    // Caught, not ignored: programs started from here (the browser, the mail program) get
    // the usual signal back when they start, where an ignored one would stay ignored.
    static const bool caught = [] {
        struct sigaction action {};
        action.sa_handler = noticeFileSizeLimit;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        return sigaction(SIGXFSZ, &action, nullptr) == 0;
    }();
    (void)caught;
}

void removeDeadTemporaries(const std::string& path) {
    const auto [folder, name] = folderAndName(path);
    removeDeadTemporariesOf(folder, name);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, NewFile newFile) {
    failWritesBeyondTheFileSizeLimit();
    if (!replaceFile(path, bytes, newFile))
        throw unableToWrite(path);
}

} // namespace norvat
