// The layer's descriptors watched on Qt's event dispatcher: their calls run from the native wait,
// in whatever loop of the layer's waits.
#pragma once

#include <QSocketNotifier>

#include <functional>
#include <map>
#include <memory>

namespace qt {

class DescriptorWatches {
public:
    // An empty function ends the descriptor's watch.
    void watch(int fd, const std::function<void()>& readable);

private:
    std::map<int, std::unique_ptr<QSocketNotifier>> m_notifiers;
};

} // namespace qt
