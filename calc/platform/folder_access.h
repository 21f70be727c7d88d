#pragma once

#include <filesystem>

namespace norvat {

// The running program's own file, found without an application object (a command-line
// tool has none); empty when the system does not say.
std::filesystem::path runningProgramPath();

// Whether folder is a folder the user may add files to.
bool isWritableFolder(const std::filesystem::path& folder);

// Whether folder is the user's own to write: a folder another account made stays theirs,
// even for an administrator who may write it. False for anything that is not a folder.
bool isOwnWritableFolder(const std::filesystem::path& folder);

// Makes one folder for its owner alone, whatever the umask would allow; a folder that is
// there already stays as it is. Never throws: a folder that could not be made shows when
// the file in it cannot be written.
void makePrivateFolder(const std::filesystem::path& folder);

} // namespace norvat
