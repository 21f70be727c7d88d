#include "forms/print_text_lines.h"

#include "calc/report/printer_text_device.h"
#include "calc/text/app_error.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace norvat {

namespace {

constexpr int reportPointSize = 10;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The report's face at 10 points of the device's own vertical resolution, so the
// characters are 10 points high on paper whatever the printer's resolution. Liberation
// Mono has the metrics of Courier New, so the columns come out the same.
QFont reportFont(const QPaintDevice& device) {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPixelSize(qRound(reportPointSize * device.logicalDpiY() / 72.0));
    return font;
}

// The printer text device's view of a painter on a printer.
class PainterCanvas : public PrinterCanvas {
public:
    PainterCanvas(QPainter& painter, QPrinter& printer)
        : painter_(painter), printer_(printer), metrics_(painter.fontMetrics()) {}

    int pageWidth() const override { return painter_.device()->width(); }
    int pageHeight() const override { return painter_.device()->height(); }
    int textWidth(std::string_view text) const override {
        return metrics_.horizontalAdvance(fromUtf8(text));
    }
    int textHeight(std::string_view) const override { return metrics_.height(); }
    int cellHeight() const override { return metrics_.ascent() + metrics_.descent(); }
    int averageCharWidth() const override { return metrics_.averageCharWidth(); }
    void drawText(int x, int y, std::string_view text) override {
        painter_.drawText(x, y + metrics_.ascent(), fromUtf8(text));
    }
    void newPage() override { printer_.newPage(); }

private:
    QPainter& painter_;
    QPrinter& printer_;
    QFontMetrics metrics_;
};

// The PDF engine does not report a failed write: a file without its closing trailer was
// cut short, as when the disk filled up. Only a regular file can be read back; a pipe
// or a device is taken as it is.
bool pdfIsComplete(const QString& path) {
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    constexpr qint64 tailSize = 16;
    if (!file.open(QIODevice::ReadOnly) || file.size() < tailSize ||
        !file.seek(file.size() - tailSize))
        return false;
    return file.read(tailSize).trimmed().endsWith("%%EOF");
}

// A named pipe that nobody reads would hold the PDF writer, and with it the window, at its
// open for ever. Our own end, opened without waiting, tells whether a reader is there; it
// stays open until the report is written, so the reader does not meet the end too early.
class PipeReader {
public:
    explicit PipeReader(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (path.isEmpty() || stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
            return;
        end_ = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (end_ < 0)
            throw unableToWrite(path.toStdString());
    }
    ~PipeReader() {
        if (end_ >= 0)
            close(end_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

private:
    int end_ = -1;
};

// Qt's print dialog offers a page range and a page set wherever CUPS is installed, whatever
// its options say, and printing to a file ignores both: the report always prints whole, so
// those choices stay disabled however the dialog changes them.
class WholeReportPrintDialog : public QPrintDialog {
public:
    WholeReportPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "printSelection", "pageSetCombo"})
            if (auto* choice = findChild<QWidget*>(QLatin1String(name))) {
                rangeChoices_.push_back(choice);
                choice->installEventFilter(this);
            }
        // Its printer list is labelled "Name:" only; a reader should hear what it names.
        if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setAccessibleName(QCoreApplication::translate("PrintTextLines", "Pencetak"));
    }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible)
            keepAllPages();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled())
            QMetaObject::invokeMethod(
                this, [this] { keepAllPages(); }, Qt::QueuedConnection);
        return QPrintDialog::eventFilter(watched, event);
    }

private:
    void keepAllPages() {
        if (auto* all = findChild<QRadioButton*>(QStringLiteral("printAll")))
            all->setChecked(true);
        if (auto* pageSet = findChild<QComboBox*>(QStringLiteral("pageSetCombo")))
            pageSet->setCurrentIndex(0);
        for (QWidget* choice : rangeChoices_)
            choice->setEnabled(false);
    }

    std::vector<QWidget*> rangeChoices_;
};

} // namespace

QPrinter& keptPrinter() {
    static QPrinter* printer = [] {
        auto* kept = new QPrinter(QPrinter::HighResolution);
        // Gone with the application, before the print system it belongs to.
        qAddPostRoutine([] { delete &keptPrinter(); });
        return kept;
    }();
    return *printer;
}

void printLines(QPrinter& printer, const QString& jobTitle, const std::vector<std::string>& lines) {
    printer.setDocName(jobTitle);
    const PipeReader reader(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                          : QString());
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            throw unableToWrite(printer.outputFileName().toStdString());
        throw AppError(
            QCoreApplication::translate("PrintTextLines", "Printer selected is not valid")
                .toStdString());
    }
    painter.setFont(reportFont(printer));
    PainterCanvas canvas(painter, printer);
    PrinterTextDevice device(canvas);
    for (const std::string& line : lines)
        device.writeLine(line);
    const bool ended = painter.end();
    if (printer.outputFormat() == QPrinter::PdfFormat &&
        (!ended || !pdfIsComplete(printer.outputFileName())))
        throw unableToWrite(printer.outputFileName().toStdString());
}

bool printTextLines(QWidget* parent, const QString& jobTitle,
                    const std::vector<std::string>& lines) {
    QPrinter& printer = keptPrinter();
    WholeReportPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printdlg"));
    // Always the whole report. Printing to a file stays: it is how this desktop offers
    // its PDF printer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setPrintRange(QPrinter::AllPages);
    printLines(printer, jobTitle, lines);
    return true;
}

} // namespace norvat
