/*
 * Finds the calculation files of a folder and answers what a recap needs to know about them: the
 * shown name, why a file is of no use, and which of several counts. calculationFiles filters by
 * extension, sorts by name and then removes second names of one file; the sort comes first because
 * withoutSecondNames decides by order. A folder that cannot be opened throws an AppError, while a
 * file without a readable identity or time stays in the running.
 */
#include "calc/report/calculation_folder.h"

#include "calc/files/calculation_file.h"
#include "calc/files/utf8_path.h"
#include "calc/platform/file_identity.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

namespace norvat {

namespace {

namespace fs = std::filesystem;

AppError unreadableFolder(const std::string& folder) {
    return AppError(filledIn(
        QCoreApplication::translate("YearlyRecap", "Folder tidak dapat dibaca: %1").toStdString(),
        {folder}));
}

bool isLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

// Of the names that reach one file, the file's own (not a link) is kept, else the first.
std::vector<fs::path> withoutSecondNames(const std::vector<fs::path>& sorted) {
    std::map<FileIdentity, std::size_t> kept; // identity -> index in `found`
    std::vector<fs::path> found;
    for (const fs::path& path : sorted) {
        const auto identity = fileIdentity(path);
        // Without an identity the path cannot be matched to another, so it is kept rather than
        // lost.
        if (!identity) {
            found.push_back(path);
            continue;
        }
        // found.size() is the index this path takes if it is new, so the push_back must follow
        // directly. When a link a.nvt and its target b.nvt share an identity, a.nvt enters at
        // index 0 and b.nvt then replaces it there.
        const auto [place, added] = kept.try_emplace(*identity, found.size());
        if (added)
            found.push_back(path);
        else if (isLink(found[place->second]) && !isLink(path))
            found[place->second] = path;
    }
    return found;
}

std::string shownReason(const char* reason) {
    return translatedText("YearlyRecap", reason);
}

std::optional<fs::file_time_type> modificationTime(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(pathFromUtf8(path), error);
    if (error)
        return std::nullopt;
    return time;
}

} // namespace

std::vector<fs::path> calculationFiles(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(pathFromUtf8(folder), error))
        throw unreadableFolder(folder);
    fs::directory_iterator entries(pathFromUtf8(folder), error);
    if (error)
        throw unreadableFolder(folder);
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : entries) {
        if (hasCalculationExtension(utf8FromPath(entry.path().filename())))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return withoutSecondNames(found);
}

std::string shownFileName(const fs::path& path) {
    return QString::fromUtf8(utf8FromPath(path.filename())).toStdString();
}

std::string unusableReason(const OpenedCalculation& opened) {
    // A file that was read but not opened failed on its content; the problem field matters only
    // for failed reads.
    if (opened.howRead.status == ReadStatus::Read)
        return shownReason(reasonNoCalculationFile);
    switch (opened.howRead.problem) {
    case ReadProblem::Folder:
        return shownReason(reasonFolder);
    case ReadProblem::NotAFile:
        return shownReason(reasonNotAFile);
    default:
        return shownReason(reasonUnreadable);
    }
}

// An empty list also gives 0, so a caller must have at least one path before using the result as
// an index.
std::size_t newestFile(const std::vector<std::string>& paths) {
    std::size_t newest = 0;
    std::optional<fs::file_time_type> newestTime;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::optional<fs::file_time_type> time = modificationTime(paths[i]);
        // ">=" lets the later of equal times win: times 5, 7, 7 give index 2. A file without a
        // time does not displace a dated one, but gives way to whatever follows it.
        if (i == 0 || !newestTime || (time && *time >= *newestTime)) {
            newest = i;
            newestTime = time;
        }
    }
    return newest;
}

} // namespace norvat
