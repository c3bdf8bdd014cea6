// The layer on the Qt back end inside the test program, with a widget style and a desktop font
// size of the test's choice, the program's resources (or the test's own) and a shown main window
// for the panels, so that a test reads the real widgets the layer makes for the dialogs.
#pragma once

#include "platform/win16.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace desktop {

class QtLayerBed {
public:
    // style: a QStyleFactory key; point_size: the desktop font's size, 0 to keep it; resources:
    // the dialog templates to open, the program's when none are given.
    QtLayerBed(
        const QString& style, double point_size, const ModuleResourceSet* resources = nullptr);
    ~QtLayerBed();
    QtLayerBed(const QtLayerBed&) = delete;
    QtLayerBed& operator=(const QtLayerBed&) = delete;

    HWND main_window() const { return m_main; }
    // A dialog from the program's templates: a panel in the main window or a box above it,
    // shown. The bed's loop gives it its dialog keys.
    HWND open(const char* template_name, DLGPROC proc);
    QWidget* widget(HWND window) const;
    QWidget* control(HWND dialog, int id) const { return widget(GetDlgItem(dialog, id)); }
    // Runs the layer's messages and Qt's events until neither has any left.
    void settle();
    // Whether the main window became the active window, so that the native focus is real.
    bool main_window_active();

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
    HWND m_main = 0;
    std::vector<HWND> m_dialogs;
};

} // namespace desktop
