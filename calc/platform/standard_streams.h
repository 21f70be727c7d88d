#pragma once

namespace norvat {

// Standard output and error carry the program's bytes as they are: the report's lines end
// in CR LF already, and Windows' text mode would make every LF a second CR LF.
void writeStandardStreamsAsBytes();

} // namespace norvat
