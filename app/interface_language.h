#pragma once

#include <QString>

namespace norvat {

// The language of Norvat's interface. It is Indonesian whatever the desktop's language:
// Norvat's own texts are written in it.
inline constexpr char interfaceLanguage[] = "id";

// The folder of the embedded catalogues.
inline constexpr char translationsFolder[] = ":/translations";

// Installs on the application every embedded catalogue of `language` (the files
// "<name>_<language>.qm"), so that Qt's own dialogs, buttons and menus speak it. Call it
// before the first window is made. Returns how many catalogues were installed.
int installTranslations(const QString& language = QString::fromLatin1(interfaceLanguage));

} // namespace norvat
