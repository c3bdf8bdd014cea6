/*
 * Watches and drives other programs' windows from outside in two ways: through xdotool commands
 * for searches, input and requests to the window manager, and through Xlib for reading properties,
 * geometry and stacking, for close requests and for the clipboard. The public functions that use
 * Xlib open a connection of their own and close it on return, so no event queue carries over
 * between calls. Window ids are plain numbers that can outlive their window, and most queries then
 * give an empty, zero or false result.
 */
#include "tests/desktop/support/x_desktop.h"

#include "tests/desktop/support/child_process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktop {

namespace {

    // A failed command and one without output look the same to the callers: an empty string.
    std::string xdotool(std::vector<std::string> words)
    {
        words.insert(words.begin(), "xdotool");
        CommandResult result = run_command(words);
        return result.exit_code == 0 ? result.output : std::string();
    }

    // A regular expression that matches exactly this title.
    std::string exact_title(const std::string& title)
    {
        // The search takes a pattern that may match anywhere in a title, so it is anchored at both
        // ends and special characters are escaped: "Save (1)" becomes "^Save \(1\)$".
        std::string pattern = "^";
        for (char c : title) {
            if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos)
                pattern += '\\';
            pattern += c;
        }
        return pattern + "$";
    }

    // A request on a window that has gone meanwhile fails quietly instead of ending the test.
    int ignore_error(Display*, XErrorEvent*) { return 0; }

    class XDisplay {
    public:
        XDisplay()
            : m_display(XOpenDisplay(nullptr))
        {
            if (!m_display)
                throw std::runtime_error("cannot open the X display");
            // Xlib's default handler ends the process on an error. The handler belongs to the
            // whole process, not to this connection, and stays in force after the connection is
            // closed.
            XSetErrorHandler(ignore_error);
        }
        ~XDisplay() { XCloseDisplay(m_display); }
        XDisplay(const XDisplay&) = delete;
        XDisplay& operator=(const XDisplay&) = delete;
        Display* get() const { return m_display; }

    private:
        Display* m_display;
    };

    // The root's child that holds the window: the window itself, or a window manager's frame.
    Window root_child(Display* display, Window window)
    {
        Window root = DefaultRootWindow(display);
        // Climbs from parent to parent until the next one is the root. A client inside a frame
        // takes one step to the frame, which is returned; an unmanaged window is returned at once.
        // The result is 0 when the window has gone.
        for (;;) {
            Window root_return = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, window, &root_return, &parent, &children, &count))
                return 0;
            // Xlib allocates the list of children even though only the parent is wanted here.
            if (children)
                XFree(children);
            if (parent == root || parent == 0)
                return window;
            window = parent;
        }
    }

    // The window property as 32-bit items of the given type; empty when the window has none.
    std::vector<unsigned long> property_items(
        Display* display, Window window, const char* name, Atom type)
    {
        Atom actual_type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        // Reads at most 1024 items from the start of the property; what lies beyond is not
        // fetched.
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                type, &actual_type, &format, &count, &remaining, &data)
                == Success
            && data) {
            // A property of another type still counts as Success, so type and format are checked
            // before the data is read.
            if (actual_type == type && format == 32) {
                // Xlib delivers items of format 32 as C longs, which take 64 bits on 64-bit Linux;
                // reading them as 32-bit integers would split them.
                const auto* values = reinterpret_cast<const unsigned long*>(data);
                items.assign(values, values + count);
            }
            XFree(data);
        }
        return items;
    }

} // namespace

bool has_display()
{
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none. No connection is tried here; a display that cannot be
    // opened shows up as the exception of XDisplay.
    return display && *display;
}

std::optional<WindowId> wait_for_window(const std::string& title, std::chrono::milliseconds timeout)
{
    std::optional<WindowId> found;
    wait_until(
        [&] {
            std::string ids = xdotool({ "search", "--onlyvisible", "--name", exact_title(title) });
            // Matches come one to a line and std::stoul stops at the newline, so "41\n42\n" gives
            // 41.
            if (!ids.empty())
                found = std::stoul(ids);
            return found.has_value();
        },
        timeout);
    return found;
}

// Judged by the title alone, so a window with an empty title counts as gone.
bool window_exists(WindowId window) { return !window_title(window).empty(); }

int window_pid(WindowId window)
{
    const std::string pid = xdotool({ "getwindowpid", std::to_string(window) });
    return pid.empty() ? 0 : std::stoi(pid);
}

std::string window_title(WindowId window)
{
    std::string title = xdotool({ "getwindowname", std::to_string(window) });
    if (!title.empty() && title.back() == '\n')
        title.pop_back();
    return title;
}

std::vector<WindowId> visible_windows_of(int pid)
{
    // With --all a window must meet both the process and the name condition. The pattern "." needs
    // at least one character, which leaves out windows without a name.
    std::istringstream ids(xdotool(
        { "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", "." }));
    std::vector<WindowId> windows;
    for (std::string id; std::getline(ids, id);)
        windows.push_back(std::stoul(id));
    return windows;
}

