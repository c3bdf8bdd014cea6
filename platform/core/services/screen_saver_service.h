// What the layer needs of a back end to find and end the desktop's running screen saver.
#pragma once

namespace core {

class ScreenSaverService {
public:
    virtual ~ScreenSaverService() = default;

    virtual bool is_active() = 0;
    // Ends the running screen saver, as user activity would.
    virtual void end() = 0;
};

} // namespace core
