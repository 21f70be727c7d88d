#include "calc/files/file_access.h"

#include "calc/files/profile_file.h"
#include "calc/text/app_error.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using norvat::FileRead;
using norvat::ProfileFile;
using norvat::ReadStatus;

namespace {

// Odd things found under a file's name. None of them may block, exhaust memory or throw;
// only a regular file of a sane size is read.
struct OddFile {
    const char* name;
    std::function<std::string(const TempFolder&)> make;
    ReadStatus expected;
};

const OddFile oddFiles[] = {
    {"missing", [](const TempFolder& f) { return f.path("none.nvt"); }, ReadStatus::Missing},
    {"in a missing folder", [](const TempFolder& f) { return f.path("none/a.nvt"); },
     ReadStatus::Missing},
    {"a FIFO without a writer",
     [](const TempFolder& f) {
         mkfifo(f.path("fifo.nvt").c_str(), 0600);
         return f.path("fifo.nvt");
     },
     ReadStatus::Unreadable},
    {"a link to /dev/zero",
     [](const TempFolder& f) {
         std::filesystem::create_symlink("/dev/zero", f.path("zero.nvt"));
         return f.path("zero.nvt");
     },
     ReadStatus::Unreadable},
    {"a folder",
     [](const TempFolder& f) {
         std::filesystem::create_directory(f.path("Norvat.ini"));
         return f.path("Norvat.ini");
     },
     ReadStatus::Unreadable},
    {"a file that may be written but not read",
     [](const TempFolder& f) {
         const std::string path = f.write("write-only.nvt", "[Norvat]\r\nYear=2004\r\n");
         chmod(path.c_str(), 0200);
         return path;
     },
     ReadStatus::Unreadable},
    {"a file beyond the size limit",
     [](const TempFolder& f) {
         const std::string path = f.write("huge.nvt", "[Norvat]\r\n");
         truncate(path.c_str(), static_cast<off_t>(norvat::maxReadableFileSize) + 1);
         return path;
     },
     ReadStatus::Unreadable},
    {"a link that leads nowhere",
     [](const TempFolder& f) {
         std::filesystem::create_symlink("gone.nvt", f.path("dangling.nvt"));
         return f.path("dangling.nvt");
     },
     ReadStatus::Missing},
};

TEST(FileAccess, ReadsOnlyRegularFilesOfASaneSize) {
    for (const OddFile& odd : oddFiles) {
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        const std::string path = odd.make(folder);
        const FileRead read = norvat::readFile(path);
        EXPECT_EQ(read.status, odd.expected);
        EXPECT_EQ(read.bytes, "");
        EXPECT_EQ(norvat::readWholeFile(path), "");
    }
    TempFolder folder;
    const std::string atLimit = folder.write("limit.nvt", "");
    truncate(atLimit.c_str(), static_cast<off_t>(norvat::maxReadableFileSize));
    const FileRead read = norvat::readFile(atLimit);
    EXPECT_EQ(read.status, ReadStatus::Read);
    EXPECT_EQ(read.bytes.size(), norvat::maxReadableFileSize);
}

// A profile file that exists but could not be read reads as empty, and is never replaced
// by one that holds only the keys written: its other content would be lost without a word.
TEST(FileAccess, AFileThatCouldNotBeReadIsNeverReplaced) {
    for (const OddFile& odd : oddFiles) {
        if (odd.expected != ReadStatus::Unreadable)
            continue;
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        const std::string path = odd.make(folder);
        const std::vector<std::string> namesBefore = folder.names();
        struct stat before {};
        lstat(path.c_str(), &before);

        ProfileFile file(path);
        EXPECT_TRUE(file.unreadable());
        EXPECT_EQ(file.value("Norvat", "Year"), std::nullopt);
        file.writeString("Norvat", "Year", "2005");
        try {
            file.save();
            ADD_FAILURE() << "save() did not fail";
        } catch (const norvat::AppError& error) {
            EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
        }
        struct stat after {};
        lstat(path.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(folder.names(), namesBefore);
    }
    TempFolder folder;
    const std::string path = folder.write("write-only.nvt", "[Other]\r\nkept=1\r\n");
    chmod(path.c_str(), 0200);
    ProfileFile file(path);
    file.writeString("Norvat", "Year", "2005");
    EXPECT_THROW(file.save(), norvat::AppError);
    chmod(path.c_str(), 0600);
    EXPECT_EQ(TempFolder::read(path), "[Other]\r\nkept=1\r\n");
}

// A save that was killed may have left its temporary file; the next save of the same
// target removes it, and nothing else.
TEST(FileAccess, ASaveRemovesTheTemporaryFilesOfAKilledOne) {
    TempFolder folder;
    const std::string target = folder.write("a.nvt", "old");
    folder.write(".a.nvt.norvat-Ab12Cd", "half");
    folder.write(".a.nvt.norvat-XXXXXX", "");
    folder.write(".b.nvt.norvat-Ab12Cd", "another target's");
    folder.write(".a.nvt.norvat-toolong", "not ours");
    folder.write(".a.nvt.backup", "the user's");

    norvat::writeFileAtomically(target, "new");

    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".a.nvt.backup", ".a.nvt.norvat-toolong",
                                               ".b.nvt.norvat-Ab12Cd", "a.nvt"}));
    EXPECT_EQ(TempFolder::read(target), "new");
}

