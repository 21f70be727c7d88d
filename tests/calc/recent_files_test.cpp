/*
 * Checks a short list of recently used paths, newest first, and its storage in the [MRUList]
 * section of a settings file. load() fills the list from a ProfileFile, add() puts a path on top,
 * store() hands the list back to a ProfileFile, and that object's save() brings it to disk.
 * Several tests compare the settings file's exact text, because the store must leave other lines
 * alone. storeRecentFile() does the load, add and store in one step on the file as it stands. The
 * last test covers the menu-like captions, which need an index and a path but no list.
 */
#include "calc/files/recent_files.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

using Paths = std::vector<std::string>;

// What a save or load of a calculation file does with the list: add, then store.
void addAndStore(RecentFiles& recent, const std::string& settingsPath, const std::string& path) {
    // The settings are read anew for each call, so lines already in the file are kept when it is
    // saved.
    ProfileFile file(settingsPath);
    recent.add(path);
    recent.store(file);
    file.save();
}

TEST(RecentFiles, KeepsTheFiveNewestFirstAndNeverWritesASixth) {
    TempFolder folder;
    const std::string settings = folder.path("Norvat.ini");
    RecentFiles recent;
    for (const char* name :
         {"/d/1.nvt", "/d/2.nvt", "/d/3.nvt", "/d/4.nvt", "/d/5.nvt", "/d/6.nvt"})
        addAndStore(recent, settings, name);
    // The sixth path pushes out the oldest, "/d/1.nvt". The file then has five lines, each one
    // overwritten with its new path, and no MRU6.
    EXPECT_EQ(recent.entries(),
              (Paths{"/d/6.nvt", "/d/5.nvt", "/d/4.nvt", "/d/3.nvt", "/d/2.nvt"}));
    EXPECT_EQ(TempFolder::read(settings), "[MRUList]\r\n"
                                          "MRU1=/d/6.nvt\r\n"
                                          "MRU2=/d/5.nvt\r\n"
                                          "MRU3=/d/4.nvt\r\n"
                                          "MRU4=/d/3.nvt\r\n"
                                          "MRU5=/d/2.nvt\r\n");
}

TEST(RecentFiles, AKnownPathMovesUpWithoutADuplicate) {
    RecentFiles recent;
    for (const char* name : {"/d/a.nvt", "/d/Zakat.nvt", "/d/c.nvt"})
        recent.add(name);
    recent.add("/d/Zakat.nvt");
    EXPECT_EQ(recent.entries(), (Paths{"/d/Zakat.nvt", "/d/c.nvt", "/d/a.nvt"}));
    // Adding the path that is already on top changes nothing.
    recent.add("/d/Zakat.nvt");
    EXPECT_EQ(recent.entries(), (Paths{"/d/Zakat.nvt", "/d/c.nvt", "/d/a.nvt"}));
}

// Paths that differ in letter case name different files here: saving one never pushes
// the other out of the list.
TEST(RecentFiles, PathsThatDifferInCaseAreDifferentFiles) {
    RecentFiles recent;
    // The two names with escapes differ only in the case of a non-ASCII letter and of the letters
    // after it (C3 84 is Ä, C3 A4 is ä). All five fit the list's limit, so a missing one would
    // mean that two were taken for the same file.
    for (const char* name :
         {"/d/f4.nvt", "/d/\xC3\x84gypten.nvt", "/d/F4.nvt", "/d/\xC3\xA4GYPTEN.nvt", "/D/f4.nvt"})
        recent.add(name);
    EXPECT_EQ(recent.entries(), (Paths{"/D/f4.nvt", "/d/\xC3\xA4GYPTEN.nvt", "/d/F4.nvt",
                                       "/d/\xC3\x84gypten.nvt", "/d/f4.nvt"}));
}

