// The dialogs in every interface language: the options, the calendar, the about box, the
// recap and the help viewer are built under each language's catalogues at a small and a
// large desktop font, and no caption, button or choice may be cut or run into another
// control. Under English no text of Indonesian may be left, and the month box and the
// calendar name months and days in the language while files keep the Indonesian month.
//
// The catalogues of these windows are made by
//   lupdate -I . -locations none -no-obsolete -source-language id -target-language en
//       @translations/norvat_windows.lst -ts translations/norvat_windows_en.ts
// on one line (and the same with "ms"), run in the source folder.

#include "calc/calendar/hijri_date.h"
#include "calc/files/program_files.h"
#include "calc/report/recap_csv.h"
#include "calc/text/colour_text.h"
#include "calc/text/month_names.h"
#include "controls/active_locale.h"
#include "controls/calculator_dialog.h"
#include "controls/colour_box.h"
#include "controls/interface_locale.h"
#include "controls/month_box.h"
#include "controls/month_calendar.h"
#include "forms/help_viewer.h"
#include "forms/uabout.h"
#include "forms/ukalender.h"
#include "forms/upilihan.h"
#include "forms/urecap.h"
#include "gui_test_support.h"
#include "interface_language_support.h"
#include "tests/recap_fixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>
#include <functional>
#include <memory>

using namespace testing_support;

