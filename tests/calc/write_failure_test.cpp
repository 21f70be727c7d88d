// Saving onto a full disk or into a read-only folder: the save fails with "Unable to write
// to <path>", the old file keeps every byte and no temporary file is left behind. Runs for
// the calculation file, the settings file and the exported report.
#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/settings_file.h"
#include "calc/report/report_lines.h"
#include "calc/text/app_error.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace norvat;

namespace {

const LocaleFormat format = testing_support::indonesianFormat();

struct SavedFile {
    const char* name;
    std::string fileName;
    std::string oldBytes;
    // Writes new values into the file and saves it.
    std::function<void(const std::string& path)> save;
};

std::vector<SavedFile> savedFiles() {
    return {
        {"calculation file", "zakat.nvt",
         "[Norvat]\r\nMonth=Syawal\r\nYear=2025\r\nNetSalary=5000000\r\n",
         [](const std::string& path) {
             CalculationRecord record;
             record.month = "Ramadhan";
             record.year = 2026;
             record.netSalary = 15'000'000;
             record.foods = 2'500'000;
             ProfileFile file(path);
             writeCalculation(file, record, format);
             file.save();
         }},
        {"settings file", settingsFileName,
         "[Norvat]\r\nGoldPrice=900000\r\nGoldWeight=85\r\n[MRUList]\r\nItem1=/a.nvt\r\n",
         [](const std::string& path) {
             ProfileFile file(path);
             writeSettings(file, CurrencyAmount(1'250'000) * 10'000, 94, clSkyBlue, clBlack,
                           format);
             file.save();
         }},
        {"exported report", "zakat.txt", "Norvat 2.0\r\nKalkulasi Zakat Penghasilan\r\n",
         [](const std::string& path) {
             ReportValues values;
             values.inputs.month = "Ramadhan";
             values.inputs.year = 2026;
             values.inputs.netSalary = 15'000'000;
             values.monthYear = "Ramadhan 2026";
             values.zakatObligation = "Rp375.000,00";
             writeFileAtomically(path, reportFileText(values, format));
         }},
    };
}

// The error the save must end in; "" when it ended in it.
std::string failureOf(const std::function<void(const std::string&)>& save,
                      const std::string& path) {
    try {
        save(path);
    } catch (const AppError& error) {
        const std::string expected = "Unable to write to " + path;
        return error.what() == expected ? "" : "wrong message: " + std::string(error.what());
    } catch (const std::exception& error) {
        return std::string("another exception: ") + error.what();
    }
    return "the save did not fail";
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A small file system of its own, where the system lets the test mount one (root with the
// right to mount); unmounted with everything in it at the end.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const TempFolder& folder) : path_(folder.path("mount")) {
        std::filesystem::create_directory(path_);
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& path() const { return path_; }

    // Fills every free byte with a file of its own.
    void fill() const {
        const int fd = open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        const char byte = 'x';
        while (write(fd, &byte, 1) > 0) {
        }
        close(fd);
    }

    bool makeReadOnly() const {
        return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

void writeOld(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(WriteFailure, AFullDiskLeavesTheOldFile) {
    for (const SavedFile& file : savedFiles()) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        SmallFileSystem disk(folder);
        if (!disk.mounted())
            GTEST_SKIP() << "no right to mount a small file system here; the file-size limit "
                            "test stands in for a full disk";
        const std::string path = disk.path() + "/" + file.fileName;
        writeOld(path, file.oldBytes);
        disk.fill();

        EXPECT_EQ(failureOf(file.save, path), "");
        EXPECT_EQ(TempFolder::read(path), file.oldBytes);
        std::vector<std::string> expectedNames{file.fileName, "filler"};
        std::sort(expectedNames.begin(), expectedNames.end());
        EXPECT_EQ(namesIn(disk.path()), expectedNames);
    }
}

TEST(WriteFailure, AFileSizeLimitLeavesTheOldFile) {
    // The limit holds for a child process only; it gets EFBIG where a full disk gives ENOSPC.
    for (const SavedFile& file : savedFiles()) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        const std::string path = folder.write(file.fileName, file.oldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{16, 16};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string failure = failureOf(file.save, path);
            if (!failure.empty())
                std::fprintf(stderr, "%s\n", failure.c_str());
            _exit(failure.empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see the child's message";
        EXPECT_EQ(TempFolder::read(path), file.oldBytes);
        EXPECT_EQ(folder.names(), std::vector<std::string>{file.fileName});
    }
}

TEST(WriteFailure, ProgramsStartedAfterwardsKeepTheUsualFileSizeSignal) {
    // Norvat survives the limit; a program it starts (the about box's browser) must not
    // inherit that and carry on writing into a cut file.
    norvat::failWritesBeyondTheFileSizeLimit();
    TempFolder folder;
    const std::string path = folder.path("out");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        execl("/usr/bin/head", "head", "-c", "100", "/dev/zero", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

TEST(WriteFailure, AReadOnlyFolderLeavesTheOldFile) {
    for (const SavedFile& file : savedFiles()) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        // Root writes into any folder whatever its mode: a read-only file system stops
        // root as well.
        SmallFileSystem disk(folder);
        std::string readOnlyFolder;
        if (disk.mounted()) {
            writeOld(disk.path() + "/" + file.fileName, file.oldBytes);
            ASSERT_TRUE(disk.makeReadOnly());
            readOnlyFolder = disk.path();
        } else if (geteuid() != 0) {
            readOnlyFolder = folder.path("read-only");
            std::filesystem::create_directory(readOnlyFolder);
            writeOld(readOnlyFolder + "/" + file.fileName, file.oldBytes);
            chmod(readOnlyFolder.c_str(), 0555);
        } else {
            GTEST_SKIP() << "root without the right to mount: no folder is read-only for it";
        }
        const std::string path = readOnlyFolder + "/" + file.fileName;

        EXPECT_EQ(failureOf(file.save, path), "");
        EXPECT_EQ(TempFolder::read(path), file.oldBytes);
        EXPECT_EQ(namesIn(readOnlyFolder), std::vector<std::string>{file.fileName});
        chmod(readOnlyFolder.c_str(), 0755);
    }
}
