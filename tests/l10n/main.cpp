#include <QCoreApplication>

#include <gtest/gtest.h>

// Catalogues are installed on an application object, so these tests run inside one.
int main(int argc, char** argv) {
    Q_INIT_RESOURCE(norvat_translations);
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
