// Saves calculations through the main window's own save path, over and over, so that a
// test can kill it at any moment. Usage:
//   save_loop <program folder> <work folder> <saves, 0 for no end> [<snapshot folder>]
// Save i goes to "a.nvt" for even i and "b.nvt" for odd i, with one of two sets of values
// that alternate every two saves; each save also stores the recent-files list in the
// settings file. With a snapshot folder, the bytes of every file after save i are copied
// to <snapshot folder>/<i>/. "ready" is printed once the window is up.

#include "calc/files/program_files.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "forms/uutama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

void setValues(norvat::TfrmUtama& window, int variant) {
    window.Month->setText(variant ? QStringLiteral("Syawal") : QStringLiteral("Ramadhan"));
    window.puregoldprice->setValue(variant ? 1500002500 : 990000000);
    window.goldweight->setValue(variant ? 94.5L : 85);
    window.foods->setValue(variant ? 1500000 : 250000.5L);
    window.netsalary->setValue(variant ? 15000000 : 9000000);
    window.zakatrate->setValue(variant ? 2.5L : 0.00001L);
}

void snapshot(const QString& into, const QStringList& folders) {
    QDir().mkpath(into);
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            QFile::copy(dir.filePath(name), into + "/" + name);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: save_loop program-folder work-folder saves [snapshots]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const QString workFolder = QString::fromLocal8Bit(argv[2]);
    const long saves = std::atol(argv[3]);
    const QString snapshots = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    norvat::setProgramDirectory(programFolder);

    norvat::TfrmUtama window;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long i = 0; saves == 0 || i < saves; ++i) {
        setValues(window, (i / 2) % 2);
        window.CurrentFileName = workFolder + (i % 2 ? "/b.nvt" : "/a.nvt");
        window.SaveCalculation();
        if (!snapshots.isEmpty())
            snapshot(snapshots + "/" + QString::number(i), {programFolder, workFolder});
    }
    return 0;
}
