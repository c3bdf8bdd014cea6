/*
 * Picks the native widget by the kind in the window's record, then copies the record's state onto
 * it through the show functions. Those functions can also be called one at a time when a single
 * property changes; each takes the widget and its record, and the ones that concern a single kind
 * ignore the others. Text and geometry are linked, as new text on a button or static control
 * places it again, and placing a group box places the controls inside it. The tag set at creation
 * leads from a widget back to its record.
 */
#include "platform/qt/widgets/layer_widgets.h"

#include "platform/api/styles.h"
#include "platform/core/windows/registry.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/widgets/arrow_pair.h"
#include "platform/qt/widgets/button_widgets.h"
#include "platform/qt/widgets/control_place.h"
#include "platform/qt/widgets/dialog_font.h"
#include "platform/qt/widgets/edit_widget.h"
#include "platform/qt/widgets/layer_windows.h"
#include "platform/qt/widgets/list_box_widget.h"
#include "platform/qt/widgets/menu_bar.h"
#include "platform/qt/widgets/static_widget.h"
#include "platform/qt/widgets/widget_tag.h"
#include "platform/qt/widgets/window_icon.h"

#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QTextDocument>

namespace qt {

namespace {

    QWidget* create_main_window(const core::Window& record)
    {
        // Made without a parent, unlike the other kinds.
        auto* window = new LayerMainWindow(record.handle);
        build_menu_bar(*window, record.handle, record.menu);
        if (const char* const* image = core::icon_image(record.icon))
            window->setWindowIcon(window_icon(QPixmap(image)));
        // The font goes on the central widget, from which the controls inherit it, and not on the
        // window, so the menu bar keeps its own.
        window->centralWidget()->setFont(dialog_font());
        return window;
    }

