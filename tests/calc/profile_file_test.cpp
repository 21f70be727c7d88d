/*
 * Checks how ProfileFile reads and edits INI-style text, comparing saved files byte by byte so
 * that an edit which disturbs a neighbouring line shows up. Most tests take the same path: write a
 * file into a TempFolder, construct a ProfileFile on its path, look up or edit, call save() and
 * read the bytes back. An edit counts as pending, as modified() tells, until save() succeeds.
 * Tests that edit in a loop build a new folder and file for each case where the case starts from
 * its own text. The last tests look at save() itself: where it writes, which permissions result
 * and what a failure leaves behind.
 */
#include "calc/files/profile_file.h"

#include "calc/text/app_error.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using norvat::AppError;
using norvat::ProfileFile;

namespace {

// Mixed line endings, odd spacing, comments, a duplicate section and a last line without
// a line break: everything a hand-edited file may hold.
const std::string untidyFile = "; settings\r\n"
                               "orphan=0\r\n"
                               "[Other]\n"
                               "Key=other\n"
                               "\r\n"
                               "  [ Norvat ]  \r\n"
                               "  GoldPrice  =  150000,25  \r\n"
                               ";GoldWeight=1\r\n"
                               "Empty=\r\n"
                               "Label Bg=clRed\r\n"
                               "GOLDPRICE=second\r\n"
                               "\r\n"
                               "; the next one is a copy\r\n"
                               "[norvat]\r\n"
                               "Late=hidden";

// The mask 07777 drops the file type and keeps the permission bits, so a regular file of mode
// 0100640 gives 0640. The structure starts zeroed, so a path that stat() cannot reach gives 0 and
// not leftover bytes.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The mask can only be read through umask() by setting it, so it is 0 for a moment and then put
// back. It belongs to the whole process: a file created by another thread between the two calls
// would get wider permissions.
mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// An expected nullopt means that the key is not found, which differs from "", a key found with
// nothing after its "=".
struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

// A lookup settles on the first section whose name matches and does not go on to a later one,
// which is why "Late" is not found. Blanks are dropped from the arguments as well as from the
// file's text: " GoldPrice " finds the line "  GoldPrice  =  150000,25  " and gives "150000,25".
TEST(ProfileFileRead, FindsKeysByTheRulesOfAnUntidyFile) {
    TempFolder folder;
    const ProfileFile file(folder.write("a.ini", untidyFile));
    const LookupCase cases[] = {
        {"Norvat", "GoldPrice", "150000,25"}, // blanks around name and value dropped
        {"NORVAT", "goldprice", "150000,25"}, // case ignored; the first of two lines wins
        {" Norvat ", " GoldPrice ", "150000,25"},
        {"Norvat", "Label Bg", "clRed"},
        {"Norvat", "Empty", ""},
        {"Norvat", "GoldWeight", std::nullopt}, // commented out
        {"Norvat", ";GoldWeight", std::nullopt},
        {"Norvat", "Late", std::nullopt}, // in the second section of the same name
        {"Norvat", "Key", std::nullopt},
        {"other", "KEY", "other"},
        {"", "orphan", std::nullopt}, // before any section
        {"Missing", "Key", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(file.value(c.section, c.key), c.expected);
    }
    // The fallback is for an absent key only; a key that is present but empty keeps its empty
    // value.
    EXPECT_EQ(file.readString("Norvat", "Empty", "fallback"), "");
    EXPECT_EQ(file.readString("Norvat", "Nothing", "fallback"), "fallback");
}

TEST(ProfileFileRead, MissingFileReadsAsEmpty) {
    TempFolder folder;
    // Constructing on a path that does not exist is no error, and the object starts unmodified.
    const ProfileFile file(folder.path("none.ini"));
    EXPECT_EQ(file.value("Norvat", "GoldPrice"), std::nullopt);
    EXPECT_FALSE(file.modified());
}

TEST(ProfileFileRead, KeepsUtf8BytesAsTheyAre) {
    TempFolder folder;
    // The "d" is written as \x64 because a hex escape takes in every hex digit that follows:
    // "\xBCd" would be read as one escape too large for a char.
    const ProfileFile file(
        folder.write("a.ini", "[MRUList]\r\nMRU1=/home/b\xC3\xBC\x64i/z.nvt\r\n"));
    EXPECT_EQ(file.value("mrulist", "mru1"), "/home/b\xC3\xBC\x64i/z.nvt");
}

// The edit is a function so that each row of the table can carry its own call; the expected text
// is the whole file after the save.
struct EditCase {
    const char* name;
    std::function<void(ProfileFile&)> edit;
    std::string expected;
};

TEST(ProfileFileWrite, ChangesOnlyTheLinesConcerned) {
    // Writing and deleting treat a repeated key differently. A write changes the first line only,
    // the one a lookup reads, and leaves "GOLDPRICE=second" alone. A deletion takes both lines,
    // since the second would otherwise come into view as the key's value. A commented-out key does
    // not count as present: writing GoldWeight leaves ";GoldWeight=1" and adds a new line after
    // "GOLDPRICE=second". An added line ends in CR LF, even below lines that end in LF alone.
    const EditCase cases[] = {
        {"replace everything after the \"=\" in place, the key's spelling kept",
         [](ProfileFile& f) { f.writeString("NORVAT", "goldPrice", "2,5"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\n\r\n  [ Norvat ]  \r\n"
         "  GoldPrice  =2,5\r\n;GoldWeight=1\r\nEmpty=\r\nLabel Bg=clRed\r\n"
         "GOLDPRICE=second\r\n\r\n; the next one is a copy\r\n[norvat]\r\nLate=hidden"},
        {"replace the last line, which has no line break",
         [](ProfileFile& f) { f.writeString("Norvat", "Empty", "x"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\n\r\n  [ Norvat ]  \r\n"
         "  GoldPrice  =  150000,25  \r\n;GoldWeight=1\r\nEmpty=x\r\nLabel Bg=clRed\r\n"
         "GOLDPRICE=second\r\n\r\n; the next one is a copy\r\n[norvat]\r\nLate=hidden"},
        {"add after the section's last key, before blank lines and comments",
         [](ProfileFile& f) { f.writeString("Norvat", "GoldWeight", "94"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\n\r\n  [ Norvat ]  \r\n"
         "  GoldPrice  =  150000,25  \r\n;GoldWeight=1\r\nEmpty=\r\nLabel Bg=clRed\r\n"
         "GOLDPRICE=second\r\nGoldWeight=94\r\n\r\n; the next one is a copy\r\n[norvat]\r\n"
         "Late=hidden"},
        {"add to a section whose lines end in LF alone",
         [](ProfileFile& f) { f.writeString("Other", "New", "1"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\nNew=1\r\n\r\n  [ Norvat ]  \r\n"
         "  GoldPrice  =  150000,25  \r\n;GoldWeight=1\r\nEmpty=\r\nLabel Bg=clRed\r\n"
         "GOLDPRICE=second\r\n\r\n; the next one is a copy\r\n[norvat]\r\nLate=hidden"},
        {"add a missing section at the end, after completing the last line",
         [](ProfileFile& f) { f.writeString("MRUList", "MRU1", "/a.nvt"); },
         untidyFile + "\r\n[MRUList]\r\nMRU1=/a.nvt\r\n"},
        {"delete a key and nothing else", [](ProfileFile& f) { f.deleteKey("norvat", "label bg"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\n\r\n  [ Norvat ]  \r\n"
         "  GoldPrice  =  150000,25  \r\n;GoldWeight=1\r\nEmpty=\r\n"
         "GOLDPRICE=second\r\n\r\n; the next one is a copy\r\n[norvat]\r\nLate=hidden"},
        {"delete every line of a key in its section",
         [](ProfileFile& f) { f.deleteKey("Norvat", "GoldPrice"); },
         "; settings\r\norphan=0\r\n[Other]\nKey=other\n\r\n  [ Norvat ]  \r\n"
         ";GoldWeight=1\r\nEmpty=\r\nLabel Bg=clRed\r\n"
         "\r\n; the next one is a copy\r\n[norvat]\r\nLate=hidden"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and file for each case, so that every edit starts from the same untidy
        // text.
        TempFolder folder;
        const std::string path = folder.write("a.ini", untidyFile);
        ProfileFile file(path);
        c.edit(file);
        EXPECT_TRUE(file.modified());
        file.save();
        EXPECT_EQ(TempFolder::read(path), c.expected);
        // A successful save clears the flag, so another save has nothing left to write.
        EXPECT_FALSE(file.modified());
    }
}

TEST(ProfileFileWrite, AddsANewKeyAfterTheLastKeyOfASmallSection) {
    struct Case {
        std::string before;
        std::string after;
    };
    // Without any key to follow, the new line goes directly under the header and before the blank
    // line. Where the text ends without a line break, one is added first; otherwise "x=1" and
    // "k=v" would run together.
    const Case cases[] = {
        {"[A]\r\n\r\n[B]\r\nx=1\r\n", "[A]\r\nk=v\r\n\r\n[B]\r\nx=1\r\n"}, // no keys yet
        {"[A]\r\nx=1", "[A]\r\nx=1\r\nk=v\r\n"},                           // no final line break
        {"[A]", "[A]\r\nk=v\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TempFolder folder;
        const std::string path = folder.write("a.ini", c.before);
        ProfileFile file(path);
        // The section is asked for as "a" and found as [A]; a lookup that minded case would add a
        // second header at the end.
        file.writeString("a", "k", "v");
        file.save();
        EXPECT_EQ(TempFolder::read(path), c.after);
    }
}

TEST(ProfileFileRead, ListsASectionsKeyLinesInFileOrder) {
    TempFolder folder;
    const ProfileFile file(folder.write("a.ini", untidyFile));
    // Both spellings of the repeated key are listed, though value() can reach only the first.
    // Names keep the file's spelling, blanks around names and values are dropped, and the
    // commented-out line is left out.
    const std::vector<norvat::ProfileEntry> expected = {
        {"GoldPrice", "150000,25"}, {"Empty", ""}, {"Label Bg", "clRed"}, {"GOLDPRICE", "second"}};
    EXPECT_EQ(file.entries("norvat"), expected); // the first section of the name only
    EXPECT_TRUE(file.entries("Missing").empty());
}

TEST(ProfileFileWrite, ReplacesASectionsKeyLinesAsAWhole) {
    using Entries = std::vector<norvat::ProfileEntry>;
    struct Case {
        const char* name;
        std::string before;
        Entries entries;
        std::string after;
    };
    // New lines take the place of the first old key line: "; mine" stays above them, and "old=1"
    // and "  Old = 2 " both go. The entries may repeat a key, so two "1.k" lines are written in
    // the order given. With no entries the header goes too, together with its blank lines, unless
    // a comment is left under it.
    const Case cases[] = {
        {"key lines replaced where the first stood, comments and other sections kept",
         "[A]\r\nx=1\r\n[P]\r\n; mine\r\nold=1\r\n  Old = 2 \r\n\r\n[B]\r\ny=2\r\n",
         {{"1.k", "v"}, {"1.k", "w"}},
         "[A]\r\nx=1\r\n[P]\r\n; mine\r\n1.k=v\r\n1.k=w\r\n\r\n[B]\r\ny=2\r\n"},
        {"a missing section added at the end",
         "[A]\r\nx=1",
         {{"k", "v"}},
         "[A]\r\nx=1\r\n[P]\r\nk=v\r\n"},
        {"a section left with blank lines only goes",
         "[A]\r\nx=1\r\n[P]\r\nk=v\r\n\r\n[B]\r\ny=2\r\n",
         {},
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"a section with a comment stays", "[P]\r\n; mine\r\nk=v\r\n", {}, "[P]\r\n; mine\r\n"},
        {"lines under a header without a line break", "[P]", {{"k", "v"}}, "[P]\r\nk=v\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.write("a.ini", c.before);
        ProfileFile file(path);
        EXPECT_TRUE(file.replaceEntries("P", c.entries));
        EXPECT_TRUE(file.modified());
        file.save();
        EXPECT_EQ(TempFolder::read(path), c.after);
    }
}

TEST(ProfileFileWrite, ReplacingEntriesWithTheSameOrUnstorableOnesChangesNothing) {
    TempFolder folder;
    const std::string before = "[A]\r\nx=1\r\n[P]\r\n k = v \n";
    ProfileFile file(folder.write("a.ini", before));
    // Entries are compared by trimmed name and value, so " k = v " already equals {"k", "v"} and
    // keeps its blanks and its LF ending. Emptying a section that does not exist also succeeds,
    // with nothing to do.
    EXPECT_TRUE(file.replaceEntries("P", {{"k", "v"}}));
    EXPECT_TRUE(file.replaceEntries("Missing", {}));
    // Written out, the second value would begin a new line that reads as a section header. The
    // call returns false and "n" is not stored, not even up to its line break.
    EXPECT_FALSE(file.replaceEntries("P", {{"k", "v"}, {"n", "one\r\n[Evil]"}}));
    EXPECT_FALSE(file.modified());
    EXPECT_EQ(file.entries("P"), (std::vector<norvat::ProfileEntry>{{"k", "v"}}));
}

TEST(ProfileFileWrite, CreatesAMissingFileWithCrLfLines) {
    TempFolder folder;
    const std::string path = folder.path("new.ini");
    ProfileFile file(path);
    file.writeString("Norvat", "GoldPrice", "0");
    file.writeString("Norvat", "GoldWeight", "94");
    file.writeString("MRUList", "MRU1", "/x.nvt");
    // An edit can be read back before any save, and the lookup ignores case here too.
    EXPECT_EQ(file.value("norvat", "goldweight"), "94");
    file.save();
    EXPECT_EQ(TempFolder::read(path),
              "[Norvat]\r\nGoldPrice=0\r\nGoldWeight=94\r\n[MRUList]\r\nMRU1=/x.nvt\r\n");
    // These are the permissions an ordinary newly created file gets: with a umask of 022, 0644. A
    // file left with the 0600 that mkstemp() gives would fail here.
    EXPECT_EQ(modeOf(path), 0666 & ~currentUmask());
}

TEST(ProfileFileWrite, AValueWithALineBreakIsRefusedAndTheOldTextKept) {
    TempFolder folder;
    ProfileFile file(folder.write("a.ini", "[S]\r\nk=old\r\n"));
    // Each value is tried on an existing key, a new key and a new section, since each takes a
    // different kind of edit. Stored as it is, the first value would leave a real section [Evil]
    // holding "x=1", which the lookup below looks for.
    for (const char* value : {"one\r\n[Evil]\r\nx=1", "one\rtwo", "one\ntwo", "\r"}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(file.writeString("S", "k", value));
        EXPECT_FALSE(file.writeString("S", "new", value));
        EXPECT_FALSE(file.writeString("New", "k", value));
    }
    EXPECT_EQ(file.value("S", "k"), "old");
    EXPECT_EQ(file.value("S", "new"), std::nullopt);
    EXPECT_EQ(file.value("Evil", "x"), std::nullopt);
    EXPECT_FALSE(file.modified());
}

// Reader and writer agree on what ends a line: a CR alone ends one too, so whatever a key
// reads is what a save writes back and reads again.
TEST(ProfileFileRead, ACrAloneEndsALine) {
    TempFolder folder;
    // This splits into the lines "[Norvat]", "Month=", "=", "Year=2004" and "MRU1=/a". Month is
    // therefore empty, although another "=" comes before the next CR LF.
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=\r=\r\nYear=2004\rMRU1=/a\r");
    ProfileFile file(path);
    EXPECT_EQ(file.value("Norvat", "Month"), "");
    EXPECT_EQ(file.value("Norvat", "Year"), "2004");
    EXPECT_EQ(file.value("Norvat", "MRU1"), "/a");
    // The value just read must be accepted again. Had the CR been taken as part of it,
    // writeString() would refuse it as a line break.
    EXPECT_TRUE(file.writeString("Norvat", "Month", *file.value("Norvat", "Month")));
    EXPECT_TRUE(file.writeString("Norvat", "MRU1", "/b"));
    file.save();
    // A replaced value leaves its line's own ending alone: the lone CR after "/b" is the one that
    // stood after "/a".
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nMonth=\r=\r\nYear=2004\rMRU1=/b\r");
    EXPECT_EQ(ProfileFile(path).value("Norvat", "Month"), "");
}

// A value written over and over, as every save of an unchanged field does, keeps its line
// as long as it was.
TEST(ProfileFileWrite, RewritingAValueKeepsItsLineLength) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=  Maret\r\n");
    // Each pass reads the file that the pass before wrote, so even one blank added per write would
    // show up as twenty.
    for (int save = 0; save < 20; ++save) {
        ProfileFile file(path);
        // The leading blank is part of the text written and goes directly after the "=", in place
        // of the two blanks that stood there.
        file.writeString("Norvat", "Month", " Maret");
        // Alternating the year makes each pass a real change, so each save writes. The last pass
        // has save == 19, which is odd, so the file ends with 2004.
        file.writeString("Norvat", "Year", save % 2 ? "2004" : "2005");
        file.save();
    }
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nMonth= Maret\r\nYear=2004\r\n");
}

TEST(ProfileFileRead, ALeadingByteOrderMarkIsSkippedAndKept) {
    TempFolder folder;
    const std::string path =
        folder.write("Norvat.ini", "\xEF\xBB\xBF[Norvat]\r\nGoldWeight=85\r\n[Other]\r\nx=1\r\n");
    ProfileFile file(path);
    // If the mark were taken as text, the first line would not begin with "[" and the section
    // would not be found.
    EXPECT_EQ(file.value("Norvat", "GoldWeight"), "85");
    file.writeString("Norvat", "GoldWeight", "90");
    file.writeString("MRUList", "MRU1", "/a.nvt");
    file.save();
    // The mark is still the first thing in the file and appears once, also after a section was
    // added at the end.
    EXPECT_EQ(TempFolder::read(path), "\xEF\xBB\xBF[Norvat]\r\nGoldWeight=90\r\n[Other]\r\nx=1\r\n"
                                      "[MRUList]\r\nMRU1=/a.nvt\r\n");
}

TEST(ProfileFileRead, BytesThatAreNotUtf8StayAsTheyAre) {
    TempFolder folder;
    const std::string path = folder.write("a.nvt", "[Norvat]\r\nMonth=P\xE9riode\r\nYear=1\r\n");
    ProfileFile file(path);
    EXPECT_EQ(file.value("Norvat", "Month"), "P\xE9riode");
    // Another key is changed so that the file really is written and the line with the odd byte
    // passes through a save.
    file.writeString("Norvat", "Year", "2");
    file.save();
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nMonth=P\xE9riode\r\nYear=2\r\n");
}

TEST(ProfileFileWrite, NothingChangedMeansNothingWritten) {
    TempFolder folder;
    const std::string path = folder.write("a.ini", "[S]\r\nk = v\r\n");
    ProfileFile existing(path);
    // The values are compared, not the lines: "k = v" already gives "v", so it is not rewritten as
    // "k=v" and its blanks stay.
    existing.writeString("s", "K", "v"); // the same value
    existing.deleteKey("S", "missing");
    existing.deleteKey("Missing", "k");
    EXPECT_FALSE(existing.modified());

    ProfileFile missing(folder.path("none.ini"));
    missing.deleteKey("S", "k");
    // With no change pending, save() does not create an empty file.
    missing.save();
    EXPECT_FALSE(std::filesystem::exists(folder.path("none.ini")));
}

TEST(ProfileFileSave, ARedirectedSaveWritesEverythingReadToTheNewFileOnly) {
    TempFolder folder;
    const std::string original = "; shipped\r\n[Norvat]\r\nGoldPrice=1000\r\nGoldWeight=85\r\n";
    const std::string path = folder.write("Norvat.ini", original);
    ProfileFile file(path);
    // Only the target of save() changes; the text already read stays. The new file therefore also
    // receives the comment and the untouched GoldWeight, not just the edited key.
    file.redirectSaves(folder.path("user.ini"));
    file.writeString("Norvat", "GoldPrice", "2000");
    file.save();
    EXPECT_EQ(TempFolder::read(path), original);
    EXPECT_EQ(TempFolder::read(folder.path("user.ini")),
              "; shipped\r\n[Norvat]\r\nGoldPrice=2000\r\nGoldWeight=85\r\n");
}

TEST(ProfileFileSave, KeepsThePermissionsOfTheOldFile) {
    TempFolder folder;
    const std::string path = folder.write("a.ini", "[S]\r\nk=1\r\n");
    // This mode differs from the 0644 that a new file gets under the common umask of 022, so a
    // save that lost the old permissions would be noticed.
    chmod(path.c_str(), 0640);
    ProfileFile file(path);
    file.writeString("S", "k", "2");
    file.save();
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(TempFolder::read(path), "[S]\r\nk=2\r\n");
}

TEST(ProfileFileSave, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string target = folder.write("real.ini", "[S]\r\nk=1\r\n");
    const std::string link = folder.path("link.ini");
    // The link's text is relative and counts from the link's own folder, not from the current
    // folder of the process.
    std::filesystem::create_symlink("real.ini", link);
    ProfileFile file(link);
    file.writeString("S", "k", "2");
    file.save();
    // Renaming a new file over the link would turn it into a regular file and leave the target
    // with its old bytes; both are checked.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempFolder::read(target), "[S]\r\nk=2\r\n");
}

TEST(ProfileFileSave, FailureLeavesTheOldBytesAndNoTemporaryFile) {
    TempFolder folder;
    const std::string old = "[S]\r\nk=1\r\n";

    // Read-only even for root, who passes every access() check.
    const std::string readOnly = folder.write("read-only.ini", old);
    chmod(readOnly.c_str(), 0444);
    const std::string inMissingFolder = folder.path("missing/a.ini");

    for (const std::string& path : {readOnly, inMissingFolder}) {
        SCOPED_TRACE(path);
        ProfileFile file(path);
        // A change has to be pending, because a save without one writes nothing and could not
        // fail.
        file.writeString("S", "k", "2");
        try {
            file.save();
            // Unlike FAIL(), this does not leave the test, so the second path is still tried.
            ADD_FAILURE() << "save() did not fail";
        } catch (const AppError& error) {
            EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
        }
        // The edit stays pending after a failed save and is not lost to a later attempt.
        EXPECT_TRUE(file.modified());
    }
    EXPECT_EQ(TempFolder::read(readOnly), old);
    EXPECT_EQ(modeOf(readOnly), 0444u);
    // A temporary file left beside the old one would appear in this list.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"read-only.ini"});
}

} // namespace
