#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace norvat {

// The file behind a name (links followed), when the system can say: two names of one file
// give the same identity.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

} // namespace norvat
