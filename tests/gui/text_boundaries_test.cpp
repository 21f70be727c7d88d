// A screen reader reads and moves by character, word, sentence, paragraph and line, asking
// a field for the piece before, at or after an offset. Every such query must come back
// (the toolkit's own answer loops for good at the end of a text), and the pieces must tile
// the text, so that reading on from piece to piece says all of it once.

#include "controls/accessible_text_field.h"
#include "controls/readable_text_browser.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Boundary = QAccessible::TextBoundaryType;
const Boundary boundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                               QAccessible::LineBoundary};

// Ends the run when a query has not answered within five seconds: a hang is reported as
// one, naming the query, instead of waiting for the test's own time-out.
class HangGuard {
public:
    HangGuard() : watcher_([this] { watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }

    template <typename Query> auto run(const QString& what, Query query) {
        {
            std::lock_guard lock(mutex_);
            what_ = what.toStdString();
            ++started_;
        }
        wake_.notify_all();
        auto answer = query();
        {
            std::lock_guard lock(mutex_);
            ++finished_;
        }
        return answer;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (started_ == finished_) {
                wake_.wait(lock);
                continue;
            }
            const auto query = started_;
            if (!wake_.wait_for(lock, std::chrono::seconds(5),
                                [&] { return done_ || finished_ >= query; })) {
                std::fprintf(stderr, "FAIL! the query %s has not answered in 5 s\n", what_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    long started_ = 0;
    long finished_ = 0;
    bool done_ = false;
    std::thread watcher_;
};

const char* boundaryName(Boundary boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    default:
        return "none";
    }
}

struct Piece {
    QString text;
    int start = -1;
    int end = -1;
};

enum class Side { Before, At, After };

Piece ask(HangGuard& guard, QAccessibleTextInterface* text, Side side, int offset,
          Boundary boundary) {
    const QString what = QString("%1 %2 offset %3")
                             .arg(side == Side::Before ? "before"
                                  : side == Side::At   ? "at"
                                                       : "after")
                             .arg(boundaryName(boundary))
                             .arg(offset);
    return guard.run(what, [&] {
        Piece piece;
        piece.text = side == Side::Before
                         ? text->textBeforeOffset(offset, boundary, &piece.start, &piece.end)
                     : side == Side::At
                         ? text->textAtOffset(offset, boundary, &piece.start, &piece.end)
                         : text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
        return piece;
    });
}

// Every query at every offset (and one past each end) answers with a piece of the text
// that lies where it says, holds the offset, and meets its neighbours.
void checkEveryQuery(HangGuard& guard, QAccessibleTextInterface* text, const QString& whole) {
    const int length = static_cast<int>(whole.size());
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), whole);
    for (Boundary boundary : boundaries) {
        for (int offset = -1; offset <= length + 1; ++offset) {
            const QString where = QString("%1 at %2").arg(boundaryName(boundary)).arg(offset);
            const Piece before = ask(guard, text, Side::Before, offset, boundary);
            const Piece at = ask(guard, text, Side::At, offset, boundary);
            const Piece after = ask(guard, text, Side::After, offset, boundary);
            for (const Piece& piece : {before, at, after}) {
                QVERIFY2(0 <= piece.start && piece.start <= piece.end && piece.end <= length,
                         qPrintable(where + QString(": %1-%2").arg(piece.start).arg(piece.end)));
                QCOMPARE(piece.text, whole.mid(piece.start, piece.end - piece.start));
            }
            if (offset >= 0 && offset < length)
                QVERIFY2(at.start <= offset && offset < at.end,
                         qPrintable(where + QString(": %1-%2").arg(at.start).arg(at.end)));
            if (!before.text.isEmpty())
                QVERIFY2(before.end <= at.start, qPrintable(where));
            if (!after.text.isEmpty())
                QVERIFY2(after.start >= at.end, qPrintable(where));
        }
    }
}

// The pieces of one kind from the start on, as a reader says them reading on.
QStringList piecesReadOn(HangGuard& guard, QAccessibleTextInterface* text, Boundary boundary) {
    QStringList pieces;
    Piece piece = ask(guard, text, Side::At, 0, boundary);
    while (!piece.text.isEmpty() && pieces.size() <= text->characterCount()) {
        pieces << piece.text;
        piece = ask(guard, text, Side::After, piece.start, boundary);
    }
    return pieces;
}

// The texts a field or the help may hold.
struct Sample {
    const char* name;
    QString text;
};

const QString helpParagraph = "Pengeluaran kebutuhan dasar\n"
                              "Isikan pengeluaran bulan ini. Angka ditulis tanpa titik!\n"
                              "\n"
                              "Pangan: makanan dan minuman sehari-hari.";

QList<Sample> samples() {
    return {{"empty", ""},
            {"digits", "3000000"},
            {"money", "Rp3.000.000,00"},
            {"path", "/home/nur/gaji-nopember.nvt"},
            {"punctuation", " - Pangan, sandang; dll. Selesai!  Ya?"},
            {"help paragraph", helpParagraph}};
}

QAccessibleTextInterface* textOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->textInterface() : nullptr;
}

} // namespace

class TextBoundariesTest : public QObject {
    Q_OBJECT

    HangGuard guard;

private slots:
    void initTestCase() { norvat::installAccessibleTextFields(); }

