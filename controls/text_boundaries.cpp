/*
 * Splits a text into characters, words, sentences or paragraphs and finds the piece at, before or
 * after an offset. One predicate decides whether a piece starts at a position; two scans walk back
 * and forward from the offset until it holds or the text ends, so they always finish. The
 * neighbours are found by asking for the piece just beyond an edge of the current one, which makes
 * adjoining pieces meet without gap or overlap.
 */
#include "controls/text_boundaries.h"

#include <algorithm>

namespace norvat {

namespace {

bool isLineEnd(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

bool isLetterOrDigit(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

// Marks that stay inside a word between two letters or digits: "1.200.000,00", "Qur'an".
bool joinsWord(QChar c) {
    return c == u'.' || c == u',' || c == u'\'' || c == QChar(0x2019);
}

bool endsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?';
}

// Quotes and brackets that may close a sentence after its full stop.
bool closesSentence(QChar c) {
    return c == u')' || c == u']' || c == u'"' || c == u'\'' || c == QChar(0x201D) ||
           c == QChar(0x2019);
}

} // namespace

int TextBoundaries::clamped(int offset) const {
    const int length = static_cast<int>(text_.size());
    // Tested before the clamp, which would turn -1 into 0 as it does other negative offsets.
    if (offset == -1)
        return length;
    return std::clamp(offset, 0, length);
}

bool TextBoundaries::startsAt(int position, QAccessible::TextBoundaryType boundary) const {
    const int length = static_cast<int>(text_.size());
    const auto inWord = [&](int i) {
        const QChar c = text_[i];
        if (isLetterOrDigit(c))
            return true;
        // A joiner needs a letter or digit on both sides: in "1.200." the first full stop is
        // inside the word, the last is not.
        return joinsWord(c) && i > 0 && i + 1 < length && isLetterOrDigit(text_[i - 1]) &&
               isLetterOrDigit(text_[i + 1]);
    };
    switch (boundary) {
    case QAccessible::WordBoundary: {
        // In "  ab cd" position 2 is no start, since no word precedes it, but position 5 is; the
        // first word is thus [0, 5).
        if (!inWord(position) || inWord(position - 1))
            return false;
        // The first word starts at the text's start, with what comes before it.
        for (int before = position - 2; before >= 0; --before)
            if (inWord(before))
                return true;
        return false;
    }
    case QAccessible::SentenceBoundary: {
        if (isLineEnd(text_[position - 1]))
            return true;
        // Spaces after a sentence belong to it, so the next one starts at its first visible
        // character.
        if (text_[position].isSpace())
            return false;
        int i = position - 1;
        if (!text_[i].isSpace())
            return false;
        // In "Hi.) Go" position 5 steps back over the space and the bracket to the full stop and
        // is a start. The walk halts at a line end: the sentence already started right after it,
        // and its indentation must not start another.
        while (i > 0 && text_[i].isSpace() && !isLineEnd(text_[i]))
            --i;
        while (i > 0 && closesSentence(text_[i]))
            --i;
        return endsSentence(text_[i]);
    }
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return isLineEnd(text_[position - 1]);
    case QAccessible::CharBoundary:
        // A surrogate pair is one character.
        return !(text_[position].isLowSurrogate() && text_[position - 1].isHighSurrogate());
    case QAccessible::NoBoundary:
        return false;
    }
    return false;
}

int TextBoundaries::pieceStart(int offset, QAccessible::TextBoundaryType boundary) const {
    int position = offset;
    while (position > 0 && !startsAt(position, boundary))
        --position;
    return position;
}

int TextBoundaries::pieceEnd(int offset, QAccessible::TextBoundaryType boundary) const {
    const int length = static_cast<int>(text_.size());
    // One past the offset, so that a piece starting at the offset is not taken for its own end.
    int position = offset + 1;
    while (position < length && !startsAt(position, boundary))
        ++position;
    return std::min(position, length);
}

TextSpan TextBoundaries::at(int offset, QAccessible::TextBoundaryType boundary) const {
    const int length = static_cast<int>(text_.size());
    offset = clamped(offset);
    if (length == 0)
        return {};
    if (boundary == QAccessible::NoBoundary)
        return {0, length};
    if (offset == length) {
        if (boundary == QAccessible::CharBoundary)
            return {length, length};
        // Past the last character the scans would read outside the text, so the end counts as part
        // of the last piece.
        offset = length - 1;
    }
    return {pieceStart(offset, boundary), pieceEnd(offset, boundary)};
}

TextSpan TextBoundaries::before(int offset, QAccessible::TextBoundaryType boundary) const {
    const TextSpan here = at(offset, boundary);
    // Without this test the call below would pass -1, which means the end of the text.
    if (here.start == 0)
        return {};
    return at(here.start - 1, boundary);
}

TextSpan TextBoundaries::after(int offset, QAccessible::TextBoundaryType boundary) const {
    const int length = static_cast<int>(text_.size());
    const TextSpan here = at(offset, boundary);
    if (here.end >= length)
        return {length, length};
    // The forward scan stopped here because a piece starts here, so the result begins exactly at
    // this offset.
    return at(here.end, boundary);
}

QString TextBoundaries::answer(Side side, int offset, QAccessible::TextBoundaryType boundary,
                               int* startOffset, int* endOffset) const {
    const TextSpan span = side == Side::Before ? before(offset, boundary)
                          : side == Side::At   ? at(offset, boundary)
                                               : after(offset, boundary);
    *startOffset = span.start;
    *endOffset = span.end;
    return text_.mid(span.start, span.end - span.start);
}

} // namespace norvat
