#pragma once

#include <QTextBrowser>

namespace norvat {

// A text browser that screen readers take for read-only text, so they follow its caret
// line by line. The toolkit presents a text browser as a label, which a reader names and
// then leaves silent however the caret moves.
class ReadableTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReadableTextBrowser(QWidget* parent = nullptr);
};

} // namespace norvat