namespace {

const QDateTime calendarNow(QDate(2026, 12, 15), QTime(10, 0));

QString plain(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
}

bool carriesText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Where a text of the window is cut or runs into a neighbour: captions wider than their
// place or out of their window, button and choice texts wider than their face, and
// controls with texts that lie over one another.
QStringList cutOrCrowded(QWidget* window) {
    QStringList faults;
    const auto fault = [&faults](const QWidget* widget, const QString& text, const char* what) {
        faults << QStringLiteral("%1 \"%2\": %3").arg(nameOf(widget), text, QLatin1String(what));
    };
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && carriesText(widget))
            shown << widget;
    for (QWidget* widget : std::as_const(shown)) {
        if (!widget->parentWidget()->rect().contains(widget->geometry()) &&
            !qobject_cast<QAbstractScrollArea*>(widget->parentWidget()->parentWidget()))
            fault(widget, QString(), "reaches out of its window");
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QString text = plain(label->text());
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    fault(label, text, "wraps onto more lines than its place has");
            } else if (label->fontMetrics().size(0, text).width() > room.width()) {
                fault(label, text, "wider than its place");
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            if (!button->icon().isNull())
                room.setWidth(room.width() - button->iconSize().width() - 4);
            if (button->fontMetrics().horizontalAdvance(plain(button->text())) > room.width())
                fault(button, button->text(), "wider than its button");
        } else if (auto* box = qobject_cast<QComboBox*>(widget);
                   box && !qobject_cast<norvat::ColourBox*>(box) && !box->isEditable()) {
            // A colour's name may be cut in the closed box: its swatch says it, and the
            // open list shows it whole.
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                if (box->fontMetrics().horizontalAdvance(box->itemText(i)) > room.width())
                    fault(box, box->itemText(i), "wider than its box");
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->parentWidget() == shown[j]->parentWidget() &&
                shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 runs into %2").arg(nameOf(shown[i]), nameOf(shown[j]));
    return faults;
}

// The calendar's own drawing: the foot with today's day and Hijri date, the month titles
// between the paging arrows, and the selected day between the buttons, through a year of
// days, whose names and Hijri months include the longest of the language.
QStringList calendarTextsCut(norvat::TfrmCalendar& window) {
    QStringList faults;
    norvat::MonthCalendar* calendar = window.Kalender;
    QFont bold = calendar->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QDate start(2026, 1, 1);
    const int cellWidth = calendar->dateRect(calendar->selectedDate()).width();
    const int titleHeight = calendar->fontMetrics().height() + 7;
    const int monthWidth = calendar->sizeHint().width() - 12;
    for (QDate day = start; day < start.addYears(1); day = day.addDays(1)) {
        calendar->setToday(QDateTime(day, QTime(10, 0)));
        calendar->setSelectedDate(day);
        const QRect foot = calendar->footRect();
        if (metrics.horizontalAdvance(calendar->footText()) > foot.width() - cellWidth - 10)
            faults << QStringLiteral("foot \"%1\"").arg(calendar->footText());
        if (window.lblTerpilih->heightForWidth(window.lblTerpilih->width()) >
            window.lblTerpilih->height())
            faults << QStringLiteral("selected day \"%1\"").arg(window.lblTerpilih->text());
        if (day.day() == 1) {
            const QString title = QStringLiteral("%1 %2").arg(
                QString::fromStdString(norvat::dateMonthName(day.month() - 1)),
                QString::number(2026));
            if (metrics.horizontalAdvance(title) > monthWidth - 2 * titleHeight)
                faults << QStringLiteral("month title \"%1\"").arg(title);
        }
    }
    return faults;
}

// Every text a user reads or hears on a window, by where it stands, for comparing two
// languages: captions, buttons, hints, the names and descriptions screen readers give,
// choices, column titles, tool bar items and the help text. Entered and loaded data
// (fields, table cells, the colour names, which are English in every language) are left
// out.
QMap<QString, QString> textsOf(QWidget* window) {
    QMap<QString, QString> texts;
    const auto note = [&texts](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.insert(where, text);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    int index = 0;
    for (QWidget* widget : std::as_const(widgets)) {
        const QString where = QStringLiteral("%1#%2 ").arg(nameOf(widget)).arg(index++);
        if (widget->isWindow())
            note(where + "title", widget->windowTitle());
        // The file dialogs' insides are Qt's; the logged-on user's name is no text of ours.
        if (widget->window() != window || widget->objectName() == "NamaUser" ||
            qobject_cast<norvat::ColourBox*>(widget))
            continue;
        note(where + "hint", widget->toolTip());
        note(where + "name", widget->accessibleName());
        note(where + "description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            note(where + "text", label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(where + "text", button->text());
        else if (auto* box = qobject_cast<QComboBox*>(widget); box && !box->isEditable())
            for (int i = 0; i < box->count(); ++i)
                note(where + QString::number(i), box->itemText(i));
        else if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int i = 0; i < table->columnCount(); ++i) {
                note(where + "column " + QString::number(i),
                     table->horizontalHeaderItem(i)->text());
                note(where + "column hint " + QString::number(i),
                     table->horizontalHeaderItem(i)->toolTip());
            }
        else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            note(where + "document", browser->toPlainText());
        else if (auto* bar = qobject_cast<QToolBar*>(widget))
            for (QAction* action : bar->actions())
                note(where + action->objectName(), action->text());
    }
    return texts;
}

// Texts that are the same in Indonesian and English.
bool sameInEnglish(const QString& text) {
    static const QStringList same = {"OK", "Nisab", "per gram", "E-mail", "Yahoo Messenger", "File",
                                     "&Folder", "X", "sqrt", "norvat_zakat", "%1", "Kalkulator",
                                     "Norvat", "Cancel",
                                     // Each language is offered by its own name.
                                     "Indonesia", "English", "Melayu"};
    // Key faces, numbers and signs carry no word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    return same.contains(text) || !word.match(text).hasMatch() ||
           text.startsWith(QLatin1String("http")) || text.contains(u'@');
}

} // namespace

class DialogLanguagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    QFont desktopFont;

    QString recapFolder() const { return work->filePath("zakat"); }

    // Each dialog as its command opens it, made by `make` under the current catalogues.
    using Maker = std::function<std::unique_ptr<QWidget>()>;

    QList<std::pair<QString, Maker>> dialogs() {
        return {
            {"options",
             [] {
                 return std::make_unique<norvat::TfrmOptions>(nullptr, nullptr);
             }},
            {"calendar",
             [] {
                 return std::make_unique<norvat::TfrmCalendar>(nullptr, [] { return calendarNow; });
             }},
            {"about",
             [] {
                 return std::make_unique<norvat::TfrmAbout>();
             }},
            {"recap",
             [this] {
                 // The fixture has files that cannot be used: their list shows.
                 return std::make_unique<norvat::TfrmRecap>(
                     nullptr, recapFolder(), recapYear, [](const std::string&) { return false; });
             }},
            {"calculator",
             [] {
                 return std::make_unique<norvat::CalculatorDialog>();
             }},
            {"calculator pop-up",
             [] {
                 return std::make_unique<norvat::CalculatorPopup>();
             }},
            {"help",
             [] {
                 // No help file: the viewer's own report shows.
                 auto viewer = std::make_unique<norvat::HelpViewer>(nullptr);
                 viewer->showContents();
                 return viewer;
             }},
        };
    }