    QWidget* create_dialog(const core::Window& record, QWidget* parent)
    {
        // A dialog with the child style is embedded in its parent as a plain widget, so the frame
        // flags and the modality below do not apply to it.
        if (record.style & WS_CHILD)
            return new LayerDialog(record.handle, parent, Qt::Widget);
        // The customize hint turns off Qt's default title bar buttons, so the window asks only for
        // what the style bits add below.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and only both together mean a title
        // bar. A style with just one of them gets neither the title hint here nor the frameless
        // hint further down, which needs both bits clear.
        if ((record.style & WS_CAPTION) == WS_CAPTION)
            flags |= Qt::WindowTitleHint;
        if (record.style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (!(record.style & WS_CAPTION))
            flags |= Qt::FramelessWindowHint;
        auto* dialog = new LayerDialog(record.handle, parent, flags);
        // Modal dialogs run the layer's own loop; Qt keeps the other windows from taking input
        // and keeps the dialog above its owner.
        dialog->setWindowModality(Qt::ApplicationModal);
        return dialog;
    }

    QWidget* create_native(const core::Window& record, QWidget* parent)
    {
        switch (record.kind) {
        case core::WindowKind::TopLevel:
            return create_main_window(record);
        case core::WindowKind::Dialog:
            return create_dialog(record, parent);
        case core::WindowKind::Button:
            return create_button_widget(record, parent);
        case core::WindowKind::Edit:
            return create_edit_widget(record, parent);
        case core::WindowKind::Static:
            return create_static_widget(record, parent);
        case core::WindowKind::ScrollBar:
            return new ArrowPair(record.handle, (record.style & SBS_VERT) != 0, parent);
        case core::WindowKind::ListBox:
            return create_list_box_widget(record, parent);
        }
        return nullptr;
    }

} // namespace

QWidget* create_layer_widget(const core::Window& record, QWidget* parent)
{
    QWidget* widget = create_native(record, parent);
    // The tag has to be in place before the widget is looked up from outside: show_geometry on a
    // group box finds the records of its children by it.
    tag_widget(*widget, record.handle);
    // The layer owns the focus: Qt must neither move it on Tab nor on a click.
    widget->setFocusPolicy(Qt::NoFocus);
    // Set on the dialog so that the controls created in it inherit the font. It comes before the
    // geometry because the room a control needs depends on its font.
    if (record.kind == core::WindowKind::Dialog)
        widget->setFont(dialog_font());
    show_text_limit(*widget, record);
    show_text(*widget, record);
    show_check(*widget, record);
    show_default(*widget, record);
    show_enabled(*widget, record);
    show_tip(*widget, record);
    // Buttons and static controls were already placed by show_text; this call places the other
    // kinds as well. The lines and the selection of a list box are not filled in here and need
    // their own calls.
    show_geometry(*widget, record);
    return widget;
}

QWidget* client_area(QWidget& widget)
{
    // A main window also holds the menu bar, so its children go into the central widget. Any other
    // widget, such as a dialog or a group box, is its own client area.
    if (auto* window = qobject_cast<QMainWindow*>(&widget))
        return window->centralWidget();
    return &widget;
}

void show_text(QWidget& widget, const core::Window& record)
{
    // Scroll bars and list boxes show no window text, so theirs is ignored.
    switch (record.kind) {
    case core::WindowKind::TopLevel:
    case core::WindowKind::Dialog:
        widget.setWindowTitle(layer_text(record.text));
        break;
    case core::WindowKind::Button:
        show_button_text(widget, record);
        // A longer text may need the room beside the control.
        show_geometry(widget, record);
        break;
    case core::WindowKind::Edit:
        show_edit_text(widget, record);
        break;
    case core::WindowKind::Static:
        show_static_text(widget, record);
        show_geometry(widget, record);
        break;
    case core::WindowKind::ScrollBar:
    case core::WindowKind::ListBox:
        break;
    }
}

void show_geometry(QWidget& widget, const core::Window& record)
{
    QRect geometry = native_geometry(widget, record);
    // A dialog that is a window of its own gets a fixed size, so the user cannot resize it. The
    // size is fixed before setGeometry, which would otherwise be held to the limits of the
    // previous size.
    if (record.kind == core::WindowKind::Dialog && widget.isWindow())
        widget.setFixedSize(geometry.size());
    widget.setGeometry(geometry);
    // The controls a group box holds are placed relative to it.
    if (qobject_cast<QGroupBox*>(&widget)) {
        // Only direct children are visited, because a nested group box places its own through the
        // recursive call. A child whose tag leads to no record is passed over.
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (const core::Window* framed = core::find_window(tagged_window(child)))
                show_geometry(*child, *framed);
        }
    }
}

void show_enabled(QWidget& widget, const core::Window& record)
{
    // A disabled dialog or main window keeps its look and only stops taking input (the input
    // filter sees to that); a disabled control is drawn disabled.
    if (record.kind != core::WindowKind::TopLevel && record.kind != core::WindowKind::Dialog)
        widget.setEnabled(record.enabled);
}

void show_check(QWidget& widget, const core::Window& record)
{
    // Check marks belong to buttons alone; the test here lets create_layer_widget call this for
    // each kind of window.
    if (record.kind == core::WindowKind::Button)
        show_button_check(widget, record);
}

void show_default(QWidget& widget, const core::Window& record)
{
    if (record.kind == core::WindowKind::Button)
        show_default_look(widget, record);
}

void select_all(QWidget& widget, const core::Window& record)
{
    if (record.kind == core::WindowKind::Edit)
        select_edit_text(widget);
}

void show_text_limit(QWidget& widget, const core::Window& record)
{
    if (record.kind == core::WindowKind::Edit)
        show_edit_limit(widget, record);
}

void show_tip(QWidget& widget, const core::Window& record)
{
    // An empty tip stays an empty string, for which Qt shows no tooltip. The accessible
    // description below gets the plain text, not the converted markup, so a screen reader does not
    // read tags.
    const QString tip = layer_text(record.tip);
    // Plain text: a tip that looks like markup still shows as written, and its lines stay lines.
    const QString shown
        = tip.isEmpty() ? QString() : Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal);
    if (widget.toolTip() != shown)
        widget.setToolTip(shown);
    // Setting a description tells a listening screen reader, so only a changed one is set.
    if (widget.accessibleDescription() != tip)
        widget.setAccessibleDescription(tip);
}

void show_lines(QWidget& widget, const core::Window& record)
{
    // The record is the source of the lines, so it must be up to date before this is called; kinds
    // other than list boxes are left alone.
    if (record.kind == core::WindowKind::ListBox)
        show_list_lines(widget, record);
}

void show_selection(QWidget& widget, const core::Window& record)
{
    if (record.kind == core::WindowKind::ListBox)
        show_list_selection(widget, record);
}

} // namespace qt
