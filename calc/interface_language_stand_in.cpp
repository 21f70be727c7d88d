/*
 * Keeps one language code for the whole process, a function-local static that getter and setter
 * share.
 */
#include "calc/interface_language_stand_in.h"

namespace norvat {

namespace {
QString& chosenLanguage() {
    static QString language = QStringLiteral("id");
    return language;
}
} // namespace

QString interfaceLanguage() {
    return chosenLanguage();
}

void setInterfaceLanguage(const QString& code) {
    chosenLanguage() = code;
}

} // namespace norvat