    static void setPointSize(int points) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }

private slots:
    void initTestCase() {
        desktopFont = QApplication::font();
        work = std::make_unique<QTemporaryDir>();
        QVERIFY(work->isValid());
        norvat::setProgramDirectory(work->path());
        norvat::setActiveLocaleFormat(indonesianFormat());
        QVERIFY(QDir().mkpath(recapFolder()));
        writeRecapFixture(recapFolder().toStdString(), ",");
        qApp->setProperty("helpFile", work->filePath("tidak-ada.html"));
    }

    void cleanup() {
        QApplication::setFont(desktopFont);
        removeCatalogues();
    }

    void noCaptionIsCutOrCrowded_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("points");
        for (const QString& language : interfaceLanguages)
            for (const int points : {9, 14})
                QTest::addRow("%s %d pt", qPrintable(language), points) << language << points;
    }

    void noCaptionIsCutOrCrowded() {
        QFETCH(QString, language);
        QFETCH(int, points);
        const InterfaceLanguage speaking(language);
        setPointSize(points);
        QStringList faults;
        for (const auto& [name, make] : dialogs()) {
            const std::unique_ptr<QWidget> dialog = make();
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            for (const QString& found : cutOrCrowded(dialog.get()))
                faults << name + ": " + found;
            if (auto* calendar = qobject_cast<norvat::TfrmCalendar*>(dialog.get()))
                for (const QString& found : calendarTextsCut(*calendar))
                    faults << name + ": " + found;
        }
        for (const QString& found : std::as_const(faults))
            qWarning("%s", qPrintable(found));
        QVERIFY2(faults.isEmpty(), "texts cut or crowded");
    }

    // A text the catalogues do not cover stays Indonesian under English.
    void englishLeavesNoIndonesianText() {
        QStringList left;
        for (const auto& [name, make] : dialogs()) {
            QMap<QString, QString> indonesian;
            {
                const InterfaceLanguage speaking("id");
                indonesian = textsOf(make().get());
            }
            const InterfaceLanguage speaking("en");
            const QMap<QString, QString> english = textsOf(make().get());
            QCOMPARE(english.keys(), indonesian.keys());
            for (auto it = english.cbegin(); it != english.cend(); ++it)
                if (it.value() == indonesian.value(it.key()) && !sameInEnglish(it.value()))
                    left << name + ": " + it.key() + " \"" + it.value() + '"';
        }
        for (const QString& text : std::as_const(left))
            qWarning("Indonesian left: %s", qPrintable(text));
        QVERIFY2(left.isEmpty(), "Indonesian texts under English");
        // The verse runs over the box line by line; its lines are translated whole.
        const InterfaceLanguage speaking("en");
        QVERIFY(norvat::TfrmAbout::verseLines().constFirst().contains("zakat"));
        QVERIFY(!norvat::TfrmAbout::verseLines().constFirst().contains("bacalah"));
    }

    // Names that calc gives and the windows translate where they show them: each catalogue
    // must know every one, or a name of a colour or Hijri month would stay Indonesian.
    void everyNameFromCalcHasATranslation_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ms") << "ms";
    }

    void everyNameFromCalcHasATranslation() {
        QFETCH(QString, language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/translations/norvat_windows_") + language));
        for (const norvat::NamedColour& named : norvat::namedColours()) {
            const std::string name = norvat::spacedColourName(named.name);
            QVERIFY2(!catalogue.translate("ColourNames", name.c_str()).isEmpty(), name.c_str());
        }
        QTranslator core;
        QVERIFY(core.load(QStringLiteral(":/translations/norvat_core_") + language));
        for (int month = 1; month <= 12; ++month) {
            const std::string name = norvat::hijriMonthName(month);
            QVERIFY2(!core.translate("MonthNames", name.c_str()).isEmpty(), name.c_str());
        }
    }

    void monthsAndDaysAreNamedInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("august");
        QTest::addColumn<QString>("dayText");
        QTest::addColumn<QString>("hijriHint");
        QTest::newRow("id") << "id"
                            << "Augustus"
                            << "Selasa, 15 Desember 2026"
                            << "5 Rajab 1448 H (aritmetika)";
        QTest::newRow("en") << "en"
                            << "August"
                            << "Tuesday, 15 December 2026"
                            << "5 Rajab 1448 AH (arithmetic)";
        QTest::newRow("ms") << "ms"
                            << "Ogos"
                            << "Selasa, 15 Disember 2026"
                            << "5 Rejab 1448 H (aritmetik)"; // the date as the core writes it
    }

    void monthsAndDaysAreNamedInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, august);
        QFETCH(QString, dayText);
        QFETCH(QString, hijriHint);
        const InterfaceLanguage speaking(language);
        norvat::setHijriCalendar(norvat::HijriCalendar::Tabular);
        const auto restore =
            qScopeGuard([] { norvat::setHijriCalendar(norvat::HijriCalendar::Computed); });
        QCOMPARE(norvat::MonthCalendar::dayText(QDate(2026, 12, 15)), dayText);
        QCOMPARE(norvat::MonthCalendar::hijriHint(QDate(2026, 12, 15)), hijriHint);

        // The month box shows the language's names; files get the Indonesian one.
        norvat::MonthBox box;
        QCOMPARE(box.itemText(7), august);
        box.setText("Augustus");
        QCOMPARE(box.currentText(), august);
        QCOMPARE(box.currentIndex(), 7);
        QCOMPARE(box.text(), QString("Augustus"));
        box.setCurrentIndex(2);
        QCOMPARE(box.text(), QString("Maret"));
        // Typed in the language, in any case, with blanks around it; the file reader knows
        // Indonesian typed so, and takes it as it stands.
        const QString typed = " " + august.toUpper() + " ";
        box.setEditText(typed);
        QCOMPARE(box.text(), language == "id" ? typed : QString("Augustus"));
        // The other spellings files hold, and texts that name no month, stay as they are.
        for (const char* kept : {"Agustus", "agustus", "Ramadhan, 1446", ""}) {
            box.setText(kept);
            QCOMPARE(box.currentText(), QString(kept));
            QCOMPARE(box.text(), QString(kept));
        }
    }

    // The recap names a file's month, in whichever spelling the file has it, and the months
    // without a file in the language; so does its CSV, while the file keeps its own text.
    // A text that names no month gives no row.
    void theRecapNamesMonthsInTheLanguage() {
        const InterfaceLanguage speaking("en");
        const QString folder = work->filePath("sebagian");
        QVERIFY(QDir().mkpath(folder));
        for (const char* month : {"Augustus", " agustus", "Ramadhan"}) {
            QFile file(QDir(folder).filePath(QString("%1.nvt").arg(month)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[Norvat]\r\nMonth=") + month +
                       "\r\nYear=2025\r\nNetSalary=1000\r\n");
        }
        norvat::TfrmRecap recap(nullptr, folder, recapYear,
                                [](const std::string&) { return false; });
        QCOMPARE(recap.RecapTable->rowCount(), 2);
        QStringList months;
        for (int row = 0; row < recap.RecapTable->rowCount(); ++row)
            months << recap.RecapTable->item(row, 0)->text();
        QCOMPARE(months, QStringList({"August", "August"}));
        QCOMPARE(recap.recap().rows.front().month, std::string("agustus"));
        const norvat::LocaleFormat format = norvat::activeLocaleFormat();
        const std::string csv = norvat::recapCsv(recap.recap(), format);
        const std::string separator = format.decimalSeparator == "," ? ";" : ",";
        for (const std::string file : {" agustus.nvt", "Augustus.nvt"})
            QVERIFY2(csv.find("\r\nAugust" + separator + file + separator) != std::string::npos,
                     csv.c_str());
        QVERIFY2(recap.lblMonths->text().contains("January, February, March"),
                 qPrintable(recap.lblMonths->text()));
        QVERIFY(!recap.lblMonths->text().contains("August,"));
    }
};

QTEST_MAIN(DialogLanguagesTest)
#include "dialog_languages_test.moc"
