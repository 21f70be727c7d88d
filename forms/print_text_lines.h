#pragma once

#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace norvat {

// Draws a picture on a page of its own after the lines, into the page's printable area.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// Shows the print dialog (modal, named "printdlg") and prints the lines, one job titled
// jobTitle, as monospaced text from the top-left corner of each page: "Courier New" of
// 10 points, or a face of the same metrics where it is missing. The printer and its
// settings chosen in the dialog are kept for the rest of the run. Returns false when the
// user cancelled; a printer that cannot be opened throws. A picture, where given, follows
// on a new page.
bool printTextLines(QWidget* parent, const QString& jobTitle, const std::vector<std::string>& lines,
                    const PagePainter& picture = {});

// The printer the print dialog starts from and keeps; the system's default at first.
QPrinter& keptPrinter();

// Prints the lines on printer without asking; what printTextLines does after the dialog.
void printLines(QPrinter& printer, const QString& jobTitle, const std::vector<std::string>& lines,
                const PagePainter& picture = {});

} // namespace norvat
