/*
 * Talks to the X server through Qt's connection: the hint is a property written on the window
 * itself, while the states are requested by a message to the root window.
 */
#include "platform/qt/alerts/x11_attention.h"

#include <QGuiApplication>

// After Qt: Xlib's macros (KeyPress, Expose, None, Bool) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qt {

namespace {

    Display* x11_display()
    {
        // The interface is null when Qt runs on another platform plugin, such as Wayland's.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->display() : nullptr;
    }

    constexpr long net_wm_state_add = 1;
    constexpr long source_application = 1;

} // namespace

void set_urgency_hint(WId window)
{
    Display* display = x11_display();
    if (!display)
        return;
    const auto id = static_cast<::Window>(window);
    XWMHints* hints = XGetWMHints(display, id);
    XWMHints none {};
    // XGetWMHints returns null for a window without hints; otherwise the existing ones are kept
    // and the urgency flag is added to them.
    XWMHints& urgent = hints ? *hints : none;
    urgent.flags |= XUrgencyHint;
    XSetWMHints(display, id, &urgent);
    if (hints)
        XFree(hints);
    XFlush(display);
}

void ask_for_attention(WId window)
{
    Display* display = x11_display();
    if (!display)
        return;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<::Window>(window);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = net_wm_state_add;
    event.xclient.data.l[1]
        = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_DEMANDS_ATTENTION", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
    event.xclient.data.l[3] = source_application;
    // The window manager listens on the root window with these masks; the window meant is named
    // inside the event.
    XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Xlib buffers requests, so they are pushed out now.
    XFlush(display);
}

} // namespace qt
