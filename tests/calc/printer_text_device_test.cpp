/*
 * Checks how PrinterTextDevice places text on pages: how far lines advance, where wide ones are
 * cut, where tabs lead and when a page begins. The device measures and draws through the
 * PrinterCanvas it is given; FakeCanvas answers with fixed sizes and records each drawn piece with
 * its page, so positions can be compared exactly. With these sizes a text line advances by 20 + 2
 * and a blank one by the cell of 22, so both move down by 22.
 */
#include "calc/report/printer_text_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using norvat::PrinterTextDevice;

struct Drawn {
    int page;
    int x;
    int y;
    std::string text;

    bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// Drawn.
void PrintTo(const Drawn& d, std::ostream* out) {
    *out << "{page " << d.page << ", " << d.x << "," << d.y << " \"" << d.text << "\"}";
}

// A monospaced printer: every character `charWidth` wide, text `textHeight` high and a
// cell of `cellHeight`. Records what is drawn on which page.
class FakeCanvas : public norvat::PrinterCanvas {
public:
    FakeCanvas(int width, int height) : width_(width), height_(height) {}

    int charWidth = 10;
    int textHeightPx = 20;
    int cellHeightPx = 22;
    // The first page is there from the start; newPage() is only called for those after it.
    int pages = 1;
    std::vector<Drawn> drawn;

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int textWidth(std::string_view text) const override {
        int characters = 0;
        // Counts the bytes that do not continue a UTF-8 character: of C3 A9 only C3 counts, so the
        // two bytes measure 10 and not 20.
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return characters * charWidth;
    }
    int textHeight(std::string_view) const override { return textHeightPx; }
    int cellHeight() const override { return cellHeightPx; }
    int averageCharWidth() const override { return charWidth; }
    void drawText(int x, int y, std::string_view text) override {
        // Stores the page current at the time of drawing, and a copy of the text, since a view may
        // not outlive the call.
        drawn.push_back({pages, x, y, std::string(text)});
    }
    void newPage() override { ++pages; }

private:
    int width_;
    int height_;
};

TEST(PrinterTextDevice, BlankLinesAdvanceByTheCellTextLinesByTextHeightPlusTwo) {
    FakeCanvas canvas(1000, 1000);
    PrinterTextDevice device(canvas);
    device.writeLine("");
    device.writeLine("");
    device.writeLine("first");
    device.writeLine("second");
    device.write("a");
    device.write("b");
    // The two blank lines give 44, and each text line adds 22. write() does not end the line, so b
    // follows a at the same height, one character to the right.
    const std::vector<Drawn> expected = {
        {1, 0, 44, "first"}, // two cell heights down
        {1, 0, 66, "second"},
        {1, 0, 88, "a"},
        {1, 10, 88, "b"},
    };
    EXPECT_EQ(canvas.drawn, expected);
    EXPECT_EQ(canvas.pages, 1);
}

TEST(PrinterTextDevice, ALineTooWideIsCutAtTheCharacterThatNoLongerFits) {
    FakeCanvas canvas(45, 1000); // four characters and a half
    PrinterTextDevice device(canvas);
    device.writeLine("abcd efghij");
    device.writeLine("xy");
    // Four characters of 10 fit into 45. The cut ignores words, so the space begins the second
    // piece, and the next line starts below the last piece.
    const std::vector<Drawn> expected = {
        {1, 0, 0, "abcd"},
        {1, 0, 22, " efg"},
        {1, 0, 44, "hij"},
        {1, 0, 66, "xy"},
    };
    EXPECT_EQ(canvas.drawn, expected);
}

TEST(PrinterTextDevice, CutsBetweenCharactersNotInsideOne) {
    FakeCanvas canvas(25, 1000);
    PrinterTextDevice device(canvas);
    device.writeLine("\xC3\xA9\xC3\xA9\xC3\xA9"); // three two-byte characters
    // Two characters take 20 of the 25. A cut that counted bytes could split the second one and
    // leave invalid UTF-8 on both lines.
    ASSERT_EQ(canvas.drawn.size(), 2u);
    EXPECT_EQ(canvas.drawn[0].text, "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(canvas.drawn[1].text, "\xC3\xA9");
}

TEST(PrinterTextDevice, APageTooNarrowForOneCharacterStillMakesProgress) {
    FakeCanvas canvas(5, 1000);
    PrinterTextDevice device(canvas);
    // Not even one character of 10 fits into 5. One is drawn on each line all the same, or the
    // text would never be used up.
    device.writeLine("ab");
    ASSERT_EQ(canvas.drawn.size(), 2u);
    EXPECT_EQ(canvas.drawn[1], (Drawn{1, 0, 22, "b"}));
}

TEST(PrinterTextDevice, ANewPageBeginsWhenLessThanTwoTextLinesRemain) {
    // Lines of 22: after the second text line Y is 44, not past 100 - 44; after the
    // third it is 66, which is.
    FakeCanvas canvas(1000, 100);
    PrinterTextDevice device(canvas);
    for (const char* text : {"1", "2", "3", "4"})
        device.writeLine(text);
    const std::vector<Drawn> expected = {
        {1, 0, 0, "1"},
        {1, 0, 22, "2"},
        {1, 0, 44, "3"},
        {2, 0, 0, "4"},
    };
    EXPECT_EQ(canvas.drawn, expected);
}

TEST(PrinterTextDevice, BlankLinesKeepRoomForTheNextTextLine) {
    // Blank lines advance by 22; at 88 a text line of 20 would pass the bottom at 100.
    FakeCanvas canvas(1000, 100);
    PrinterTextDevice device(canvas);
    for (int i = 0; i < 4; ++i)
        device.writeLine("");
    device.writeLine("text");
    ASSERT_EQ(canvas.drawn.size(), 1u);
    // 88 + 20 = 108 is past the bottom at 100, so the text moves to the top of page 2.
    EXPECT_EQ(canvas.drawn[0], (Drawn{2, 0, 0, "text"}));
    for (const Drawn& d : canvas.drawn)
        EXPECT_LE(d.y + canvas.textHeightPx, canvas.pageHeight());
}

TEST(PrinterTextDevice, NoEmptyPageIsStartedAfterTheLastText) {
    FakeCanvas canvas(1000, 100);
    PrinterTextDevice device(canvas);
    // After the third text Y is 66, so further text would go to a new page. Blank lines and the
    // form feed below leave the count at 1: a page is only begun once there is text to put on it.
    for (const char* text : {"1", "2", "3", "", "", ""})
        device.writeLine(text);
    EXPECT_EQ(canvas.pages, 1);
    device.write("\f");
    EXPECT_EQ(canvas.pages, 1);
}

TEST(PrinterTextDevice, ControlCharacters) {
    FakeCanvas canvas(1000, 1000);
    PrinterTextDevice device(canvas);
    // CR is ignored, LF ends the line, TAB goes to the next stop of eight characters.
    device.write("ab\r\ncd\tef\tg");
    device.write("\fh");
    // Tab stops lie 80 apart: cd ends at 20 and the tab leads to 80, ef ends at 100 and the next
    // leads to 160. The form feed puts h at the top left of page 2, though the line with g was
    // never ended.
    const std::vector<Drawn> expected = {
        {1, 0, 0, "ab"}, {1, 0, 22, "cd"}, {1, 80, 22, "ef"}, {1, 160, 22, "g"}, {2, 0, 0, "h"},
    };
    EXPECT_EQ(canvas.drawn, expected);
    EXPECT_EQ(canvas.pages, 2);
}

TEST(PrinterTextDevice, TextAfterATabThatDoesNotFitGoesToTheNextLine) {
    FakeCanvas canvas(100, 1000);
    PrinterTextDevice device(canvas);
    device.write("a\tbcd");
    // The tab leads to 80, which leaves 20 for two characters; d goes to the left edge of the next
    // line, not below the tab stop.
    const std::vector<Drawn> expected = {{1, 0, 0, "a"}, {1, 80, 0, "bc"}, {1, 0, 22, "d"}};
    EXPECT_EQ(canvas.drawn, expected);
}

} // namespace
