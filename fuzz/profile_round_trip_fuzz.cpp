// The profile file: any content is read, a key written or deleted and the file saved;
// read again, the key holds what was written (or is gone) and another key is unchanged.
#include "calc/files/profile_file.h"
#include "fuzz/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A section or key name the writer can put on a line of its own: printable, no blanks and
// none of the characters that make a line a section, a key or a comment.
std::string lineName(FuzzedDataProvider& in) {
    std::string name;
    for (char c : in.ConsumeRandomLengthString(12)) {
        if (c > ' ' && c < 0x7f && c != '=' && c != '[' && c != ']' && c != ';')
            name += c;
    }
    return name.empty() ? "K" : name;
}

// A value on one line, ASCII so no reading of the file's encoding can change it.
std::string lineValue(FuzzedDataProvider& in) {
    std::string value;
    for (char c : in.ConsumeRandomLengthString(40)) {
        if (c >= ' ' && c < 0x7f)
            value += c;
    }
    return value;
}

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvat;
    FuzzedDataProvider in(data, size);
    const bool remove = in.ConsumeBool();
    const std::string section = lineName(in), key = lineName(in), value = lineValue(in);
    const std::string otherSection = lineName(in), otherKey = lineName(in);
    const std::string& path = fuzz::scratchPath("profile.ini");
    fuzz::writeFile(path, in.ConsumeRemainingBytesAsString());

    ProfileFile file(path);
    const std::optional<std::string> otherBefore = file.value(otherSection, otherKey);
    if (remove)
        file.deleteKey(section, key);
    else
        file.writeString(section, key, value);
    file.save();

    const ProfileFile again(path);
    const std::optional<std::string> written = again.value(section, key);
    if (remove ? written.has_value() : written != trimmed(value))
        fuzz::fail("the key does not hold what was written");
    const bool sameKey = sameName(section, otherSection) && sameName(key, otherKey);
    if (!sameKey && again.value(otherSection, otherKey) != otherBefore)
        fuzz::fail("writing one key changed another");
    return 0;
}
