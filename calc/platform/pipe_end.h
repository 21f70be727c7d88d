#pragma once

#include <filesystem>

namespace norvat {

// A named pipe that nobody reads would hold its writer at the open for ever. Our own
// writing end, opened without waiting, tells whether a reader is there; held until the
// object ends, so the reader does not meet the end of the pipe too early. For a name that
// is no named pipe it does nothing.
class HeldPipeEnd {
public:
    explicit HeldPipeEnd(const std::filesystem::path& path);
    ~HeldPipeEnd();
    HeldPipeEnd(const HeldPipeEnd&) = delete;
    HeldPipeEnd& operator=(const HeldPipeEnd&) = delete;

    // Whether the name is a named pipe that could not be opened (no reader, no permission).
    bool failed() const { return failed_; }

private:
    int end_ = -1;
    bool failed_ = false;
};

} // namespace norvat
