// The pages keep their own font whatever the desktop font is: captions and values are
// measured in the font they are painted in, so they sit in the same places. In every
// language of the interface, at a small and a large desktop font, no caption is cut or
// runs into a field.

#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/picture_view.h"
#include "forms/uutama.h"
#include "interface_language_support.h"
#include "main_window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

namespace {

// The desktop font at `pointSize` for as long as the object lives.
class DesktopFont {
public:
    explicit DesktopFont(int pointSize) : desktop_(QApplication::font()) {
        QFont font = desktop_;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(desktop_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont desktop_;
};

} // namespace

class PageFontTest : public QObject, public MainWindowFixture {
    Q_OBJECT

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
        const DesktopFont font(pointSize);
        TfrmUtama window;
        window.setClock([] { return QDate(2004, 3, 5); });
        window.show();
        return labelPlaces(window);
    }

    static void addLanguageRows() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"id", "en", "ms"})
            QTest::newRow(language) << QString(language);
    }

    // Neither cut nor running into anything: "what" names the page and its state.
    static void verifyCaptionsClear(QWidget* page, const char* what) {
        const QStringList cut = cutCaptions(page);
        QVERIFY2(cut.isEmpty(), qPrintable(QString(what) + ": cut " + cut.join(", ")));
        QStringList narrow;
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->isVisible() && button->width() < button->sizeHint().width())
                narrow << QString("%1 (%2 < %3)")
                              .arg(button->text())
                              .arg(button->width())
                              .arg(button->sizeHint().width());
        QVERIFY2(narrow.isEmpty(), qPrintable(QString(what) + ": narrow " + narrow.join(", ")));
        const QStringList crowded = crowdedCaptions(page);
        QVERIFY2(crowded.isEmpty(), qPrintable(QString(what) + ": crowded " + crowded.join(", ")));
    }

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    void captionsSitAlikeUnderAnyDesktopFont_data() { addLanguageRows(); }

    void captionsSitAlikeUnderAnyDesktopFont() {
        QFETCH(QString, language);
        const InterfaceLanguage interface(language);
        const QStringList small = placesUnder(9);
        const QStringList large = placesUnder(14);
        QVERIFY(small.size() > 40);
        for (int i = 0; i < small.size(); ++i)
            QCOMPARE(large.at(i), small.at(i));
    }

    void titlePictureInEveryLanguage_data() { addLanguageRows(); }

    // The subtitle is drawn into the title picture: each language has a drawing, and
    // English and Malay do not show the Indonesian one.
    void titlePictureInEveryLanguage() {
        QFETCH(QString, language);
        const auto drawnTitle = [this] {
            openWindow();
            auto* title = window->findChild<norvat::PictureView*>("TitlePicture");
            const QImage drawn =
                title ? title->picture().pixmap(title->size()).toImage() : QImage();
            closeWindow();
            return drawn;
        };
        const QImage indonesian = drawnTitle();
        const InterfaceLanguage interface(language);
        const QImage drawn = drawnTitle();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn == indonesian, language == "id");
    }

    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("title");
        const struct {
            const char* language;
            const char* title;
        } languages[] = {{"id", "Norvat 2.0 - Kalkulator Zakat Gaji"},
                         {"en", "Norvat 2.0 - Zakat on Salary Calculator"},
                         {"ms", "Norvat 2.0 - Kalkulator Zakat Pendapatan"}};
        for (const auto& [language, title] : languages)
            for (int pointSize : {9, 14})
                QTest::addRow("%s %d pt", language, pointSize)
                    << QString(language) << pointSize << QString(title);
    }

    // Walks the input page with both check messages shown, then the result page of a
    // calculation with long numbers.
    void captionsFitInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        QFETCH(QString, title);
        const InterfaceLanguage interface(language);
        const DesktopFont font(pointSize);
        openWindow();
        // The catalogue is the one the window speaks.
        QCOMPARE(window->windowTitle(), title);

        QWidget* inputPage = window->ScrollBox1->widget();
        enter(window->netsalary, "0");
        enter(window->zakatrate, "0");
        QVERIFY(window->NetSalaryError->isVisible());
        QVERIFY(window->ZakatRateError->isVisible());
        verifyCaptionsClear(inputPage, "input page");

        enter(window->puregoldprice, "123456789");
        enter(window->goldweight, "1234,5");
        enter(window->foods, "98765432100");
        enter(window->liabilities, "98765432100");
        enter(window->netsalary, "98765432100");
        enter(window->zakatrate, "2,5");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        verifyCaptionsClear(window->ScrollBox2->widget(), "result page");
        verifyCaptionsClear(inputPage, "input page after calculating");
    }
};

QTEST_MAIN(PageFontTest)
#include "page_font_test.moc"
