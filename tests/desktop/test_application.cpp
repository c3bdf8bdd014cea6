/*
 * Builds the process's one QApplication on first use and reads its style name at once, so that a
 * later style change cannot alter the remembered name.
 */
#include "test_application.h"

#include <QApplication>
#include <QStyle>

namespace desktop {

QApplication& test_application()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does.
    static int argc = 1;
    static char name[] = "korvalen_desktop_tests";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
    initial_style_name();
    return application;
}

QString initial_style_name()
{
    static const QString name = QApplication::style()->name();
    return name;
}

} // namespace desktop
