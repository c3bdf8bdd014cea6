// Turns a wheel's angle deltas into whole notches of 15 degrees, keeping the rest of a fine
// (touchpad) turn for the next event.
#pragma once

class QWheelEvent;

namespace qt {

class WheelNotches {
public:
    // The whole notches this event completes: positive away from the user.
    int add(const QWheelEvent& event);

private:
    int m_rest = 0; // in eighths of a degree
};

} // namespace qt
