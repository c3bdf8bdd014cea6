// The desktop program: answers the command line's questions (--help, --list, ...) on the
// terminal, checks for a display, starts Qt, installs the Qt back end and the program's
// resources, and runs WinMain with the arguments joined into one command line.
#include "platform/core/backend/backend.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/services/display_check.h"
#include "platform/qt/services/silent_bus_fence.h"
#include "platform/win16.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

std::string command_line(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<ConsoleAnswer> answer
        = ConsoleReply(command_line(argc, argv).c_str())) {
        std::fputs(answer->text.c_str(), answer->exit_code == 0 ? stdout : stderr);
        return answer->exit_code;
    }
    if (std::string problem = qt::display_problem(); !problem.empty()) {
        std::fprintf(stderr,
            "korvalen: cannot open the display: Korvalen needs a graphical desktop (%s)\n",
            problem.c_str());
        return 1;
    }
    // The menu stays in the window; a desktop's global menu would be looked for on the bus
    // while the main window is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    qt::SilentBusFence fence;
    QApplication application(argc, argv);
    fence.close();
    // A Wayland desktop shows no icon of a window's own: it finds the window's launcher, and
    // with it the icon, by this name, whatever the executable is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvalen"));
    qt::QtBackend backend;
    core::install_backend(&backend);
    core::install_resources(ModuleResources());

    // After QApplication has taken its own options (-display, -style, ...) out of argv.
    std::string line = command_line(argc, argv);
    int exit_code = WinMain(1, 0, line.data(), SW_SHOWNORMAL);

    core::install_backend(nullptr);
    return exit_code;
}
