#pragma once

#include <string>

namespace norvat {

// Whether a text keeps its line breaks and tabs, as a quoted CSV field holds them.
enum class LineBreaks { Shown, Kept };

// The text with every control character shown as "?": a line break or an escape sequence in
// a file name or month text would break the line, or reach the terminal; a bidirectional
// override or isolate would turn the rest of the line around (a file "gpj.nvt" shown as
// "tvn.jpg"). The C0 controls, DEL and the C1 controls U+0080 to U+009F count, and the
// embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069.
std::string printable(const std::string& text, LineBreaks lineBreaks = LineBreaks::Shown);

// Whether the text holds any of the characters printable() shows as "?", line breaks and
// tabs included: a text a record should not hold.
bool hasControlCharacter(const std::string& text);

} // namespace norvat
