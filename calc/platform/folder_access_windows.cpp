#include "calc/platform/folder_access.h"

#include <windows.h>

#include <string>

namespace norvat {

namespace {

bool isFolder(const std::filesystem::path& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Access rights on Windows are lists that only the system evaluates well (inherited
// entries, groups, virtualised Program Files): a file made and dropped at once is the
// answer the system itself gives.
bool canAddFileTo(const std::filesystem::path& folder) {
    const std::wstring probe =
        (folder / (L".norvat-probe-" + std::to_wstring(GetCurrentProcessId()))).wstring();
    const HANDLE file = CreateFileW(
        probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

} // namespace

std::filesystem::path runningProgramPath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

bool isWritableFolder(const std::filesystem::path& folder) {
    return !folder.empty() && isFolder(folder) && canAddFileTo(folder);
}

// Windows has no owner check that means what it means on POSIX (files belong to the
// Administrators group as often as to a user); a folder the user can add files to is theirs.
bool isOwnWritableFolder(const std::filesystem::path& folder) {
    return isWritableFolder(folder);
}

void makePrivateFolder(const std::filesystem::path& folder) {
    // A folder under the user's application data takes that folder's access list, which
    // is the user's alone.
    CreateDirectoryW(folder.c_str(), nullptr);
}

} // namespace norvat
