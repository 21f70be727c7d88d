#include "controls/colour_box.h"

#include "controls/colour_role.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace norvat {

namespace {

constexpr int customEntry = 0;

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
    addItem(swatch(*this, clBlack), QStringLiteral("Custom..."), QVariant::fromValue(clBlack));
    for (const NamedColour& named : namedColours())
        addItem(swatch(*this, named.value), QString::fromStdString(spacedColourName(named.name)),
                QVariant::fromValue(named.value));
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

} // namespace norvat