    void lineEditAnswersEveryQuery_data() {
        QTest::addColumn<QString>("text");
        for (const Sample& sample : samples())
            QTest::newRow(sample.name) << sample.text;
    }
    void lineEditAnswersEveryQuery() {
        QFETCH(QString, text);
        QLineEdit edit;
        edit.setText(text);
        QAccessibleTextInterface* face = textOf(&edit);
        QVERIFY(face);
        checkEveryQuery(guard, face, text);
        for (Boundary boundary : boundaries)
            QCOMPARE(piecesReadOn(guard, face, boundary).join(QString()), text);
    }

    void helpAnswersEveryQuery_data() { lineEditAnswersEveryQuery_data(); }
    void helpAnswersEveryQuery() {
        QFETCH(QString, text);
        norvat::ReadableTextBrowser help;
        help.resize(300, 400);
        help.setPlainText(text);
        help.show();
        QAccessibleTextInterface* face = textOf(&help);
        QVERIFY(face);
        checkEveryQuery(guard, face, text);
    }

    void spinBoxAnswersEveryQuery() {
        QSpinBox year;
        year.setRange(1, 9999);
        year.setValue(2026);
        QAccessibleTextInterface* face = textOf(&year);
        QVERIFY(face);
        checkEveryQuery(guard, face, "2026");
    }

    // Words run from a letter or digit to the next word's; punctuation and spaces stay
    // with the word before them, and marks between digits or letters inside it.
    void wordsAndSentencesAreWhereAReaderExpects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("digits") << "3000000" << QStringList{"3000000"} << QStringList{"3000000"};
        QTest::newRow("money") << "Rp3.000.000,00" << QStringList{"Rp3.000.000,00"}
                               << QStringList{"Rp3.000.000,00"};
        QTest::newRow("path") << "/home/nur/gaji-nopember.nvt"
                              << QStringList{"/home/", "nur/", "gaji-", "nopember.nvt"}
                              << QStringList{"/home/nur/gaji-nopember.nvt"};
        QTest::newRow("punctuation")
            << " - Pangan, sandang; dll. Selesai!  Ya?"
            << QStringList{" - Pangan, ", "sandang; ", "dll. ", "Selesai!  ", "Ya?"}
            << QStringList{" - Pangan, sandang; dll. ", "Selesai!  ", "Ya?"};
        QTest::newRow("lines") << "Satu.\nDua tiga" << QStringList{"Satu.\n", "Dua ", "tiga"}
                               << QStringList{"Satu.\n", "Dua tiga"};
    }
    void wordsAndSentencesAreWhereAReaderExpects() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QStringList, sentences);
        QLineEdit edit;
        edit.setText(text);
        QAccessibleTextInterface* face = textOf(&edit);
        QCOMPARE(piecesReadOn(guard, face, QAccessible::WordBoundary), words);
        QCOMPARE(piecesReadOn(guard, face, QAccessible::SentenceBoundary), sentences);
        // At the very end, the last piece, as Ctrl+Left there reads it.
        const Piece last =
            ask(guard, face, Side::At, static_cast<int>(text.size()), QAccessible::WordBoundary);
        QCOMPARE(last.text, words.last());
    }

    // A table's cells are read apart: each ends a line, so a reader never glues a row's
    // cells into one word ("Panganmakanan").
    void helpTableCellsAreReadApart() {
        norvat::ReadableTextBrowser help;
        help.setHtml("<p>Jenis pengeluaran:</p><table><tr><td>Pangan</td><td>makanan dan "
                     "minuman</td></tr><tr><td>Sandang</td><td>pakaian</td></tr></table>"
                     "<p>Selesai.</p>");
        QAccessibleTextInterface* face = textOf(&help);
        QVERIFY(face);
        const QString whole = face->text(0, face->characterCount());
        QCOMPARE(whole.size(), face->characterCount());
        QCOMPARE(piecesReadOn(guard, face, QAccessible::SentenceBoundary),
                 (QStringList{"Jenis pengeluaran:\n", "Pangan\n", "makanan dan minuman\n",
                              "Sandang\n", "pakaian\n", "\n", "Selesai."}));
        checkEveryQuery(guard, face, whole);
    }

    // Qt's own dialogs reach the same answers through the factory: the file dialog's name
    // field, filled with a file name, and every other line edit in it.
    void qtDialogFieldsAnswerEveryQuery() {
        QFileDialog dialog(nullptr, "Buka", QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.selectFile("gaji-nopember.nvt");
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        QVERIFY(!edits.isEmpty());
        for (QLineEdit* edit : edits) {
            if (edit->objectName() == "qt_spinbox_lineedit")
                continue;
            QAccessibleTextInterface* face = textOf(edit);
            QVERIFY2(face, qPrintable(edit->objectName()));
            checkEveryQuery(guard, face, edit->text());
            // A reader joins attribute runs into the line: the run at the last character
            // must hold it, or the name is heard one character short.
            const int last = static_cast<int>(edit->text().size()) - 1;
            if (last >= 0) {
                int start = -1;
                int end = -1;
                face->attributes(last, &start, &end);
                QVERIFY2(
                    start <= last && last < end,
                    qPrintable(QString("%1: %2-%3").arg(edit->objectName()).arg(start).arg(end)));
            }
        }
    }
};

QTEST_MAIN(TextBoundariesTest)
#include "text_boundaries_test.moc"
