#include "calc/files/file_access.h"

#include "calc/files/profile_file.h"
#include "calc/text/app_error.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>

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
         std::filesystem::resize_file(path, norvat::maxReadableFileSize + 1);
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
    std::filesystem::resize_file(atLimit, norvat::maxReadableFileSize);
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

// Names up to the file system's limit save, however little room they leave for the
// temporary beside them, and a killed save of such a name is cleaned up like any other.
TEST(FileAccess, NamesUpToTheLimitSave) {
    const std::string twoByteLetter = "\xC3\xA9"; // é
    std::string letters254;
    for (int i = 0; i < 127; ++i)
        letters254 += twoByteLetter;
    const std::pair<const char*, std::string> names[] = {
        {"240 bytes", std::string(236, 'a') + ".nvt"},
        {"241 bytes", std::string(237, 'a') + ".nvt"},
        {"255 bytes", std::string(251, 'a') + ".nvt"},
        {"255 bytes, a two-byte letter across the cut", "x" + letters254},
    };
    for (const auto& [what, name] : names) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string target = folder.write(name, "old");
        norvat::writeFileAtomically(target, "new");
        EXPECT_EQ(TempFolder::read(target), "new");
        EXPECT_EQ(folder.names(), std::vector<std::string>{name});
    }
    // The temporary of a 255-byte name: the name cut to fit, ahead of the usual ending.
    TempFolder folder;
    const std::string name = std::string(251, 'a') + ".nvt";
    const std::string target = folder.write(name, "old");
    const std::string dead = "." + name.substr(0, NAME_MAX - 15) + ".norvat-Ab12Cd";
    ASSERT_EQ(dead.size(), static_cast<std::size_t>(NAME_MAX));
    folder.write(dead, "half");
    ASSERT_EQ(folder.names().size(), 2u);
    norvat::removeDeadTemporaries(target);
    EXPECT_EQ(folder.names(), std::vector<std::string>{name});
}

// While a copy of Norvat creates its temporary, before it could lock it, another copy
// looking for dead temporaries waits, and then finds it locked.
TEST(FileAccess, ATemporaryBeingCreatedIsNotTakenForADeadOne) {
    TempFolder folder;
    const std::string target = folder.write("a.nvt", "old");
    const int folderFd = open(folder.path("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderFd, 0);
    ASSERT_EQ(flock(folderFd, LOCK_SH), 0);
    const int temporary =
        open(folder.path(".a.nvt.norvat-Born12").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(temporary, 0);

    auto cleaning = std::async(std::launch::async, [&] { norvat::removeDeadTemporaries(target); });
    EXPECT_EQ(cleaning.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    ASSERT_EQ(flock(temporary, LOCK_EX), 0);
    close(folderFd);
    cleaning.wait();

    std::vector<std::string> names = folder.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".a.nvt.norvat-Born12", "a.nvt"}));
    close(temporary);
}

// A file system that replaces a file by removing its name first leaves it missing for a
// moment; the calculation saved over in that moment keeps what the file held.
struct Vanishing {
    static inline int missingReads = 0;
    static norvat::FileRead read(const std::string& path) {
        if (missingReads > 0) {
            --missingReads;
            return {};
        }
        return norvat::readFile(path);
    }
};

TEST(FileAccess, AnExistingFileMissingForAMomentIsWaitedFor) {
    TempFolder folder;
    const std::string held = "[Norvat]\r\nYear=2004\r\n[Notes]\r\nkept=1\r\n";
    const std::string path = folder.write("a.nvt", held);
    const norvat::FileReader real = norvat::replaceFileReader(Vanishing::read);

    Vanishing::missingReads = 1;
    ProfileFile file(path, ProfileFile::Expected::Existing);
    file.writeString("Norvat", "Year", "2005");
    file.save();
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nYear=2005\r\n[Notes]\r\nkept=1\r\n");

    // Still missing after a second: the save fails and writes nothing.
    Vanishing::missingReads = INT_MAX;
    const auto start = std::chrono::steady_clock::now();
    ProfileFile gone(path, ProfileFile::Expected::Existing);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    gone.writeString("Norvat", "Year", "2006");
    try {
        gone.save();
        ADD_FAILURE() << "save() did not fail";
    } catch (const norvat::AppError& error) {
        EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    norvat::replaceFileReader(real);
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nYear=2005\r\n[Notes]\r\nkept=1\r\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"a.nvt"});
}

// A save that changes nothing still removes what a killed save left; a save that would
// grow the file past what reading takes is refused and leaves it as it was.
TEST(FileAccess, ProfileSavesCleanUpAndStayReadable) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nYear=2004\r\n");
    folder.write(".a.nvt.norvat-Ab12Cd", "half");
    ProfileFile unchanged(path);
    unchanged.writeString("Norvat", "Year", "2004");
    unchanged.save();
    EXPECT_EQ(folder.names(), std::vector<std::string>{"a.nvt"});

    const std::string nearlyFull =
        "[Other]\r\nnote=" + std::string(norvat::maxReadableFileSize - 20, 'x') + "\r\n";
    folder.write("b.nvt", nearlyFull);
    ProfileFile large(folder.path("b.nvt"));
    ASSERT_FALSE(large.unreadable());
    large.writeString("Norvat", "Month", "Ramadhan");
    EXPECT_THROW(large.save(), norvat::AppError);
    EXPECT_TRUE(TempFolder::read(folder.path("b.nvt")) == nearlyFull); // 16 MB: not printed
    EXPECT_EQ(norvat::readFile(folder.path("b.nvt")).status, ReadStatus::Read);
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
