#pragma once

#include <QApplication>

namespace norvat {

// The application object: title, help file name, the user's locale format, and the one
// guard that shows every error escaping a command in the standard error box.
class NorvatApplication : public QApplication {
    Q_OBJECT
public:
    NorvatApplication(int& argc, char** argv);
    int run();
};

} // namespace norvat