bool stacked_above(WindowId upper, WindowId lower)
{
    XDisplay display;
    Window root = DefaultRootWindow(display.get());
    // Stacking order exists only among siblings, so both windows are traced to their ancestors
    // directly under the root before they are compared.
    Window upper_top = root_child(display.get(), upper);
    Window lower_top = root_child(display.get(), lower);
    Window root_return = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display.get(), root, &root_return, &parent, &children, &count);
    // The children come bottom first.
    int upper_at = -1, lower_at = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == upper_top)
            upper_at = static_cast<int>(i);
        if (children[i] == lower_top)
            lower_at = static_cast<int>(i);
    }
    if (children)
        XFree(children);
    // An index of -1 means the window was not among the root's children; the answer is then false,
    // as it is when both share one frame.
    return upper_at >= 0 && lower_at >= 0 && upper_at > lower_at;
}

// Read from the X server: xdotool adds a window manager's frame offset to it a second time.
ScreenRect window_geometry(WindowId window)
{
    XDisplay display;
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display.get(), window, &attributes))
        throw std::runtime_error("no window " + std::to_string(window));
    int x = 0, y = 0;
    Window child = 0;
    // The position in the attributes is relative to the parent, perhaps a frame, so the window's
    // own origin is translated to the root instead. A borderless client at 4,24 in a frame at
    // 100,100 gives 104,124.
    XTranslateCoordinates(
        display.get(), window, DefaultRootWindow(display.get()), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

void click_at(int x, int y)
{
    // No --sync: it waits for a movement that never comes when the pointer is already there.
    xdotool({ "mousemove", std::to_string(x), std::to_string(y), "click", "1" });
}

void press_keys(WindowId window, const std::vector<std::string>& keys)
{
    // Waits until the focus has arrived; keys sent earlier would go to the window that had it
    // before.
    xdotool({ "windowfocus", "--sync", std::to_string(window) });
    for (const std::string& key : keys)
        xdotool({ "key", key });
}

void request_close(WindowId window)
{
    XDisplay connection;
    Display* display = connection.get();
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It is a
    // request that the program handles in its own time, so the window may still exist on return.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::optional<std::string> clipboard_text(std::chrono::milliseconds timeout)
{
    XDisplay connection;
    Display* display = connection.get();
    // Never mapped, so nothing shows on the screen; it serves as the address for the owner's
    // answer.
    const Window requestor
        = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "KORVALEN_TEST_PASTE", False);
    // The clipboard's owner is asked to store its text in the property on the requestor window and
    // to report with a SelectionNotify event.
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False),
        XInternAtom(display, "UTF8_STRING", False), property, requestor, CurrentTime);
    XFlush(display);
    XEvent event {};
    // The check returns at once when no event is there, which lets the timeout end the wait if the
    // owner never answers.
    const bool answered = wait_until(
        [&] { return XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event) == True; },
        timeout);
    std::optional<std::string> text;
    // An answer with property 0 is a refusal: no owner, or none that offers UTF-8 text.
    if (answered && event.xselection.property != 0) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        // The length counts units of four bytes, so up to 65536 * 4 = 262144 bytes are read and
        // longer text is cut there.
        if (XGetWindowProperty(display, requestor, property, 0, 1 << 16, False, AnyPropertyType,
                &type, &format, &items, &left, &data)
                == Success
            && data) {
            text = std::string(reinterpret_cast<const char*>(data), items);
            XFree(data);
        }
    }
    XDestroyWindow(display, requestor);
    return text;
}

bool has_window_manager()
{
    XDisplay display;
    return !property_items(
        display.get(), DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
                .empty();
}

WindowId active_window()
{
    XDisplay display;
    const std::vector<unsigned long> active = property_items(
        display.get(), DefaultRootWindow(display.get()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // A missing property and a stored 0 both come out as 0, no active window.
    return active.empty() ? 0 : active.front();
}

// This asks the window manager, while press_keys() sets the input focus directly. Here and in
// minimize(), --sync waits for the change, so a query that follows sees the new state.
void activate(WindowId window) { xdotool({ "windowactivate", "--sync", std::to_string(window) }); }

void minimize(WindowId window) { xdotool({ "windowminimize", "--sync", std::to_string(window) }); }

bool is_viewable(WindowId window)
{
    XDisplay display;
    XWindowAttributes attributes {};
    // IsViewable requires all ancestors to be mapped too, so a window mapped inside an unmapped
    // frame does not count. A window that has gone gives false.
    return XGetWindowAttributes(display.get(), window, &attributes)
        && attributes.map_state == IsViewable;
}

std::vector<std::string> window_states(WindowId window)
{
    XDisplay display;
    std::vector<std::string> names;
    for (unsigned long atom : property_items(display.get(), window, "_NET_WM_STATE", XA_ATOM)) {
        // Xlib allocates the name, so it is copied before it is freed.
        if (char* name = XGetAtomName(display.get(), atom)) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

bool has_state(WindowId window, const std::string& state)
{
    const std::vector<std::string> states = window_states(window);
    return std::find(states.begin(), states.end(), state) != states.end();
}

bool has_urgency_hint(WindowId window)
{
    XDisplay display;
    XWMHints* hints = XGetWMHints(display.get(), window);
    // The flags are a bit mask shared with other hints, hence the single bit test; a window
    // without hints is not urgent.
    const bool urgent = hints && (hints->flags & XUrgencyHint);
    if (hints)
        XFree(hints);
    return urgent;
}

void press_key(const std::string& key) { xdotool({ "key", key }); }

void hold_key(const std::string& key, std::chrono::milliseconds held)
{
    xdotool({ "keydown", key });
    std::this_thread::sleep_for(held);
    // The key stays down in the X server after the first command has ended, so without this
    // release it would remain pressed for whatever runs next.
    xdotool({ "keyup", key });
}

} // namespace desktop
