#pragma once

#include <QTextBrowser>

namespace norvat {

// A text browser that screen readers take for read-only text, so they follow its caret
// line by line. The toolkit presents a text browser as a label, which a reader names and
// then leaves silent however the caret moves.
//
// In a table, Down and Up go a cell at a time in reading order (along the row, then to
// the next row): a reader reads the line the caret lands on, and the toolkit's moves keep
// to the column, so the cells beside the first were never heard.
class ReadableTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReadableTextBrowser(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace norvat
