#include "calc/file_access.h"

#include "calc/app_error.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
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
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Writes a temporary file beside the target and renames it over the target, so the target
// holds either its old bytes or all of the new ones. Returns false on any failure, with
// the temporary file removed.
bool replaceFile(const std::string& path, std::string_view content) {
    const std::string target = resolveLinks(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && (!S_ISREG(old.st_mode) || !mayWrite(target, old)))
        return false;

    const std::filesystem::path targetPath(target);
    std::string folder = targetPath.parent_path().string();
    if (folder.empty())
        folder = ".";
    std::string temporary = folder + "/." + targetPath.filename().string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;

    bool ok = writeAll(fd, content);
    if (ok && exists && fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only root may give the file away; keeping our own ownership is fine.
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    ok = ok && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() ? std::string() : content;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (!replaceFile(path, bytes))
        throw unableToWrite(path);
}

} // namespace norvat
