#pragma once

#include <QAccessible>
#include <QString>

namespace norvat {

// Where a piece of text lies: [start, end).
struct TextSpan {
    int start = 0;
    int end = 0;

    bool operator==(const TextSpan&) const = default;
};

// The pieces a screen reader asks for when it reads or moves by character, word,
// sentence, paragraph or line, found by plain scans that always end. The toolkit's own
// answer walks a boundary finder that never stops at the end of the text (and at its start
// when it begins with a space or punctuation), which freezes the program for good.
//
// A word runs from the first letter or digit of a word to the first of the next, so the
// spaces and punctuation after it belong to it; a sentence ends after ".", "!" or "?" with
// the spaces that follow, or after a line end; a paragraph and a line end after a line end
// (a field's text has no other lines). Text before the first word or sentence belongs to
// it. An offset past either end is taken as that end; -1 is the end.
class TextBoundaries {
public:
    explicit TextBoundaries(const QString& text) : text_(text) {}

    // The piece that holds `offset`; at the end of the text the last piece (a character
    // there is none: an empty span at the end).
    TextSpan at(int offset, QAccessible::TextBoundaryType boundary) const;
    // The piece that ends where the piece at `offset` starts; empty at the start.
    TextSpan before(int offset, QAccessible::TextBoundaryType boundary) const;
    // The piece that starts where the piece at `offset` ends; empty at the end.
    TextSpan after(int offset, QAccessible::TextBoundaryType boundary) const;

    enum class Side { Before, At, After };
    // The answer to a reader's query: the piece's text, its span in the out parameters.
    QString answer(Side side, int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                   int* endOffset) const;

private:
    int clamped(int offset) const;
    // True when a piece of this kind starts at `position` (0 < position < length).
    bool startsAt(int position, QAccessible::TextBoundaryType boundary) const;
    int pieceStart(int offset, QAccessible::TextBoundaryType boundary) const;
    int pieceEnd(int offset, QAccessible::TextBoundaryType boundary) const;

    QString text_;
};

} // namespace norvat
