#include "forms/print_text_lines.h"

#include "calc/files/file_access.h"
#include "calc/platform/pipe_end.h"
#include "calc/report/printer_text_device.h"
#include "calc/text/app_error.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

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

// The printer text device's view of a painter on a printer or a PDF.
class PainterCanvas : public PrinterCanvas {
public:
    PainterCanvas(QPainter& painter, QPagedPaintDevice& printer)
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
    QPagedPaintDevice& printer_;
    QFontMetrics metrics_;
};

// A PDF file that is (or will be) a regular file is made in memory and written all at
// once, so a full disk leaves an earlier file of that name as it was. A pipe or a device is
// written into as the printer goes.
bool isPdfToRegularFile(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return false;
    // QFileInfo follows a link to its target; a pipe or a device is neither missing nor a file.
    const QFileInfo target(printer.outputFileName());
    return !target.exists() || target.isFile();
}

// A named pipe that nobody reads would hold the PDF writer, and with it the window, at its
// open for ever: our own end tells whether a reader is there.
class PipeReader {
public:
    explicit PipeReader(const QString& path) : end_(QFileInfo(path).filesystemFilePath()) {
        if (end_.failed())
            throw unableToWrite(path.toStdString());
    }

private:
    HeldPipeEnd end_;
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

void writeLines(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines,
                const PagePainter& picture) {
    painter.setFont(reportFont(device));
    PainterCanvas canvas(painter, device);
    PrinterTextDevice textDevice(canvas);
    for (const std::string& line : lines)
        textDevice.writeLine(line);
    if (picture) {
        device.newPage();
        picture(painter, QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    }
}

// The printer's page, resolution and title, onto a PDF in memory, then into the file.
void printPdfWhole(const QPrinter& printer, const std::vector<std::string>& lines,
                   const PagePainter& picture) {
    const QString path = printer.outputFileName();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw unableToWrite(path.toStdString());
        writeLines(painter, writer, lines, picture);
        if (!painter.end())
            throw unableToWrite(path.toStdString());
    }
    const QByteArray& bytes = pdf.data();
    writeFileAtomically(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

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

void printLines(QPrinter& printer, const QString& jobTitle, const std::vector<std::string>& lines,
                const PagePainter& picture) {
    printer.setDocName(jobTitle);
    if (isPdfToRegularFile(printer)) {
        printPdfWhole(printer, lines, picture);
        return;
    }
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
    writeLines(painter, printer, lines, picture);
    if (!painter.end() && printer.outputFormat() == QPrinter::PdfFormat)
        throw unableToWrite(printer.outputFileName().toStdString());
}

bool printTextLines(QWidget* parent, const QString& jobTitle, const std::vector<std::string>& lines,
                    const PagePainter& picture) {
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
    printLines(printer, jobTitle, lines, picture);
    return true;
}

} // namespace norvat
