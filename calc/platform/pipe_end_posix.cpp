/*
 * Holds a FIFO's writing end from construction to destruction.
 */
#include "calc/platform/pipe_end.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvat {

HeldPipeEnd::HeldPipeEnd(const std::filesystem::path& path) {
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode))
        return;
    // With no reader, O_NONBLOCK makes this open fail at once with ENXIO instead of waiting.
    end_ = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    failed_ = end_ < 0;
}

HeldPipeEnd::~HeldPipeEnd() {
    if (end_ >= 0)
        close(end_);
}

} // namespace norvat
