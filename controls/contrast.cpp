/*
 * Measures how well two colours can be told apart and shifts one until it reads against the other.
 * The three adjusting functions return a colour untouched if it already meets the ratio; otherwise
 * they step its HSL lightness and test each shade with contrastRatio, which rests on
 * relativeLuminance. If no step is enough they end in opaque white or black, which may still fall
 * short.
 */
#include "controls/contrast.h"

#include <algorithm>
#include <cmath>

namespace norvat {

namespace {

// Undoes the sRGB curve of a channel from 0 to 1, because the luminance weights hold only for
// linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so argument order does not matter; white against black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lightenedFor(const QColor& colour, const QColor& background, double ratio) {
    // Below this a background reads as dark: mid grey and darker.
    constexpr double darkLuminance = 0.18;
    if (relativeLuminance(background) >= darkLuminance ||
        contrastRatio(colour, background) >= ratio)
        return colour;
    const QColor hsl = colour.toHsl();
    for (int lightness = hsl.lightness(); lightness <= 255; ++lightness) {
        const QColor lighter =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
        if (contrastRatio(lighter, background) >= ratio)
            return lighter.toRgb();
    }
    return QColor(Qt::white);
}

QColor standingOutFrom(const QColor& colour, const QColor& background, double ratio) {
    if (contrastRatio(colour, background) >= ratio)
        return colour;
    // Heads for the end with more room: at background luminance 0.5 black gives 0.55 / 0.05 = 11
    // and white only 1.05 / 0.55 = 1.9, so it darkens.
    const bool lighten =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    const QColor hsl = colour.toHsl();
    const int step = lighten ? 1 : -1;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += step) {
        const QColor shade =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
        if (contrastRatio(shade, background) >= ratio)
            return shade.toRgb();
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

QColor darkenedFor(const QColor& background, const QColor& text, double ratio) {
    // Text lighter than mid grey: the counterpart of the dark background above.
    constexpr double lightLuminance = 0.18;
    if (relativeLuminance(text) < lightLuminance || contrastRatio(background, text) >= ratio)
        return background;
    const QColor hsl = background.toHsl();
    // Starting from the present lightness makes the first shade that passes the smallest change.
    for (int lightness = hsl.lightness(); lightness >= 0; --lightness) {
        const QColor darker =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
        if (contrastRatio(darker, text) >= ratio)
            return darker.toRgb();
    }
    return QColor(Qt::black);
}

} // namespace norvat
