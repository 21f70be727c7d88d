#include "calc/files/profile_file.h"

#include "calc/files/file_access.h"
#include "calc/text/app_error.h"
#include "calc/text/ascii_case.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <unordered_map>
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
// - Replacing a value replaces everything after the "=" up to the line's end; the key's
//   own spelling before it and the line's own ending stay.

namespace norvat {
namespace {

constexpr std::string_view newLine = "\r\n";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// UTF-16 with its byte-order mark (another editor's "Unicode") as UTF-8; nullopt for any
// other bytes.
std::optional<std::string> utf8FromUtf16(const std::string& bytes) {
    if (bytes.size() < 2)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const bool little = first == 0xFF && second == 0xFE;
    const bool big = first == 0xFE && second == 0xFF;
    if (!little && !big)
        return std::nullopt;
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() / 2));
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        text += QChar(static_cast<char16_t>(little ? (b << 8 | a) : (a << 8 | b)));
    }
    return text.toStdString();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool endsLine(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The form of a name that lookups compare.
std::string foldedName(std::string_view name) {
    std::string folded(trimmed(name));
    for (char& c : folded)
        c = foldAsciiCase(c);
    return folded;
}

// A piece of the file: a section header, a key line, or a run of lines that are neither
// (blank lines, comments, text without "="), which is kept but never looked into again.
struct Piece {
    std::string_view text;   // a header or key line without its ending; a run with endings
    std::string_view ending; // the line's own ending; empty for a run or an unended line
    bool key = false;
    std::size_t equals = 0; // key lines: where the "=" stands in text

    std::string_view keyName() const { return text.substr(0, equals); }
    bool endsWithLineBreak() const {
        return !ending.empty() || (!key && !text.empty() && endsLine(text.back()));
    }
};

struct Section {
    bool hasHeader = false; // the lines before the first header have none
    Piece header;
    std::vector<Piece> body;
    // Where each key's first line stands in body, by folded name.
    std::unordered_map<std::string, std::size_t> keys;
    // One past the last key line of body: new keys go there, ahead of blank lines and
    // comments that lead into the next section. Inserting there moves no key line.
    std::size_t keysEnd = 0;

    void add(const Piece& piece) {
        if (!piece.key && !body.empty() && !body.back().key) {
            // Extend the run before it: the two lie side by side in the original.
            Piece& run = body.back();
            run.text = std::string_view(
                run.text.data(), static_cast<std::size_t>(piece.text.data() - run.text.data()) +
                                     piece.text.size() + piece.ending.size());
            return;
        }
        if (piece.key) {
            keys.emplace(foldedName(piece.keyName()), body.size());
            body.push_back(piece);
            keysEnd = body.size();
        } else {
            body.push_back(
                Piece{std::string_view(piece.text.data(), piece.text.size() + piece.ending.size()),
                      {},
                      false,
                      0});
        }
    }

    void reindex() {
        keys.clear();
        keysEnd = 0;
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (body[i].key) {
                keys.emplace(foldedName(body[i].keyName()), i);
                keysEnd = i + 1;
            }
        }
    }
};

} // namespace

struct ProfileFile::Content {
    std::string original;
    std::string_view mark; // a leading byte-order mark, kept as it was
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> sectionIndex; // the first of each name
    std::deque<std::string> added;    // text of changed and new lines; a deque keeps it in place
    bool strayBeforeSections = false; // a line before the first header that is no comment
    bool converted = false;           // read from UTF-16: saved as UTF-8, all of it

    explicit Content(std::string bytes) : original(std::move(bytes)) {
        if (auto utf8 = utf8FromUtf16(original)) {
            original = std::move(*utf8);
            converted = true;
        }
        parse();
    }

    std::string_view store(std::string text) {
        added.push_back(std::move(text));
        return added.back();
    }

    Section* find(std::string_view name) {
        const auto found = sectionIndex.find(foldedName(name));
        return found == sectionIndex.end() ? nullptr : &sections[found->second];
    }

