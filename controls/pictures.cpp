#include "controls/pictures.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <array>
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

// A theme icon with our drawing as fallback, looked up when it is first drawn or measured:
// the theme lookup reads the icon theme's index and folders, and the window needs none of
// it before it is on the screen.
class DeferredThemeIcon : public QIconEngine {
public:
    DeferredThemeIcon(QString themeName, QString fallbackName)
        : themeName_(std::move(themeName)), fallbackName_(std::move(fallbackName)) {}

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
    QIconEngine* clone() const override { return new DeferredThemeIcon(*this); }
    QString key() const override { return QStringLiteral("NorvatDeferredThemeIcon"); }
    QString iconName() override { return themeName_; }
    // Never empty: our own drawing stands behind every theme name.
    bool isNull() override { return false; }

private:
    const QIcon& icon() {
        if (!icon_)
            icon_ = resolved(themeName_, fallbackName_);
        return *icon_;
    }

    // One lookup a name for the whole program: a theme without the icon is searched
    // folder by folder each time.
    static QIcon resolved(const QString& themeName, const QString& fallbackName) {
        static QHash<QString, QIcon> found;
        auto at = found.find(themeName);
        if (at == found.end())
            at = found.insert(themeName, QIcon::fromTheme(themeName, picture(fallbackName)));
        return *at;
    }

    QString themeName_;
    QString fallbackName_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon picture(const QString& name) {
    loadPictureResources();
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(name));
}

QIcon commandPicture(int index) {
    if (index < 0 || index >= int(themeNames.size()) || *themeNames[index] == '\0')
        return QIcon();
    return QIcon(new DeferredThemeIcon(QString::fromLatin1(themeNames[index]),
                                       QStringLiteral("command-%1").arg(index)));
}

} // namespace norvat
