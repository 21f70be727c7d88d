// The main window in each language of the interface: no Indonesian word left on its menus,
// toolbars, captions, buttons, hints and names under English or Malay, and the access keys
// of the menus still tell their entries apart.

#include "controls/calc_edit.h"
#include "forms/uutama.h"
#include "interface_language_support.h"
#include "main_window_fixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

using namespace testing_support;

namespace {

// A mnemonic's letter, upper case; none when the text has no single "&".
QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The texts of `actions` that share an access key, as "A: first / second".
QStringList sharedAccessKeys(const QList<QAction*>& actions) {
    QHash<QChar, QString> seen;
    QStringList shared;
    for (QAction* action : actions) {
        const QChar key = accessKey(action->text());
        if (key.isNull())
            continue;
        if (seen.contains(key))
            shared << QString("%1: %2 / %3").arg(key, seen.value(key), action->text());
        seen.insert(key, action->text());
    }
    return shared;
}

} // namespace

class MainWindowLanguageTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    // What the window says of its own: its title, the menus and toolbars with their items
    // and hints, the pages' names, captions, check messages and buttons, and the fields'
    // names and hints. Values on the pages (a label that is another label's buddy) and the
    // month box's entries come from elsewhere.
    QStringList ownTexts() {
        QStringList texts{window->windowTitle()};
        for (QAction* action : window->findChildren<QAction*>())
            texts << action->text() << action->toolTip();
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            texts << bar->windowTitle();
        for (QScrollArea* box : {window->ScrollBox1, window->ScrollBox2}) {
            texts << box->accessibleName();
            QWidget* page = box->widget();
            QSet<QWidget*> values;
            for (QLabel* label : page->findChildren<QLabel*>())
                values << label->buddy();
            for (QLabel* label : page->findChildren<QLabel*>())
                if (!values.contains(label))
                    texts << label->text();
            // A button's description may quote the values.
            for (QPushButton* button : page->findChildren<QPushButton*>()) {
                QString description = button->accessibleDescription();
                for (QWidget* value : values)
                    if (auto* label = qobject_cast<QLabel*>(value);
                        label && !label->text().isEmpty())
                        description.remove(label->text());
                texts << button->text() << description;
            }
            for (QWidget* field : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (qobject_cast<QAbstractSpinBox*>(field) || qobject_cast<QComboBox*>(field) ||
                    field->inherits("norvat::CalcEdit"))
                    texts << field->accessibleName() << field->toolTip();
        }
        texts.removeAll(QString());
        return texts;
    }

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    void noIndonesianLeft_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString("en");
        QTest::newRow("ms") << QString("ms");
    }

    // On both pages: the result page's texts are set once someone calculates.
    void noIndonesianLeft() {
        QFETCH(QString, language);
        const QSet<QString> indonesian = untranslatedWords("norvat_main_" + language + ".ts");
        QVERIFY(indonesian.contains("pengeluaran"));
        const InterfaceLanguage interface(language);
        openWindow();
        enter(window->netsalary, "5000000");
        window->btnHitungZakat->click();
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QStringList left;
        for (const QString& text : ownTexts())
            if (wordsOf(text).intersects(indonesian))
                left << text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    }

    void menuAccessKeysStayDistinct_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"id", "en", "ms"})
            QTest::newRow(language) << QString(language);
    }

    // Each menu title has its own access key, and so has each item within a menu.
    void menuAccessKeysStayDistinct() {
        QFETCH(QString, language);
        const InterfaceLanguage interface(language);
        openWindow();
        const QList<QAction*> titles = window->menuBar()->actions();
        for (QAction* title : titles)
            QVERIFY2(!accessKey(title->text()).isNull(), qPrintable(title->text()));
        QStringList shared = sharedAccessKeys(titles);
        for (QAction* title : titles)
            shared += sharedAccessKeys(title->menu()->actions());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(", ")));
    }
};

QTEST_MAIN(MainWindowLanguageTest)
#include "main_window_language_test.moc"
