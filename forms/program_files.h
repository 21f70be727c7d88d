#pragma once

#include <QString>

namespace norvat {

// "Norvat 2.0 - Kalkulator Zakat Gaji"
QString applicationTitle();

// The folder of the running program; tests may point it elsewhere.
QString programDirectory();
void setProgramDirectory(const QString& directory);

// "Norvat.ini" in the program's folder, always under exactly that name.
QString settingsFilePath();

} // namespace norvat
