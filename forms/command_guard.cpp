#include "forms/command_guard.h"

#include "forms/program_files.h"

#include <QMessageBox>

namespace norvat {

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok, parent);
    box.setObjectName("ErrorBox");
    box.exec();
}

} // namespace norvat
