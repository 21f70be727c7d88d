#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace norvat {

// The output name that means standard output.
inline constexpr const char* standardOutputName = "-";

// Why the command may not write to `output`, or nullopt: a ".nvt" name is a calculation
// file for Norvat, which the report or recap would replace.
std::optional<std::string> refusedOutput(const std::string& output);

// Writes text to standard output when there is no output name or it is "-"; to a pipe, a
// terminal or a device straight through; to a file all or nothing. Throws "Unable to write
// to <name>" or "Unable to write to standard output".
void writeOutput(const std::optional<std::string>& output, const std::string& text,
                 std::ostream& out);

} // namespace norvat
