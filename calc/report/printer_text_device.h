#pragma once

#include <string_view>

namespace norvat {

// What the printer text device needs of a printer: the printable area, text measuring in
// the job's font, drawing, and page breaks. Sizes are device pixels; text is UTF-8.
class PrinterCanvas {
public:
    virtual ~PrinterCanvas() = default;

    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int textWidth(std::string_view text) const = 0;
    virtual int textHeight(std::string_view text) const = 0;
    // Ascent plus descent of the font: the advance of a line without text.
    virtual int cellHeight() const = 0;
    virtual int averageCharWidth() const = 0;
    // Draws text with its top-left corner at x, y of the printable area.
    virtual void drawText(int x, int y, std::string_view text) = 0;
    // Ends the current page and begins the next one.
    virtual void newPage() = 0;
};

// Prints text line by line from the top-left corner of the printable area: a run that
// does not fit is cut at the character that no longer fits and continues on the next
// line, and a new page begins when the next line would not fit. A carriage return is
// ignored, a line feed ends the line, a form feed ends the page and a tab moves to the
// next multiple of eight average character widths.
//
// A page break is only taken when something is drawn after it, so a job never ends with
// an empty page.
class PrinterTextDevice {
public:
    explicit PrinterTextDevice(PrinterCanvas& canvas);

    void write(std::string_view text);
    void writeLine(std::string_view text);
    void newLine();
    void newPage();

    int x() const { return x_; }
    int y() const { return y_; }
    int lineHeight() const { return lineHeight_; }

private:
    void writeRun(std::string_view text);
    void tab();
    void takePendingPages();

    PrinterCanvas& canvas_;
    int pageWidth_;
    int pageHeight_;
    int x_ = 0;
    int y_ = 0;
    int lineHeight_ = 0;
    int pendingPages_ = 0;
};

} // namespace norvat