    // Appending after a line that lacks its line break would glue two lines together.
    void endWithLineBreak(Piece& piece) {
        if (piece.endsWithLineBreak())
            return;
        if (piece.key || piece.ending.empty())
            piece.ending = newLine;
    }

    Piece* lastPiece() {
        for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
            if (!section->body.empty())
                return &section->body.back();
            if (section->hasHeader)
                return &section->header;
        }
        return nullptr;
    }

    void parse() {
        std::string_view rest(original);
        if (rest.starts_with(byteOrderMark)) {
            mark = rest.substr(0, byteOrderMark.size());
            rest.remove_prefix(byteOrderMark.size());
        }
        sections.emplace_back();
        while (!rest.empty()) {
            std::size_t end = 0;
            while (end < rest.size() && !endsLine(rest[end]))
                ++end;
            std::size_t endingLength = 0;
            if (end < rest.size())
                endingLength = rest.substr(end, 2) == newLine ? 2 : 1;
            Piece line{rest.substr(0, end), rest.substr(end, endingLength), false, 0};
            rest.remove_prefix(end + endingLength);

            const std::string_view bare = trimmed(line.text);
            if (!bare.empty() && bare.front() == '[' && bare.rfind(']') != std::string_view::npos) {
                Section section;
                section.hasHeader = true;
                section.header = line;
                sectionIndex.emplace(foldedName(sectionName(line)), sections.size());
                sections.push_back(std::move(section));
                continue;
            }
            if (sections.size() == 1 && !bare.empty() && bare.front() != ';')
                strayBeforeSections = true;
            const std::size_t equals = line.text.find('=');
            line.key = !bare.empty() && bare.front() != ';' && equals != std::string_view::npos;
            line.equals = line.key ? equals : 0;
            sections.back().add(line);
        }
    }

    // A new, empty section at the end of the file.
    Section& addSection(std::string_view name) {
        if (Piece* last = lastPiece())
            endWithLineBreak(*last);
        Section added;
        added.hasHeader = true;
        added.header = Piece{store("[" + std::string(name) + "]"), newLine, false, 0};
        sectionIndex.emplace(foldedName(name), sections.size());
        sections.push_back(std::move(added));
        return sections.back();
    }

    // Takes the section out, header and lines, and finds the others again.
    void removeSection(const Section& gone) {
        sections.erase(sections.begin() + (&gone - sections.data()));
        sectionIndex.clear();
        for (std::size_t i = 1; i < sections.size(); ++i)
            sectionIndex.emplace(foldedName(sectionName(sections[i].header)), i);
    }

    static std::string_view sectionName(const Piece& header) {
        const std::string_view bare = trimmed(header.text);
        return bare.substr(1, bare.rfind(']') - 1);
    }

    std::string text() const {
        std::string all;
        all.reserve(original.size() + 256);
        all += mark;
        for (const Section& section : sections) {
            if (section.hasHeader) {
                all += section.header.text;
                all += section.header.ending;
            }
            for (const Piece& piece : section.body) {
                all += piece.text;
                all += piece.ending;
            }
        }
        return all;
    }
};

ProfileFile::ProfileFile(std::string path, Expected expected) : path_(std::move(path)) {
    read_ = expected == Expected::MayBeNew ? readFile(path_) : readExistingFile(path_);
    vanished_ = expected == Expected::Existing && read_.status == ReadStatus::Missing;
    content_ = std::make_unique<Content>(std::move(read_.bytes));
    read_.bytes.clear();
    // The next save writes the whole file anew, never UTF-8 lines into UTF-16 ones.
    modified_ = content_->converted;
}

bool ProfileFile::startsWithSection() const {
    return content_->sections.size() > 1 && !content_->strayBeforeSections;
}

ProfileFile::~ProfileFile() = default;
ProfileFile::ProfileFile(ProfileFile&&) noexcept = default;
ProfileFile& ProfileFile::operator=(ProfileFile&&) noexcept = default;

