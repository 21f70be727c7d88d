#pragma once

#include <QString>

// Stands in for the chosen interface language until the language choice joins this branch;
// the same names and meaning as there.
namespace norvat {

// The code of the interface language: "id", "en" or "ms". Indonesian until set.
QString interfaceLanguage();
void setInterfaceLanguage(const QString& code);

} // namespace norvat
