/*
 * Identifies a file by the device and inode numbers stat() reports after following links; any
 * stat() failure gives nullopt.
 */
#include "calc/platform/file_identity.h"

#include <sys/stat.h>

namespace norvat {

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}

} // namespace norvat
