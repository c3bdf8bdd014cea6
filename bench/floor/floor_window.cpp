// The floor of the desktop figures: a bare Qt Widgets window with a menu bar and five check
// boxes, what Korvalen's main window shows, and nothing behind it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    for (const char* name : { "&File", "&Edit", "&Help" })
        window.menuBar()->addMenu(QString::fromLatin1(name))->addAction(QStringLiteral("Item"));
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    for (int box = 1; box <= 5; ++box)
        layout->addWidget(new QCheckBox(QStringLiteral("Program %1").arg(box)));
    window.setCentralWidget(panel);
    window.show();
    return application.exec();
}
