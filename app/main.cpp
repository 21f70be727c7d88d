#include "app/norvat_application.h"

int main(int argc, char* argv[]) {
    norvat::NorvatApplication app(argc, argv);
    return app.run();
}
