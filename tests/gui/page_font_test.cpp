// The pages keep their own font whatever the desktop font is: captions and values are
// measured in the font they are painted in, so they sit in the same places.

#include "controls/active_locale.h"
#include "calc/program_files.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

class PageFontTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    // Every label of both pages, in creation order, with its text and place.
    static QStringList labelPlaces(const TfrmUtama& window) {
        QStringList places;
        for (QScrollArea* box : {window.ScrollBox1, window.ScrollBox2})
            for (QLabel* label : box->widget()->findChildren<QLabel*>()) {
                const QRect place = label->geometry();
                places << QString("%1 @ %2,%3 %4x%5")
                              .arg(label->text())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height());
            }
        return places;
    }

    static QStringList placesUnder(int pointSize) {
        const QFont desktop = QApplication::font();
        QFont font = desktop;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        QStringList places;
        {
            TfrmUtama window;
            window.setClock([] { return QDate(2004, 3, 5); });
            window.show();
            places = labelPlaces(window);
        }
        QApplication::setFont(desktop);
        return places;
    }

private slots:
    void init() {
        norvat::setProgramDirectory(programDir.path());
        norvat::setActiveLocaleFormat(indonesianFormat());
    }

    void captionsSitAlikeUnderAnyDesktopFont() {
        const QStringList small = placesUnder(9);
        const QStringList large = placesUnder(14);
        QVERIFY(small.size() > 40);
        for (int i = 0; i < small.size(); ++i)
            QCOMPARE(large.at(i), small.at(i));
    }
};

QTEST_MAIN(PageFontTest)
#include "page_font_test.moc"
