#include "controls/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <array>
#include <functional>
#include <optional>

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

// An icon that is loaded when it is first drawn or measured. Parsing an SVG drawing, or
// looking a name up in the icon theme (which reads the theme's index and folders), costs
// start-up time, and the window needs none of it before it is on the screen.
class DeferredIcon : public QIconEngine {
public:
    // The icon is what load() gives; its theme name, if any, is known without loading it.
    explicit DeferredIcon(std::function<QIcon()> load, QString themeName = QString())
        : load_(std::move(load)), themeName_(std::move(themeName)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("NorvatDeferredIcon"); }
    QString iconName() override { return themeName_; }
    // Never empty: every picture is one of our own drawings, and our drawing stands behind
    // every theme name.
    bool isNull() override { return false; }

private:
    const QIcon& icon() {
        if (!icon_)
            icon_ = load_();
        return *icon_;
    }

    std::function<QIcon()> load_;
    QString themeName_;
    std::optional<QIcon> icon_;
};

// Each drawing is parsed once for the whole program, however many controls show it.
QIcon loadedPicture(const QString& name) {
    static QHash<QString, QIcon> loaded;
    auto at = loaded.find(name);
    if (at == loaded.end()) {
        loadPictureResources();
        at = loaded.insert(name, QIcon(QStringLiteral(":/pictures/%1.svg").arg(name)));
    }
    return *at;
}

// Without a desktop icon theme the toolkit names "hicolor", the theme every other one
// falls back to, which by convention holds the applications' own icons and no command
// pictures. Looking a name up there still walks every size folder of every "hicolor" on
// the search path file by file (tens of milliseconds at the first paint where a user's
// own folder has no index cache), to find nothing.
bool desktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

// One lookup a name for the whole program: a theme without the icon is searched folder by
// folder each time.
QIcon themePicture(const QString& themeName, const QString& fallbackName) {
    static QHash<QString, QIcon> found;
    auto at = found.find(themeName);
    if (at == found.end())
        at = found.insert(themeName, themedPicture(themeName, fallbackName));
    return *at;
}

} // namespace

QIcon picture(const QString& name) {
    return QIcon(new DeferredIcon([name] { return loadedPicture(name); }));
}

QIcon themedPicture(const QString& themeName, const QString& ownName) {
    if (!desktopHasIconTheme())
        return picture(ownName);
    return QIcon::fromTheme(themeName, picture(ownName));
}

QIcon titlePicture() {
    return picture(QCoreApplication::translate(
        "Pictures", "title", "the name of the title picture drawn in this language"));
}

QIcon commandPicture(int index) {
    if (index < 0 || index >= int(themeNames.size()) || *themeNames[index] == '\0')
        return QIcon();
    const QString themeName = QString::fromLatin1(themeNames[index]);
    const QString fallbackName = QStringLiteral("command-%1").arg(index);
    return QIcon(new DeferredIcon(
        [themeName, fallbackName] { return themePicture(themeName, fallbackName); }, themeName));
}

} // namespace norvat
