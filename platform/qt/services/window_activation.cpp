#include "platform/qt/services/window_activation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

// After Qt: Xlib's macros (KeyPress, Expose, None, Bool) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace qt {

namespace {

    constexpr long source_application = 1;

    // The server's time now: the time stamp of a property change on a window of our own, on a
    // connection of its own so that Qt's events are left alone.
    Time server_time(Display* display)
    {
        const ::Window root = DefaultRootWindow(display);
        const ::Window probe = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
        XSelectInput(display, probe, PropertyChangeMask);
        const Atom stamp = XInternAtom(display, "_KORVALEN_TIME_STAMP", False);
        const unsigned char nothing = 0;
        XChangeProperty(display, probe, stamp, XA_STRING, 8, PropModeReplace, &nothing, 0);
        XEvent event {};
        XWindowEvent(display, probe, PropertyChangeMask, &event);
        XDestroyWindow(display, probe);
        return event.xproperty.time;
    }

    // _NET_ACTIVE_WINDOW as an application asks for it; false where the desktop is not X11.
    bool ask_window_manager_to_activate(WId window)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->display())
            return false;
        Display* display = XOpenDisplay(DisplayString(x11->display()));
        if (!display)
            return false;
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<::Window>(window);
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = source_application;
        event.xclient.data.l[1] = static_cast<long>(server_time(display));
        XSendEvent(display, DefaultRootWindow(display), False,
            SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XCloseDisplay(display);
        return true;
    }

} // namespace

void bring_forward(QWidget& window)
{
    QWidget* target = &window;
    if (!window.isVisible())
        target = QApplication::activeModalWidget();
    if (!target)
        return;
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    if (!ask_window_manager_to_activate(target->winId()))
        target->activateWindow();
}

} // namespace qt
