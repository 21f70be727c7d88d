#include "app/norvat_application.h"

#include <QMainWindow>

namespace norvat {

NorvatApplication::NorvatApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Norvat");
    setApplicationDisplayName("Norvat 2.0 - Kalkulator Zakat Gaji");
}

int NorvatApplication::run() {
    QMainWindow window;
    window.setWindowTitle("Norvat 2.0 - Kalkulator Zakat Gaji");
    window.showMaximized();
    return exec();
}

} // namespace norvat
