#include "calc/files/file_access.h"

#include <chrono>
#include <thread>
#include <utility>

// What reading files means on every system; the system calls themselves are in
// calc/platform/file_access_*.cpp.
namespace norvat {

std::string readWholeFile(const std::string& path) {
    return readFile(path).bytes;
}

namespace {

FileReader& fileReader() {
    static FileReader reader = readFile;
    return reader;
}

} // namespace

FileReader replaceFileReader(FileReader reader) {
    return std::exchange(fileReader(), reader);
}

FileRead readExistingFile(const std::string& path) {
    // Some file systems (exFAT through FUSE) replace a file by removing its name first:
    // another program's save leaves it missing for a moment.
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 1s;
    for (;;) {
        FileRead read = fileReader()(path);
        if (read.status != ReadStatus::Missing || std::chrono::steady_clock::now() >= giveUp)
            return read;
        std::this_thread::sleep_for(20ms);
    }
}

} // namespace norvat
