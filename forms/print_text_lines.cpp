#include "forms/print_text_lines.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace norvat {

bool printTextLines(QWidget* parent, const QString& jobTitle,
                    const std::vector<std::string>& lines) {
    static QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printdlg"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setDocName(jobTitle);

    QPainter painter;
    if (!painter.begin(&printer))
        return true;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    painter.setFont(QFont(font, &printer));
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = printer.pageRect(QPrinter::DevicePixel).toRect().height();
    int y = 0;
    for (const std::string& line : lines) {
        if (y + metrics.height() > pageHeight) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), QString::fromStdString(line));
        y += metrics.height();
    }
    painter.end();
    return true;
}

} // namespace norvat
