// Draws the program's SVG icon as the PNG sizes icon themes expect:
//   render_icon <icon.svg> <out folder> <name> <size>...
// writes <out folder>/<size>x<size>/apps/<name>.png for each size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// Loads the SVG once, then renders it afresh for each size argument in the order given, so a small
// icon is drawn from the shapes and not scaled down from a larger one. The image starts out
// transparent because the renderer paints over what is there, and the painter is ended before the
// image is saved. The first bad size or failed write stops the run, leaving the PNGs already
// written. Exit code 2 means wrong arguments, 1 an unreadable picture or a failed write.
int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s icon.svg out-folder name size...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG picture\n", argv[1]);
        return 1;
    }
    const QString outFolder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outFolder).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + name + ".png")) {
            std::fprintf(stderr, "cannot write the %dx%d icon to %s\n", size, size,
                         qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
