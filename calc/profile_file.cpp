#include "calc/profile_file.h"

#include "calc/ascii_case.h"
#include "calc/file_access.h"

#include <vector>

// Lookup rules, for a file that is not tidy:
// - Lines before the first section header belong to no section and are never found.
// - When a section name occurs twice, only the first such section counts (for reading,
//   writing and deleting); the later one is kept as it is, like any other content.
// - Within that section the first line of a key counts; deleting a key removes all of its
//   lines there, so the key is really gone afterwards.
// - A line whose first non-blank character is ";" is a comment. A line that starts with
//   "[" and has a "]" is a section header, named by the text between "[" and the last "]".
//   Any other line with a "=" is a key line; lines without "=" are kept but never found.

namespace norvat {
namespace {

constexpr std::string_view newLine = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    return equalIgnoringAsciiCase(trimmed(a), trimmed(b));
}

enum class LineKind { Section, Key, Other };

// One line of the content: [begin, end) is its text, [end, next) its line ending (empty
// for a last line without a line break).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    LineKind kind = LineKind::Other;
    std::string_view name;      // section or key name, blanks trimmed
    std::size_t valueBegin = 0; // key lines: the first byte after the "="
};

void classify(std::string_view content, Line& line) {
    const std::string_view text = content.substr(line.begin, line.end - line.begin);
    const std::string_view bare = trimmed(text);
    if (bare.empty() || bare.front() == ';')
        return;
    if (bare.front() == '[') {
        const std::size_t close = bare.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = trimmed(bare.substr(1, close - 1));
            return;
        }
    }
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = trimmed(text.substr(0, equals));
        line.valueBegin = line.begin + equals + 1;
    }
}

// Lines end at LF (CR LF or a bare LF); a CR at the very end of the content also ends one.
std::vector<Line> splitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        Line line;
        line.begin = pos;
        const std::size_t lineFeed = content.find('\n', pos);
        if (lineFeed == std::string_view::npos) {
            line.next = content.size();
            line.end = content.back() == '\r' ? content.size() - 1 : content.size();
        } else {
            line.next = lineFeed + 1;
            line.end = (lineFeed > pos && content[lineFeed - 1] == '\r') ? lineFeed - 1 : lineFeed;
        }
        classify(content, line);
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// The lines of a section: the header's index and one past its last line.
struct SectionLines {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::optional<SectionLines> findSection(const std::vector<Line>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !sameName(lines[i].name, name))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        return SectionLines{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, SectionLines section,
                                   std::string_view key) {
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
        if (lines[i].kind == LineKind::Key && sameName(lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

// Appending after content that lacks a final line break would glue two lines together.
void endWithLineBreak(std::string& content) {
    if (content.empty() || content.back() == '\n')
        return;
    if (content.back() == '\r')
        content += '\n';
    else
        content += newLine;
}

// A value with a line break in it would split its line; the part after it is dropped.
std::string_view singleLine(std::string_view value) {
    return value.substr(0, value.find_first_of("\r\n"));
}

std::string keyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    line += newLine;
    return line;
}

} // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {
    content_ = readWholeFile(path_);
}

std::optional<std::string> ProfileFile::value(std::string_view section,
                                              std::string_view key) const {
    const std::vector<Line> lines = splitLines(content_);
    const auto sectionLines = findSection(lines, section);
    if (!sectionLines)
        return std::nullopt;
    const auto keyIndex = findKey(lines, *sectionLines, key);
    if (!keyIndex)
        return std::nullopt;
    const Line& line = lines[*keyIndex];
    const std::string_view text(content_);
    return std::string(trimmed(text.substr(line.valueBegin, line.end - line.valueBegin)));
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

void ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    value = singleLine(value);
    const std::vector<Line> lines = splitLines(content_);
    std::string updated;
    const auto sectionLines = findSection(lines, section);
    if (!sectionLines) {
        updated = content_;
        endWithLineBreak(updated);
        updated += '[';
        updated += section;
        updated += ']';
        updated += newLine;
        updated += keyLine(key, value);
    } else if (const auto keyIndex = findKey(lines, *sectionLines, key)) {
        // Keep the line's own spelling and spacing up to the value, and its line ending.
        const Line& line = lines[*keyIndex];
        std::size_t valueStart = line.valueBegin;
        while (valueStart < line.end && isBlank(content_[valueStart]))
            ++valueStart;
        updated = content_.substr(0, valueStart);
        updated += value;
        updated += content_.substr(line.end);
    } else {
        // After the section's last key, so blank lines and comments that lead into the
        // next section stay in front of it.
        std::size_t last = sectionLines->header;
        for (std::size_t i = sectionLines->header + 1; i < sectionLines->end; ++i) {
            if (lines[i].kind == LineKind::Key)
                last = i;
        }
        const std::size_t insertAt = lines[last].next;
        updated = content_.substr(0, insertAt);
        endWithLineBreak(updated);
        updated += keyLine(key, value);
        updated += content_.substr(insertAt);
    }
    if (updated != content_) {
        content_ = std::move(updated);
        modified_ = true;
    }
}

void ProfileFile::deleteKey(std::string_view section, std::string_view key) {
    const std::vector<Line> lines = splitLines(content_);
    const auto sectionLines = findSection(lines, section);
    if (!sectionLines)
        return;
    std::string updated = content_;
    // From the back, so the offsets of the lines still to go stay valid.
    for (std::size_t i = sectionLines->end; i-- > sectionLines->header + 1;) {
        if (lines[i].kind == LineKind::Key && sameName(lines[i].name, key))
            updated.erase(lines[i].begin, lines[i].next - lines[i].begin);
    }
    if (updated != content_) {
        content_ = std::move(updated);
        modified_ = true;
    }
}

void ProfileFile::save() {
    if (!modified_)
        return;
    writeFileAtomically(path_, content_);
    modified_ = false;
}

} // namespace norvat
