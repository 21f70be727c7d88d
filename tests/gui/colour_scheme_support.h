#pragma once

// A dark colour scheme as the common dark desktop themes set it, and the contrast of a
// painted text, for the tests of the pages and the windows.

#include "controls/contrast.h"

#include <QImage>
#include <QPalette>
#include <algorithm>
#include <map>

namespace testing_support {

inline QPalette darkColourScheme() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(49, 54, 59));
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    dark.setColor(QPalette::AlternateBase, QColor(49, 54, 59));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(239, 240, 241));
    dark.setColor(QPalette::Light, QColor(70, 76, 82));
    dark.setColor(QPalette::Midlight, QColor(60, 65, 70));
    dark.setColor(QPalette::Mid, QColor(40, 44, 48));
    dark.setColor(QPalette::Dark, QColor(30, 33, 36));
    dark.setColor(QPalette::Shadow, QColor(18, 20, 21));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 113, 116));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 116));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 116));
    // Left at a dark blue, as some themes do: the program must not rely on the theme here.
    dark.setColor(QPalette::Link, QColor(0, 0, 255));
    return dark;
}

inline std::map<QRgb, int> colourCounts(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return counts;
}

// The colour that covers most of a picture: what lies behind its text.
inline QColor commonestColour(const QImage& picture) {
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, count] : colourCounts(picture))
        if (count > most) {
            most = count;
            background = colour;
        }
    return QColor(background);
}

// The contrast of the text in a picture of it: the commonest colour is what lies behind,
// the colour that differs most from it is the text.
inline double paintedTextContrast(const QImage& picture, QColor* text = nullptr) {
    const std::map<QRgb, int> counts = colourCounts(picture);
    const QColor background = commonestColour(picture);
    double best = 1;
    for (const auto& entry : counts) {
        const double ratio = norvat::contrastRatio(QColor(entry.first), background);
        if (ratio > best) {
            best = ratio;
            if (text)
                *text = QColor(entry.first);
        }
    }
    return best;
}

} // namespace testing_support
