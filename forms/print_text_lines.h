#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace norvat {

// Shows the print dialog "printdlg" and prints the lines as monospaced text, one line each,
// under the job title. False when the user cancelled.
bool printTextLines(QWidget* parent, const QString& jobTitle,
                    const std::vector<std::string>& lines);

} // namespace norvat
