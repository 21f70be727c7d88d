#pragma once

#include <QComboBox>

namespace norvat {

// An editable drop-down of the twelve month names in the interface's language; any text
// counts. Its value is the month's Indonesian name, whatever language it shows.
class MonthBox : public QComboBox {
    Q_OBJECT
public:
    explicit MonthBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& value);

    static const QStringList& monthNames(); // the values: the months as the files name them

signals:
    void changed();
};

} // namespace norvat
