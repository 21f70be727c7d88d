#include "controls/colour_box.h"

#include "controls/colour_role.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace norvat {

namespace {

constexpr int customEntry = 0;

// The names the list shows, as calc spells them out of the colour names ("Sky Blue" for
// "clSkyBlue"), here so that the catalogues carry them; translated where shown.
[[maybe_unused]] const char* const shownColourNames[] = {
    QT_TRANSLATE_NOOP("ColourNames", "Black"),
    QT_TRANSLATE_NOOP("ColourNames", "Maroon"),
    QT_TRANSLATE_NOOP("ColourNames", "Green"),
    QT_TRANSLATE_NOOP("ColourNames", "Olive"),
    QT_TRANSLATE_NOOP("ColourNames", "Navy"),
    QT_TRANSLATE_NOOP("ColourNames", "Purple"),
    QT_TRANSLATE_NOOP("ColourNames", "Teal"),
    QT_TRANSLATE_NOOP("ColourNames", "Gray"),
    QT_TRANSLATE_NOOP("ColourNames", "Silver"),
    QT_TRANSLATE_NOOP("ColourNames", "Red"),
    QT_TRANSLATE_NOOP("ColourNames", "Lime"),
    QT_TRANSLATE_NOOP("ColourNames", "Yellow"),
    QT_TRANSLATE_NOOP("ColourNames", "Blue"),
    QT_TRANSLATE_NOOP("ColourNames", "Fuchsia"),
    QT_TRANSLATE_NOOP("ColourNames", "Aqua"),
    QT_TRANSLATE_NOOP("ColourNames", "White"),
    QT_TRANSLATE_NOOP("ColourNames", "Money Green"),
    QT_TRANSLATE_NOOP("ColourNames", "Sky Blue"),
    QT_TRANSLATE_NOOP("ColourNames", "Cream"),
    QT_TRANSLATE_NOOP("ColourNames", "Med Gray"),
    QT_TRANSLATE_NOOP("ColourNames", "Active Border"),
    QT_TRANSLATE_NOOP("ColourNames", "Active Caption"),
    QT_TRANSLATE_NOOP("ColourNames", "App Work Space"),
    QT_TRANSLATE_NOOP("ColourNames", "Background"),
    QT_TRANSLATE_NOOP("ColourNames", "Btn Face"),
    QT_TRANSLATE_NOOP("ColourNames", "Btn Highlight"),
    QT_TRANSLATE_NOOP("ColourNames", "Btn Shadow"),
    QT_TRANSLATE_NOOP("ColourNames", "Btn Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Caption Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Default"),
    QT_TRANSLATE_NOOP("ColourNames", "Gradient Active Caption"),
    QT_TRANSLATE_NOOP("ColourNames", "Gradient Inactive Caption"),
    QT_TRANSLATE_NOOP("ColourNames", "Gray Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Highlight"),
    QT_TRANSLATE_NOOP("ColourNames", "Highlight Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Hot Light"),
    QT_TRANSLATE_NOOP("ColourNames", "Inactive Border"),
    QT_TRANSLATE_NOOP("ColourNames", "Inactive Caption"),
    QT_TRANSLATE_NOOP("ColourNames", "Inactive Caption Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Info Bk"),
    QT_TRANSLATE_NOOP("ColourNames", "Info Text"),
    QT_TRANSLATE_NOOP("ColourNames", "Menu"),
    QT_TRANSLATE_NOOP("ColourNames", "Menu Bar"),
    QT_TRANSLATE_NOOP("ColourNames", "Menu Highlight"),
    QT_TRANSLATE_NOOP("ColourNames", "Menu Text"),
    QT_TRANSLATE_NOOP("ColourNames", "None"),
    QT_TRANSLATE_NOOP("ColourNames", "Scroll Bar"),
    QT_TRANSLATE_NOOP("ColourNames", "3 D Dk Shadow"),
    QT_TRANSLATE_NOOP("ColourNames", "3 D Light"),
    QT_TRANSLATE_NOOP("ColourNames", "Window"),
    QT_TRANSLATE_NOOP("ColourNames", "Window Frame"),
    QT_TRANSLATE_NOOP("ColourNames", "Window Text"),
};

QString shownName(const NamedColour& named) {
    return QCoreApplication::translate("ColourNames", spacedColourName(named.name).c_str());
}

// What the swatch shows: the colour itself, white for "no colour", black for "default".
QColor swatchColour(Colour colour) {
    if (colour == clNone)
        return Qt::white;
    if (colour == clDefault)
        return Qt::black;
    return toQColor(colour);
}

Colour fromQColor(const QColor& colour) {
    return Colour(colour.red()) | Colour(colour.green()) << 8 | Colour(colour.blue()) << 16;
}

// A filled square with a dark frame, drawn for the box's screen so it stays sharp.
QIcon swatch(const QComboBox& box, Colour colour) {
    const QSize size = box.iconSize();
    const qreal ratio = box.devicePixelRatioF();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(swatchColour(colour));
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return QIcon(pixmap);
}

Colour entryColour(const QComboBox& box, int index) {
    return box.itemData(index).value<Colour>();
}

void setCustomColour(QComboBox& box, Colour colour) {
    box.setItemData(customEntry, QVariant::fromValue(colour));
    box.setItemIcon(customEntry, swatch(box, colour));
}

// The colour dialog, preset to the custom colour; OK makes its choice the custom colour.
void pickCustomColour(QComboBox& box) {
    QColorDialog dialog(swatchColour(entryColour(box, customEntry)), &box);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // The toolkit's own dialog: a widget of this program like every other window.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        setCustomColour(box, fromQColor(dialog.selectedColor()));
    box.setCurrentIndex(customEntry);
}

} // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    addItem(swatch(*this, clBlack), tr("Custom..."), QVariant::fromValue(clBlack));
    for (const NamedColour& named : namedColours())
        addItem(swatch(*this, named.value), shownName(named), QVariant::fromValue(named.value));
    setValue(clBlack);
    // Only the user's choice opens the dialog, not a value set by the program.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == customEntry)
            pickCustomColour(*this);
    });
}

