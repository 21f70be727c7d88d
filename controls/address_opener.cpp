#include "controls/address_opener.h"

#include "calc/files/program_files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace norvat {

namespace {

std::function<bool(const QUrl&)>& customOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

void sayNoProgramFor(const QUrl& address, QWidget* asking) {
    // An e-mail address is copied without its "mailto:".
    const QString shown =
        address.scheme() == QLatin1String("mailto") ? address.path() : address.toString();
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    QCoreApplication::translate(
                        "AddressOpener",
                        "Tidak ada program di komputer ini yang dapat membuka alamat ini. "
                        "Salin alamat ini ke peramban web atau program surel Anda:") +
                        QStringLiteral("\n\n") + shown,
                    QMessageBox::Ok, asking);
    box.setObjectName(QStringLiteral("AddressBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

// xdg-open, the desktop's opener, as a child whose answer is heard: started detached (as
// Qt does) it finds no program or fails without a word to the user. It ends with 3 when it
// found no program and 4 when the program failed to open the address. A browser that it
// runs in its own place may keep it running long after; that is left alone, also when
// Norvat ends (the process object is never destroyed while the process runs).
void openThroughXdgOpen(const QString& opener, const QUrl& address, QWidget* asking) {
    // A failure later than this is a browser that ran and ended badly, not a failed opening.
    constexpr qint64 answerWithin = 10000;
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto clock = std::make_shared<QElapsedTimer>();
    const QPointer<QWidget> owner(asking);
    QObject::connect(process, &QProcess::finished, process,
                     [process, address, owner, clock](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         constexpr int noProgram = 3;
                         constexpr int openingFailed = 4;
                         if (status == QProcess::NormalExit &&
                             (code == noProgram || code == openingFailed) &&
                             clock->elapsed() < answerWithin)
                             sayNoProgramFor(address, owner);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, address, owner](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         sayNoProgramFor(address, owner);
                     });
    clock->start();
    process->start();
}

} // namespace

void openAddress(const QUrl& address, QWidget* asking) {
    if (!address.isValid() || address.isEmpty())
        return;
    if (customOpener()) {
        if (!customOpener()(address))
            sayNoProgramFor(address, asking);
        return;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        openThroughXdgOpen(opener, address, asking);
    else if (!QDesktopServices::openUrl(address))
        sayNoProgramFor(address, asking);
}

void setAddressOpener(std::function<bool(const QUrl&)> opener) {
    customOpener() = std::move(opener);
}

} // namespace norvat
