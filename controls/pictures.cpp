#include "controls/pictures.h"

#include <array>

// The resources live in a static library; naming their initialiser here keeps the linker
// from dropping them from programs that only use the pictures through this file.
static void loadPictureResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(norvat);
        return true;
    }();
    (void)loaded;
}

namespace norvat {

namespace {

// The freedesktop icon name of each image-list slot; empty for the unused slots 5 and 7.
constexpr std::array<const char*, 15> themeNames = {
    "document-new",           // 0 new calculation
    "document-save",          // 1 save
    "edit-cut",               // 2 cut
    "edit-copy",              // 3 copy
    "edit-paste",             // 4 paste
    "",                       // 5 unused
    "edit-clear",             // 6 delete all
    "",                       // 7 unused
    "accessories-calculator", // 8 calculator
    "x-office-calendar",      // 9 calendar
    "help-contents",          // 10 help
    "go-previous",            // 11 back
    "go-next",                // 12 calculate zakat
    "document-open",          // 13 open
    "document-print",         // 14 print
};

} // namespace

QIcon picture(const QString& name) {
    loadPictureResources();
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(name));
}

QIcon commandPicture(int index) {
    if (index < 0 || index >= int(themeNames.size()) || *themeNames[index] == '\0')
        return QIcon();
    return QIcon::fromTheme(QString::fromLatin1(themeNames[index]),
                            picture(QStringLiteral("command-%1").arg(index)));
}

} // namespace norvat