// Stored cut at its line break, such a path would name another file.
TEST(RecentFiles, APathWithALineBreakIsNotListed) {
    TempFolder folder;
    const std::string settings = folder.path("Norvat.ini");
    RecentFiles recent;
    addAndStore(recent, settings, "/d/a.nvt");
    for (const char* path : {"/d/new\nline/b.nvt", "/d/b.nvt\n", "/d/cr\r.nvt"}) {
        SCOPED_TRACE(path);
        // A refused path leaves the list as it was. A break at the very end and a lone CR count
        // too, since either ends a line in the settings file.
        EXPECT_FALSE(recent.add(path));
        EXPECT_EQ(recent.entries(), Paths{"/d/a.nvt"});
    }
    RecentFiles reloaded;
    reloaded.load(ProfileFile(settings));
    EXPECT_EQ(reloaded.entries(), Paths{"/d/a.nvt"});
}

TEST(RecentFiles, RelativeNamesAreExpandedAgainstTheCurrentFolder) {
    RecentFiles recent;
    // The list holds full paths with "sub/.." resolved, so an entry does not depend on the folder
    // the program is started from later.
    recent.add("sub/../a.nvt");
    const std::string expected = (std::filesystem::current_path() / "a.nvt").string();
    EXPECT_EQ(recent.entries(), Paths{expected});
    // The full form of the same name is recognised as the entry already there; without the
    // expansion the file would be listed twice.
    recent.add(expected);
    EXPECT_EQ(recent.entries().size(), 1u);
}

TEST(RecentFiles, LoadClosesGapsAndTheNextStoreRenumbers) {
    TempFolder folder;
    const std::string settings = folder.write("Norvat.ini", "[Norvat]\r\n"
                                                            "GoldWeight=94\r\n"
                                                            "[mrulist]\r\n"
                                                            "mru2=/d/two.nvt\r\n"
                                                            "MRU3=\r\n"
                                                            "MRU4=/d/four.nvt\r\n"
                                                            "MRU7=/d/seven.nvt\r\n");
    RecentFiles recent;
    recent.load(ProfileFile(settings));
    // MRU1 is absent and MRU3 is empty, so both are passed over and the entries close up. MRU7
    // lies beyond the five numbers that are read.
    EXPECT_EQ(recent.entries(), (Paths{"/d/two.nvt", "/d/four.nvt"}));

    addAndStore(recent, settings, "/d/new.nvt");
    // The list is now new, two, four. "mru2" and "MRU3" are rewritten in place with their spelling
    // kept, MRU4 is deleted because only three entries remain, and MRU7 is left alone. MRU1 had no
    // line, so it is added after the last key.
    EXPECT_EQ(TempFolder::read(settings), "[Norvat]\r\n"
                                          "GoldWeight=94\r\n"
                                          "[mrulist]\r\n"
                                          "mru2=/d/two.nvt\r\n"
                                          "MRU3=/d/four.nvt\r\n"
                                          "MRU7=/d/seven.nvt\r\n"
                                          "MRU1=/d/new.nvt\r\n");
    RecentFiles reloaded;
    reloaded.load(ProfileFile(settings));
    // The number in the key decides the order, not the position of the line: MRU1 is last in the
    // file and loads first.
    EXPECT_EQ(reloaded.entries(), (Paths{"/d/new.nvt", "/d/two.nvt", "/d/four.nvt"}));
}

// Two running copies share the list: each save puts its file on top of the list as the
// other copy left it, so neither drops the other's entries.
TEST(RecentFiles, TwoCopiesKeepEachOthersEntries) {
    TempFolder folder;
    const std::string settings = folder.path("Norvat.ini");
    // No RecentFiles object outlives a call, so each save knows the earlier paths only from the
    // settings file, as a separate process would.
    const auto save = [&settings](const std::string& path) {
        ProfileFile file(settings);
        const RecentFiles stored = storeRecentFile(file, path);
        file.save();
        return stored.entries();
    };
    // One copy saves, then the other, then the first one again.
    EXPECT_EQ(save("/d/first.nvt"), Paths{"/d/first.nvt"});
    EXPECT_EQ(save("/d/second.nvt"), (Paths{"/d/second.nvt", "/d/first.nvt"}));
    EXPECT_EQ(save("/d/third.nvt"), (Paths{"/d/third.nvt", "/d/second.nvt", "/d/first.nvt"}));
    // The path moves up from third place, and the other two keep their order.
    EXPECT_EQ(save("/d/first.nvt"), (Paths{"/d/first.nvt", "/d/third.nvt", "/d/second.nvt"}));
    RecentFiles reloaded;
    reloaded.load(ProfileFile(settings));
    EXPECT_EQ(reloaded.entries(), (Paths{"/d/first.nvt", "/d/third.nvt", "/d/second.nvt"}));
}

