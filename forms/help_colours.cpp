/*
 * Recolours the help document's HTML for a dark scheme by rewriting the hex colours inside its
 * first style element. The markup around that element passes through untouched, so colours in
 * inline attributes or later style elements stay as written.
 */
#include "forms/help_colours.h"

#include "controls/contrast.h"
#include "controls/page_colours.h"

#include <QRegularExpression>

namespace norvat {

namespace {

// A colour declaration of the style sheet: "color: #1e7042" or "background-color: #d8ecdf".
const QRegularExpression colourDeclaration(QStringLiteral(
    R"(((?<![\w-])color|background-color)(\s*:\s*)(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3})\b)"));

QString adaptedStyleSheet(const QString& styleSheet, const QPalette& scheme) {
    const QColor page = scheme.color(QPalette::Active, QPalette::Base);
    const QColor text = scheme.color(QPalette::Active, QPalette::Text);
    QString adapted;
    qsizetype copied = 0;
    for (auto it = colourDeclaration.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch declaration = it.next();
        const QColor written(declaration.captured(3));
        const QColor shown = declaration.captured(1) == QLatin1String("color")
                                 ? lightenedFor(written, page)
                                 : darkenedFor(written, text);
        // Match offsets refer to the original sheet, so a replacement of another length shifts
        // nothing. In "color: #abc;" the seven characters before the value are copied, a
        // seven-character name replaces #abc, and copying resumes at offset 11, the semicolon.
        adapted += styleSheet.mid(copied, declaration.capturedStart(3) - copied);
        adapted += shown.name();
        copied = declaration.capturedEnd(3);
    }
    adapted += styleSheet.mid(copied);
    // The document leaves its links to the viewer, whose link colour may be a dark blue.
    const QColor link = lightenedFor(scheme.color(QPalette::Active, QPalette::Link), page);
    adapted += QStringLiteral("\na { color: %1; }\n").arg(link.name());
    return adapted;
}

} // namespace

QString htmlForScheme(const QString& html, const QPalette& scheme) {
    if (!isDarkScheme(scheme))
        return html;
    const qsizetype open = html.indexOf(QLatin1String("<style"), 0, Qt::CaseInsensitive);
    const qsizetype start = open < 0 ? -1 : html.indexOf(QLatin1Char('>'), open);
    // A missing tag passes -1 down the chain, so one test of the end covers all three searches.
    const qsizetype end =
        start < 0 ? -1 : html.indexOf(QLatin1String("</style>"), start, Qt::CaseInsensitive);
    if (end < 0)
        return html;
    return html.left(start + 1) + adaptedStyleSheet(html.mid(start + 1, end - start - 1), scheme) +
           html.mid(end);
}

} // namespace norvat
