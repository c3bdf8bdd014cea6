#include "tests/desktop/support/test_application.h"

#include <QApplication>
#include <QStyle>

namespace desktop {

QApplication& test_application()
{
    static int argc = 1;
    static char name[] = "korvalen_desktop_tests";
    static char* argv[] = { name, nullptr };
    // Never destroyed: the back end's services keep Qt objects in statics, which the exit
    // destroys, and Qt's clean-up at the end of an application must not run after them.
    static QApplication* application = new QApplication(argc, argv);
    initial_style_name();
    return *application;
}

QString initial_style_name()
{
    static const QString name = QApplication::style()->name();
    return name;
}

} // namespace desktop
