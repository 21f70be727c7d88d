#pragma once

#include <QComboBox>

namespace norvat {

// An editable drop-down of the twelve Indonesian month names; any text counts.
class MonthBox : public QComboBox {
    Q_OBJECT
public:
    explicit MonthBox(QWidget* parent = nullptr);

    QString text() const { return currentText(); }
    void setText(const QString& text);

    static const QStringList& monthNames(); // "Januari" ... "Desember"

signals:
    void changed();
};

} // namespace norvat