Colour ColourBox::value() const {
    return entryColour(*this, currentIndex());
}

void ColourBox::setValue(Colour colour) {
    // The named entries are searched first, so black selects Black, not "Custom...".
    for (int index = customEntry + 1; index < count(); ++index) {
        if (entryColour(*this, index) == colour) {
            setCurrentIndex(index);
            return;
        }
    }
    setCustomColour(*this, colour);
    setCurrentIndex(customEntry);
}

void ColourBox::showPopup() {
    QComboBox::showPopup();
    // Qt makes the open list as wide as the box needs for its widest text; a style that draws
    // the list as a menu gives each entry wider margins, and a long name was cut in the middle.
    QWidget* list = view()->window();
    const int wanted = widestEntry() + list->width() - view()->viewport()->width();
    if (wanted <= list->width())
        return;
    QRect place = list->geometry();
    place.setWidth(wanted);
    // Still whole on the screen: it grows to the left where the right has no room.
    if (const QScreen* screen = list->screen())
        place.moveRight(std::min(place.right(), screen->availableGeometry().right()));
    list->setGeometry(place);
}

int ColourBox::widestEntry() const {
    QStyleOptionComboBox box;
    initStyleOption(&box);
    const bool drawnAsMenu = style()->styleHint(QStyle::SH_ComboBox_Popup, &box, this);
    const QFontMetrics metrics = view()->fontMetrics();
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        int width = view()->sizeHintForIndex(model()->index(row, 0)).width();
        if (drawnAsMenu) {
            // Measured as a menu measures its items: the text, then the style's margins.
            QStyleOptionMenuItem entry;
            entry.initFrom(view());
            entry.menuItemType = QStyleOptionMenuItem::Normal;
            entry.text = itemText(row);
            entry.icon = itemIcon(row);
            entry.maxIconWidth = iconSize().width() + 4;
            entry.font = view()->font();
            const QSize text(metrics.horizontalAdvance(entry.text), metrics.height());
            width = std::max(
                width, style()->sizeFromContents(QStyle::CT_MenuItem, &entry, text, this).width());
        }
        widest = std::max(widest, width);
    }
    return widest;
}

} // namespace norvat
