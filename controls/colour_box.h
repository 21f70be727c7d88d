#pragma once

#include "calc/text/colour_text.h"

#include <QComboBox>

namespace norvat {

// "Custom..." then the 52 named colours with their swatches. A colour without a name goes
// into the custom entry; choosing "Custom..." opens the colour dialog.
class ColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);

    Colour value() const;
    void setValue(Colour colour);

    void showPopup() override;

private:
    // The width the widest entry of the open list needs to be shown whole.
    int widestEntry() const;
};

} // namespace norvat
