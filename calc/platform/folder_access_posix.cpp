/*
 * Answers folder questions from stat() and access(), and finds the program by resolving
 * /proc/self/exe.
 */
#include "calc/platform/folder_access.h"

#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace norvat {

std::filesystem::path runningProgramPath() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

bool isWritableFolder(const std::filesystem::path& folder) {
    struct stat info {};
    // Some write bit must be set as well, because access() lets root write even to a folder of
    // mode 0555.
    return !folder.empty() && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

bool isOwnWritableFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    return info.st_uid == ::geteuid() && ::access(folder.c_str(), W_OK) == 0;
}

// The umask can only clear bits of 0700, so group and others gain nothing.
void makePrivateFolder(const std::filesystem::path& folder) {
    ::mkdir(folder.c_str(), 0700);
}

} // namespace norvat
