/*
 * Keeps the program's fixed addresses together and builds the links from them, so the e-mail and
 * messenger texts shown and the addresses they open share one constant.
 */
#include "forms/program_links.h"

#include <QCoreApplication>

namespace norvat {

namespace {
const QString homePage = QStringLiteral("https://norvat.org/");
const QString email = QStringLiteral("penulis@norvat.org");
const QString messenger = QStringLiteral("norvat_zakat");
const QString messengerProfiles = QStringLiteral("https://profiles.yahoo.com/");
} // namespace

QUrl homePageAddress() {
    return QUrl(homePage);
}

QString authorEmail() {
    return email;
}

QUrl authorEmailAddress() {
    return QUrl(QStringLiteral("mailto:") + email);
}

QString messengerId() {
    return messenger;
}

QUrl messengerProfileAddress() {
    // The id is appended as it stands, so the base must end in a slash.
    return QUrl(messengerProfiles + messenger);
}

QString aboutNote() {
    return QCoreApplication::translate("ProgramLinks", "Hak cipta © Tim Pengembang Norvat");
}

} // namespace norvat