TEST(RecentFiles, DuplicatesLoadTwiceAndOnlyTheFirstMoves) {
    TempFolder folder;
    const std::string settings = folder.write("Norvat.ini", "[MRUList]\r\n"
                                                            "MRU1=/d/a.nvt\r\n"
                                                            "MRU2=/d/dup.nvt\r\n"
                                                            "MRU3=/d/b.nvt\r\n"
                                                            "MRU4=/d/dup.nvt\r\n");
    RecentFiles recent;
    recent.load(ProfileFile(settings));
    // Loading takes the lines as they are and does not remove repeated paths.
    EXPECT_EQ(recent.entries(), (Paths{"/d/a.nvt", "/d/dup.nvt", "/d/b.nvt", "/d/dup.nvt"}));
    recent.add("/d/dup.nvt");
    // Only the first match, at index 1, is taken out before the path goes on top. The copy at
    // index 3 stays, so there are still four entries.
    EXPECT_EQ(recent.entries(), (Paths{"/d/dup.nvt", "/d/a.nvt", "/d/b.nvt", "/d/dup.nvt"}));
}

TEST(RecentFiles, MoveToTop) {
    RecentFiles recent;
    for (const char* name : {"/c.nvt", "/b.nvt", "/a.nvt"})
        recent.add(name);
    // Each add goes on top, so the list starts as a, b, c and index 2 is "/c.nvt".
    recent.moveToTop(2);
    EXPECT_EQ(recent.entries(), (Paths{"/c.nvt", "/a.nvt", "/b.nvt"}));
    recent.moveToTop(0);
    // Three entries have the indexes 0 to 2; an index past the end is ignored.
    recent.moveToTop(3); // no such entry
    EXPECT_EQ(recent.entries(), (Paths{"/c.nvt", "/a.nvt", "/b.nvt"}));
}

TEST(RecentFiles, MissingSettingsGiveAnEmptyList) {
    TempFolder folder;
    RecentFiles recent;
    recent.add("/d/a.nvt");
    // Loading replaces the list and does not merge into it: the path added before is gone,
    // although the settings file does not exist.
    recent.load(ProfileFile(folder.path("Norvat.ini")));
    EXPECT_TRUE(recent.entries().empty());
}

TEST(RecentFileCaption, KeyCharacterThenTheFileName) {
    // Indexes count from 0. 0 to 8 give the digits 1 to 9, and 9 to 34 the letters A to Z: 34 - 9
    // = 25, the last letter. From 35 on no key is left and the name stands alone. The "&" marks
    // the key character, so one within a file name is doubled to show as itself.
    const std::tuple<std::size_t, const char*, const char*> cases[] = {
        {0, "/home/u/a.nvt", "&1 a.nvt"},
        {4, "/home/u/b.nvt", "&5 b.nvt"},
        {8, "/x/i.nvt", "&9 i.nvt"},
        {9, "/x/j.nvt", "&A j.nvt"},
        {34, "/x/z.nvt", "&Z z.nvt"},
        {35, "/x/late.nvt", "late.nvt"},
        {0, "/x/Tom & Jerry.nvt", "&1 Tom && Jerry.nvt"},
        {0, "/x/", "&1 /x/"}, // no file name: the full path
    };
    for (const auto& [index, path, caption] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(recentFileCaption(index, path), caption);
    }
}

} // namespace
