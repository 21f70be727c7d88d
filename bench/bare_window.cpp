// The yardsticks for Norvat's start-up: a bare Qt window with a menu bar and a toolbar,
// started the same way as the program; with --form, the same window with a page of plain
// controls as many as Norvat's input page has (41 captions, 19 text fields, an editable
// month list and a year box) in the page's font, so a run shows how much of the start-up
// is the form itself.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>

namespace {

QWidget* formPage() {
    auto* page = new QWidget;
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    page->setFont(font);
    page->setMinimumSize(780, 1267);
    constexpr int fields = 21;
    for (int i = 0; i < fields; ++i) {
        (new QLabel(QStringLiteral("Caption of field %1").arg(i + 1), page))->move(76, 20 + i * 58);
        QWidget* field = nullptr;
        if (i == 0) {
            auto* months = new QComboBox(page);
            months->setEditable(true);
            months->addItems({QStringLiteral("Januari"), QStringLiteral("Februari")});
            field = months;
        } else if (i == 1) {
            field = new QSpinBox(page);
        } else {
            field = new QLineEdit(QStringLiteral("0,00"), page);
        }
        field->setGeometry(76, 38 + i * 58, 121, 21);
    }
    for (int i = 0; i < 41 - fields; ++i)
        (new QLabel(QStringLiteral("Other text %1").arg(i + 1), page))->move(300, 38 + i * 58);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool form = app.arguments().contains(QStringLiteral("--form"));
    QMainWindow window;
    window.setWindowTitle(form ? QStringLiteral("Bare form") : QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Open"));
    tools->addAction(QStringLiteral("Save"));
    window.setCentralWidget(form ? formPage() : new QLabel(QStringLiteral("Bare window")));
    window.showMaximized();
    return app.exec();
}
