// The program's open message boxes as they stand on the screen: a box that opens while others
// are open is cascaded clear of them, and an alert stays above the boxes that opened after it and
// are no alerts.
#pragma once

#include <QMessageBox>
#include <QPointer>

#include <vector>

namespace qt {

class BoxStack {
public:
    // Before the box is first shown. Boxes stand above other programs' windows; one that is no
    // alert, opened while an alert is open, stands below that alert.
    void add(QMessageBox& box, bool alert);
    // From the box's show event, once it has its size and its centred place, before it is mapped.
    void place(QMessageBox& box);

private:
    struct Entry {
        QPointer<QMessageBox> box;
        bool alert = false;
        bool above_alerts = true;
    };
    void forget_closed();

    std::vector<Entry> m_boxes;
};

} // namespace qt
