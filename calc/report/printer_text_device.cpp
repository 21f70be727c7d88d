#include "calc/report/printer_text_device.h"

namespace norvat {

namespace {

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The start of the last UTF-8 character of text[0, end).
std::size_t previousCharacter(std::string_view text, std::size_t end) {
    std::size_t at = end - 1;
    while (at > 0 && isContinuationByte(text[at]))
        --at;
    return at;
}

// The end of the first UTF-8 character of text.
std::size_t firstCharacterEnd(std::string_view text) {
    std::size_t end = 1;
    while (end < text.size() && isContinuationByte(text[end]))
        ++end;
    return end;
}

constexpr int tabColumns = 8;
// Room kept below the text of a line.
constexpr int lineGap = 2;

} // namespace

PrinterTextDevice::PrinterTextDevice(PrinterCanvas& canvas)
    : canvas_(canvas), pageWidth_(canvas.pageWidth()), pageHeight_(canvas.pageHeight()) {}

void PrinterTextDevice::write(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n' && c != '\f' && c != '\t')
            continue;
        writeRun(text.substr(start, i - start));
        start = i + 1;
        if (c == '\n')
            newLine();
        else if (c == '\f')
            newPage();
        else if (c == '\t')
            tab();
    }
    writeRun(text.substr(start));
}

void PrinterTextDevice::writeLine(std::string_view text) {
    write(text);
    newLine();
}

void PrinterTextDevice::writeRun(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = text.size();
        int width = canvas_.textWidth(text);
        while (length > 0 && x_ + width > pageWidth_) {
            length = previousCharacter(text, length);
            width = canvas_.textWidth(text.substr(0, length));
        }
        if (length == 0) {
            if (x_ > 0) {
                newLine();
                continue;
            }
            // Not even one character fits a whole line: print it anyway rather than
            // take new lines for ever.
            length = firstCharacterEnd(text);
            width = canvas_.textWidth(text.substr(0, length));
        }
        const std::string_view run = text.substr(0, length);
        const int height = canvas_.textHeight(run);
        if (height > lineHeight_)
            lineHeight_ = height + lineGap;
        takePendingPages();
        canvas_.drawText(x_, y_, run);
        text.remove_prefix(length);
        if (text.empty())
            x_ += width;
        else
            newLine();
    }
}

void PrinterTextDevice::newLine() {
    x_ = 0;
    const bool drewText = lineHeight_ > 0;
    y_ += drewText ? lineHeight_ : canvas_.cellHeight();
    // After text, a new page when less than two such lines remain; after a blank line,
    // when a line of text would no longer fit.
    const bool pageFull =
        drewText ? y_ > pageHeight_ - 2 * lineHeight_ : y_ > pageHeight_ - canvas_.cellHeight();
    if (pageFull) {
        ++pendingPages_;
        y_ = 0;
    }
    lineHeight_ = 0;
}

void PrinterTextDevice::newPage() {
    ++pendingPages_;
    x_ = 0;
    y_ = 0;
    lineHeight_ = 0;
}

void PrinterTextDevice::tab() {
    const int stop = tabColumns * canvas_.averageCharWidth();
    if (stop > 0)
        x_ = (x_ / stop + 1) * stop;
}

void PrinterTextDevice::takePendingPages() {
    for (; pendingPages_ > 0; --pendingPages_)
        canvas_.newPage();
}

} // namespace norvat