std::optional<std::string> ProfileFile::value(std::string_view section,
                                              std::string_view key) const {
    const Section* found = content_->find(section);
    if (!found)
        return std::nullopt;
    const auto keyIndex = found->keys.find(foldedName(key));
    if (keyIndex == found->keys.end())
        return std::nullopt;
    const Piece& line = found->body[keyIndex->second];
    return std::string(trimmed(line.text.substr(line.equals + 1)));
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

bool ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    Content& content = *content_;
    Section* found = content.find(section);
    if (!found) {
        content.addSection(section).add(Piece{
            content.store(std::string(key) + "=" + std::string(value)), newLine, true, key.size()});
        modified_ = true;
        return true;
    }
    const auto keyIndex = found->keys.find(foldedName(key));
    if (keyIndex != found->keys.end()) {
        Piece& line = found->body[keyIndex->second];
        // A value that already reads the same keeps its line as it is.
        if (trimmed(line.text.substr(line.equals + 1)) == value)
            return true;
        std::string replaced(line.text.substr(0, line.equals + 1));
        replaced += value;
        line.text = content.store(std::move(replaced));
        modified_ = true;
        return true;
    }
    const std::size_t at = found->keysEnd;
    content.endWithLineBreak(at == 0 ? found->header : found->body[at - 1]);
    Piece line{content.store(std::string(key) + "=" + std::string(value)), newLine, true,
               key.size()};
    found->body.insert(found->body.begin() + static_cast<std::ptrdiff_t>(at), line);
    found->keys.emplace(foldedName(key), at);
    found->keysEnd = at + 1;
    modified_ = true;
    return true;
}

void ProfileFile::deleteKey(std::string_view section, std::string_view key) {
    Section* found = content_->find(section);
    if (!found || found->keys.count(foldedName(key)) == 0)
        return;
    const std::string name = foldedName(key);
    std::erase_if(found->body, [&](const Piece& piece) {
        return piece.key && foldedName(piece.keyName()) == name;
    });
    found->reindex();
    modified_ = true;
}

std::vector<ProfileEntry> ProfileFile::entries(std::string_view section) const {
    std::vector<ProfileEntry> found;
    if (const Section* lines = content_->find(section)) {
        for (const Piece& piece : lines->body)
            if (piece.key)
                found.push_back({std::string(trimmed(piece.keyName())),
                                 std::string(trimmed(piece.text.substr(piece.equals + 1)))});
    }
    return found;
}

bool ProfileFile::replaceEntries(std::string_view section,
                                 const std::vector<ProfileEntry>& entries) {
    for (const ProfileEntry& entry : entries)
        if (entry.value.find_first_of("\r\n") != std::string::npos)
            return false;
    if (this->entries(section) == entries)
        return true;
    Content& content = *content_;
    Section* found = content.find(section);
    if (!found)
        found = &content.addSection(section);
    // The new lines go where the first key line stood, else right under the header.
    const auto firstKey = std::find_if(found->body.begin(), found->body.end(),
                                       [](const Piece& piece) { return piece.key; });
    const auto at = firstKey == found->body.end() ? 0 : firstKey - found->body.begin();
    std::erase_if(found->body, [](const Piece& piece) { return piece.key; });
    content.endWithLineBreak(at == 0 ? found->header : found->body[std::size_t(at) - 1]);
    std::vector<Piece> lines;
    for (const ProfileEntry& entry : entries)
        lines.push_back(
            Piece{content.store(entry.key + "=" + entry.value), newLine, true, entry.key.size()});
    found->body.insert(found->body.begin() + at, lines.begin(), lines.end());
    found->reindex();
    const bool blank = std::all_of(found->body.begin(), found->body.end(), [](const Piece& piece) {
        return piece.text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    });
    if (blank)
        content.removeSection(*found);
    modified_ = true;
    return true;
}

void ProfileFile::save() {
    if (!modified_) {
        removeDeadTemporaries(path_);
        return;
    }
    // Its other sections could not be read, so a new file would lose them.
    if (unreadable() || vanished_)
        throw unableToWrite(path_);
    const std::string text = content_->text();
    if (text.size() > maxReadableFileSize)
        throw tooLargeToSave(path_);
    writeFileAtomically(path_, text, newFile_);
    modified_ = false;
}

} // namespace norvat
