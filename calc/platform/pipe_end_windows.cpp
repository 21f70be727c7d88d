#include "calc/platform/pipe_end.h"

namespace norvat {

// Windows' named pipes live under \\.\pipe\, where no file dialog leads, and their server
// creates them: a printed file's name never names one that waits for a reader.
HeldPipeEnd::HeldPipeEnd(const std::filesystem::path&) {}

HeldPipeEnd::~HeldPipeEnd() = default;

} // namespace norvat