// A live writer: another process that holds its temporary file as a save does, until it
// is killed.
class LiveWriter {
public:
    explicit LiveWriter(const std::string& temporary) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            const bool locked = fd >= 0 && flock(fd, LOCK_EX) == 0 && write(fd, "half", 4) == 4;
            if (write(ready[1], locked ? "y" : "n", 1) != 1 || !locked)
                _exit(1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char answer = 0;
        ready_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~LiveWriter() { kill(); }
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;

    bool ready() const { return ready_; }
    void kill() {
        if (child_ <= 0)
            return;
        ::kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    bool ready_ = false;
};

// Two copies of Norvat saving the same file at once never remove each other's temporary
// file: a live writer's stays through a save and an open, and goes once the writer died.
TEST(FileAccess, TheTemporaryFileOfALiveWriterStaysUntilItDies) {
    using Cleanup = std::function<void(const std::string&)>;
    const std::pair<const char*, Cleanup> cleanups[] = {
        {"save",
         [](const std::string& target) {
             norvat::writeFileAtomically(target, "new");
         }},
        {"open",
         [](const std::string& target) {
             norvat::removeDeadTemporaries(target);
         }},
    };
    for (const auto& [what, cleanup] : cleanups) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string target = folder.write("a.nvt", "old");
        const std::string live = folder.path(".a.nvt.norvat-Live12");
        folder.write(".a.nvt.norvat-Dead12", "half");
        LiveWriter writer(live);
        ASSERT_TRUE(writer.ready());

        cleanup(target);
        std::vector<std::string> names = folder.names();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{".a.nvt.norvat-Live12", "a.nvt"}));

        writer.kill();
        cleanup(target);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"a.nvt"});
    }
}

// Opening a file reached through a link cleans beside the file it leads to, and leaves
// other targets' temporaries and the user's own files alone.
TEST(FileAccess, OpeningRemovesOnlyTheDeadTemporariesOfThatFile) {
    TempFolder folder;
    folder.write("a.nvt", "old");
    folder.write(".a.nvt.norvat-Ab12Cd", "half");
    folder.write(".b.nvt.norvat-Ab12Cd", "another target's");
    folder.write(".a.nvt.norvat-toolong", "not ours");
    ASSERT_EQ(symlink(folder.path("a.nvt").c_str(), folder.path("link.nvt").c_str()), 0);

    norvat::removeDeadTemporaries(folder.path("link.nvt"));
    norvat::removeDeadTemporaries(folder.path("missing.nvt"));

    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".a.nvt.norvat-toolong", ".b.nvt.norvat-Ab12Cd",
                                               "a.nvt", "link.nvt"}));
}

} // namespace

// A limit on the size of files (ulimit -f) makes a write fail, not end the program with
// whatever the user had not saved yet.
TEST(FileAccess, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.write("laporan.txt", "old");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        norvat::writeFileAtomically(path, std::string(4096, 'x'));
    } catch (const norvat::AppError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(threw);
    EXPECT_EQ(TempFolder::read(path), "old");
}
