// The pages and the program's own dialogs grow with the desktop font: at 14 or 18 points
// everything is larger by the font's size over 9 points, in the same proportions. In every
// language of the interface, at the usual and at large desktop fonts, no caption is cut or
// runs into a field, and no field is lower than its text.

#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/picture_view.h"
#include "forms/uutama.h"
#include "interface_language_support.h"
#include "main_window_fixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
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

    // A control of a page as drawn: where it stands (its right edge for text that keeps to
    // the right), its size for the controls sized by the drawing, and its font's size.
    struct Place {
        QString name;
        QPoint at;
        QSize size;
        int fontPixels;
    };

    // Every control of both pages, in creation order.
    static std::vector<Place> pagePlaces(const TfrmUtama& window) {
        std::vector<Place> places;
        for (QScrollArea* box : {window.ScrollBox1, window.ScrollBox2})
            for (QWidget* control :
                 box->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect place = control->geometry();
                auto* label = qobject_cast<QLabel*>(control);
                const bool toTheRight = label && (label->alignment() & Qt::AlignRight);
                // A label fitted to its text is as wide as its font makes the text; one
                // never shown has no size yet.
                const bool drawnSize = control->testAttribute(Qt::WA_Resized) &&
                                       !(label && place.size() == label->sizeHint());
                places.push_back({label ? label->text() : control->objectName(),
                                  QPoint(toTheRight ? place.right() : place.x(), place.y()),
                                  drawnSize ? place.size() : QSize(),
                                  QFontInfo(control->font()).pixelSize()});
            }
        return places;
    }

    static std::vector<Place> placesUnder(int pointSize) {
        const DesktopFont font(pointSize);
        TfrmUtama window;
        window.setClock([] { return QDate(2004, 3, 5); });
        // Narrower than the pages, so each is as wide as drawn and scrolls sideways.
        window.resize(600, 400);
        window.show();
        return pagePlaces(window);
    }

    static void addLanguageRows() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"id", "en", "ms"})
            QTest::newRow(language) << QString(language);
    }

    static bool isTypedField(const QWidget* widget) {
        return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
               qobject_cast<const QAbstractSpinBox*>(widget);
    }

    // Neither cut nor running into anything: "what" names the page and its state.
    static void verifyCaptionsClear(QWidget* page, const char* what) {
        const QStringList cut = cutCaptions(page);
        QVERIFY2(cut.isEmpty(), qPrintable(QString(what) + ": cut " + cut.join(", ")));
        // A button is narrow when its picture and text do not fit between its edges.
        QStringList narrow;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed = picture +
                               button->fontMetrics().horizontalAdvance(
                                   QString(button->text()).remove(QLatin1Char('&'))) +
                               8;
            if (button->isVisible() && button->width() < needed)
                narrow
                    << QString("%1 (%2 < %3)").arg(button->text()).arg(button->width()).arg(needed);
        }
        QVERIFY2(narrow.isEmpty(), qPrintable(QString(what) + ": narrow " + narrow.join(", ")));
        // A field is low when a line of its text and a frame around it do not fit.
        QStringList low;
        for (QWidget* field : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const int needed = field->fontMetrics().height() + 4;
            if (field->isVisible() && isTypedField(field) && field->height() < needed)
                low << QString("%1 (%2 < %3)")
                           .arg(field->objectName())
                           .arg(field->height())
                           .arg(needed);
        }
        QVERIFY2(low.isEmpty(), qPrintable(QString(what) + ": low " + low.join(", ")));
        const QStringList crowded = crowdedCaptions(page);
        QVERIFY2(crowded.isEmpty(), qPrintable(QString(what) + ": crowded " + crowded.join(", ")));
    }

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    void pagesGrowInProportionWithTheDesktopFont_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        for (const char* language : {"id", "en", "ms"})
            for (int pointSize : {14, 18})
                QTest::addRow("%s %d pt", language, pointSize) << QString(language) << pointSize;
    }

    // Places, drawn sizes and fonts all grow by the font's size over 9 points (to the pixel,
    // give or take the rounding of the right edge of a text that keeps to the right).
    void pagesGrowInProportionWithTheDesktopFont() {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        const InterfaceLanguage interface(language);
        const std::vector<Place> drawn = placesUnder(9);
        const std::vector<Place> large = placesUnder(pointSize);
        const double scale = pointSize / 9.0;
        QCOMPARE(large.size(), drawn.size());
        QStringList apart;
        const auto near = [](int actual, double expected) {
            return std::abs(actual - expected) <= 2;
        };
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Place& was = drawn[i];
            const Place& is = large[i];
            const bool sizeKept =
                was.size.isEmpty() || (near(is.size.width(), was.size.width() * scale) &&
                                       near(is.size.height(), was.size.height() * scale));
            if (!near(is.at.x(), was.at.x() * scale) || !near(is.at.y(), was.at.y() * scale) ||
                !sizeKept || !near(is.fontPixels, was.fontPixels * scale))
                apart << QString("%1: %2,%3 %4x%5 %6px -> %7,%8 %9x%10 %11px")
                             .arg(was.name)
                             .arg(was.at.x())
                             .arg(was.at.y())
                             .arg(was.size.width())
                             .arg(was.size.height())
                             .arg(was.fontPixels)
                             .arg(is.at.x())
                             .arg(is.at.y())
                             .arg(is.size.width())
                             .arg(is.size.height())
                             .arg(is.fontPixels);
        }
        QVERIFY(drawn.size() > 60);
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join("\n")));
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
            for (int pointSize : {9, 14, 18})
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

    void dialogsFitAndGrowWithTheDesktopFont_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        const struct {
            const char* command;
            const char* dialog;
        } dialogs[] = {{"PeralatanPilihan", "frmOptions"},
                       {"ToolsCalendar", "frmCalendar"},
                       {"HelpAbout", "frmAbout"},
                       {"ToolsRecap", "frmRecap"}};
        for (const char* language : {"id", "en", "ms"})
            for (int pointSize : {14, 18})
                for (const auto& [command, dialog] : dialogs)
                    QTest::addRow("%s %s %d pt", dialog, language, pointSize)
                        << QString(language) << pointSize << QString(command) << QString(dialog);
    }

    // The dialogs drawn in pixels grow as the pages do: a fixed-size dialog by the font's
    // size over 9 points; nothing in them is cut or runs into anything.
    void dialogsFitAndGrowWithTheDesktopFont() {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        const InterfaceLanguage interface(language);
        const auto openDialog = [&](int points, const std::function<void(QWidget*)>& look) {
            const DesktopFont font(points);
            openWindow();
            whenModalShown(dialog, [look](QWidget* shown) {
                look(shown);
                shown->close();
            });
            window->findChild<QAction*>(command)->trigger();
            closeWindow();
        };
        QSize drawn;
        openDialog(9, [&drawn](QWidget* shown) { drawn = shown->size(); });
        QSize large;
        bool fixed = false;
        openDialog(pointSize, [&](QWidget* shown) {
            large = shown->size();
            fixed = shown->minimumSize() == shown->maximumSize();
            verifyCaptionsClear(shown, qPrintable(dialog));
        });
        if (fixed) {
            const double scale = pointSize / 9.0;
            QVERIFY2(std::abs(large.width() - drawn.width() * scale) <= 2 &&
                         std::abs(large.height() - drawn.height() * scale) <= 2,
                     qPrintable(QString("%1x%2 at 9 pt, %3x%4 at %5 pt")
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(large.width())
                                    .arg(large.height())
                                    .arg(pointSize)));
        }
    }
};

QTEST_MAIN(PageFontTest)
#include "page_font_test.moc"
