// Kills the real save path of a calculation file and of the settings file at random
// moments, many times over. Afterwards every file holds either its old or its new bytes,
// byte for byte, and once a save completes no temporary file is left.

#include "calc/files/file_access.h"
#include "tests/calc/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Contents = std::set<std::string>;

const std::string helper = NORVAT_SAVE_LOOP;

struct Folders {
    TempFolder program;
    TempFolder work;
};

unsigned killSeed() {
    if (const char* given = std::getenv("NORVAT_KILL_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

void prepare(const Folders& folders) {
    // Existing files with content of their own, which every save must keep.
    folders.program.write("Norvat.ini", "[Norvat]\r\nGoldWeight=85\r\n[Other]\r\nx=1\r\n");
    folders.work.write("a.nvt", "[Notes]\r\nmine=1\r\n");
}

// Starts the helper, waits until its window is up, and returns its process id.
pid_t startSaving(const Folders& folders, const std::string& saves, const std::string& snapshots) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ready[1], STDOUT_FILENO);
        close(ready[0]);
        close(ready[1]);
        const std::string program = folders.program.path("");
        const std::string work = folders.work.path("");
        if (snapshots.empty())
            execl(helper.c_str(), helper.c_str(), program.c_str(), work.c_str(), saves.c_str(),
                  static_cast<char*>(nullptr));
        else
            execl(helper.c_str(), helper.c_str(), program.c_str(), work.c_str(), saves.c_str(),
                  snapshots.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char line[16] = {};
    [[maybe_unused]] const ssize_t got = read(ready[0], line, sizeof line - 1);
    close(ready[0]);
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// The recent-files list names the work folder, which differs from run to run.
std::string withoutFolder(std::string bytes, const std::string& folder) {
    for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
        bytes.replace(at, folder.size(), "<work>");
    return bytes;
}

std::map<std::string, std::string> filesIn(const TempFolder& folder, const std::string& work) {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.names())
        files[name] = withoutFolder(TempFolder::read(folder.path(name)), work);
    return files;
}

bool isTemporary(const std::string& name) {
    return name.find(".norvat-") != std::string::npos;
}

class KillDuringSave : public ::testing::Test {
protected:
    // Every state each file goes through in an uninterrupted run, the first one included.
    std::map<std::string, Contents> allowed;

    void SetUp() override {
        Folders reference;
        prepare(reference);
        for (const TempFolder* folder : {&reference.program, &reference.work})
            for (const auto& [name, bytes] : filesIn(*folder, reference.work.path("")))
                allowed[name].insert(bytes);
        TempFolder snapshots;
        constexpr int saves = 8;
        const pid_t child = startSaving(reference, std::to_string(saves), snapshots.path(""));
        ASSERT_GT(child, 0);
        ASSERT_EQ(waitFor(child), 0);
        for (int i = 0; i < saves; ++i) {
            const std::string folder = snapshots.path(std::to_string(i));
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                allowed[entry.path().filename().string()].insert(withoutFolder(
                    TempFolder::read(entry.path().string()), reference.work.path("")));
        }
        ASSERT_EQ(allowed.size(), 3u); // Norvat.ini, a.nvt, b.nvt
    }

    void expectOldOrNew(const TempFolder& folder, const std::string& work, int round) {
        for (const auto& [name, bytes] : filesIn(folder, work)) {
            if (isTemporary(name))
                continue; // a killed save's leftover, for the next save to remove
            const auto known = allowed.find(name);
            ASSERT_NE(known, allowed.end()) << "round " << round << ": unexpected file " << name;
            EXPECT_TRUE(known->second.count(bytes))
                << "round " << round << ": " << name << " holds neither old nor new bytes:\n"
                << bytes;
        }
    }
};

TEST_F(KillDuringSave, EveryFileIsOldOrNewAndNoTemporaryFileIsLeft) {
    Folders folders;
    prepare(folders);
    // A failing run is repeated with NORVAT_KILL_SEED set to the seed it printed.
    const unsigned seed = killSeed();
    std::printf("kill moments from seed %u (NORVAT_KILL_SEED)\n", seed);
    SCOPED_TRACE("NORVAT_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 40000);
    constexpr int rounds = 60;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = startSaving(folders, "0", "");
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        waitFor(child);
        expectOldOrNew(folders.program, folders.work.path(""), round);
        expectOldOrNew(folders.work, folders.work.path(""), round);
    }

    // One save that completes removes what the killed ones left.
    const pid_t child = startSaving(folders, "2", "");
    ASSERT_EQ(waitFor(child), 0);
    expectOldOrNew(folders.program, folders.work.path(""), rounds);
    expectOldOrNew(folders.work, folders.work.path(""), rounds);
    for (const TempFolder* folder : {&folders.program, &folders.work})
        for (const std::string& name : folder->names())
            EXPECT_FALSE(isTemporary(name)) << name << " was left behind";
}

// A save killed exactly between naming its copy and the rename, as strace can make it,
// leaves a full hidden copy of the new bytes. Opening the file removes it, and so does
// saving it; the file itself keeps its old bytes.
TEST(KilledBetweenLinkAndRename, OpeningOrSavingTheFileRemovesTheCopyItLeft) {
    const char* strace = "/usr/bin/strace";
    if (access(strace, X_OK) != 0)
        GTEST_SKIP() << "strace is needed to kill the save at its rename";
    using Cleanup = std::function<void(const std::string&)>;
    const std::pair<const char*, Cleanup> cleanups[] = {
        {"open",
         [](const std::string& path) {
             norvat::removeDeadTemporaries(path);
         }},
        {"save",
         [](const std::string& path) {
             norvat::writeFileAtomically(path, "new");
         }},
    };
    for (const auto& [what, cleanup] : cleanups) {
        SCOPED_TRACE(what);
        Folders folders;
        prepare(folders);
        const std::string before = TempFolder::read(folders.work.path("a.nvt"));
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execl(strace, strace, "-f", "-qq", "-o", "/dev/null", "-e",
                  "trace=rename,renameat,renameat2", "-e",
                  "inject=rename,renameat,renameat2:signal=SIGKILL", helper.c_str(),
                  folders.program.path("").c_str(), folders.work.path("").c_str(), "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(child, 0);
        waitFor(child);
        const std::vector<std::string> left = folders.work.names();
        ASSERT_EQ(std::count_if(left.begin(), left.end(), isTemporary), 1)
            << "the killed save left no copy";
        EXPECT_EQ(TempFolder::read(folders.work.path("a.nvt")), before);

        cleanup(folders.work.path("a.nvt"));
        for (const std::string& name : folders.work.names())
            EXPECT_FALSE(isTemporary(name)) << name << " was left behind";
    }
}

} // namespace
