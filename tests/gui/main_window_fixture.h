#pragma once

// What the tests of the main window share: files read and written whole, a fresh program
// folder and work folder, and the window opened on a fixed day and driven as a user does.

#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A key of a settings or calculation file as the program reads it, "<missing>" when absent.
inline std::string iniValue(const QString& path, const char* section, const char* key) {
    return norvat::ProfileFile(path.toStdString()).readString(section, key, "<missing>");
}

// Collects the text of the next error box and closes it.
inline void catchErrorBox(QString* message) {
    whenModalShown("ErrorBox", [message](QWidget* box) {
        *message = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
}

// Closes every error box as it appears and keeps their texts.
class ErrorBoxWatch : public QObject {
public:
    QStringList texts;

    ErrorBoxWatch() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == "ErrorBox" && box->isVisible()) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The main window over folders of its own; a test class derives from QObject and this.
class MainWindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<norvat::TfrmUtama> window;

    // Fresh program and work folders, and the Indonesian number formats.
    void useFreshFolders() {
        programDir = std::make_unique<QTemporaryDir>();
        work = std::make_unique<QTemporaryDir>();
        norvat::setProgramDirectory(programDir->path());
        norvat::setActiveLocaleFormat(indonesianFormat());
    }

    // Closes the window; an answer left waiting means a dialog the test expected never came.
    void closeWindow() {
        window.reset();
        QCOMPARE(dropPendingAnswers(), 0);
    }

    QString settingsPath() const { return programDir->filePath("Norvat.ini"); }
    QString workFile(const QString& name) const { return work->filePath(name); }
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }

    // Builds the window, shown and active; with `clock`, that is the day it sees.
    void showWindow(std::function<QDate()> clock = {}) {
        window = std::make_unique<norvat::TfrmUtama>();
        if (clock)
            window->setClock(std::move(clock));
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void openWindow(QDate today = QDate(2004, 3, 5)) {
        showWindow([today] { return today; });
    }

    void enter(QWidget* field, const QString& text) {
        retype(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // Saves through "Simpan Sebagai..." into `name` in the work folder.
    void saveAs(const QString& name) {
        answerFileDialog("SaveDlg", workFile(name));
        action("FileSaveAs")->trigger();
    }

    QStringList recentCaptions() {
        QStringList captions;
        for (QAction* item : window->recentFileItems)
            captions << item->text();
        return captions;
    }
};

} // namespace testing_support
