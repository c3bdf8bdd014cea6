/*
 * Keeps at most one read notifier per descriptor; the map owns it, so erasing an entry ends that
 * watch.
 */
#include "platform/qt/services/descriptor_watches.h"

namespace qt {

void DescriptorWatches::watch(int fd, const std::function<void()>& readable)
{
    // Erased first, so a repeated call replaces the earlier watch.
    m_notifiers.erase(fd);
    if (!readable || fd < 0)
        return;
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(
        notifier.get(), &QSocketNotifier::activated, notifier.get(), [call = readable] { call(); });
    m_notifiers[fd] = std::move(notifier);
}

} // namespace qt
