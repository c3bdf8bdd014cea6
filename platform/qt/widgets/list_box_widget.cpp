#include "platform/qt/widgets/list_box_widget.h"

#include "platform/api/styles.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/base/layer_text.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace qt {

namespace {

    class LayerListBox final : public QListWidget {
    public:
        LayerListBox(HWND handle, QWidget* parent)
            : QListWidget(parent)
        {
            setSelectionMode(QAbstractItemView::SingleSelection);
            setEditTriggers(QAbstractItemView::NoEditTriggers);
            // Every line is one line of the same font: a long list is laid out at once.
            setUniformItemSizes(true);
            // No line is current until one is selected, so that the first Down selects the first
            // line (Qt would make the first line current, unselected, when the list takes the
            // focus, and Down would go on to the second).
            setCurrentIndex(QModelIndex());
            connect(this, &QListWidget::itemSelectionChanged, this, [this, handle] {
                const QModelIndexList rows = selectionModel()->selectedRows();
                if (!rows.isEmpty())
                    core::native_line_selected(handle, rows.front().row());
            });
            connect(
                this, &QAbstractItemView::doubleClicked, this, [handle](const QModelIndex& line) {
                    core::post_line_double_click(handle, line.row());
                });
        }

        void show_lines(const core::Window& record)
        {
            const QSignalBlocker quiet(this);
            const auto shown = static_cast<std::size_t>(count());
            if (record.lines.size() < shown)
                clear();
            for (auto line = static_cast<std::size_t>(count()); line < record.lines.size(); ++line)
                addItem(layer_text(record.lines[line]));
            show_selection(record);
        }

        void show_selection(const core::Window& record)
        {
            const QSignalBlocker quiet(this);
            if (record.selectedLine < 0) {
                setCurrentIndex(QModelIndex());
                return;
            }
            setCurrentRow(record.selectedLine);
            scrollToItem(item(record.selectedLine));
        }

    protected:
        // A line stays selected until the user selects another, as the layer's selection does:
        // Ctrl with a click or Space, which would take the selection away, selects the line.
        QItemSelectionModel::SelectionFlags selectionCommand(
            const QModelIndex& line, const QEvent* event) const override
        {
            const QItemSelectionModel::SelectionFlags flags
                = QListWidget::selectionCommand(line, event);
            if (line.isValid()
                && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
                return QItemSelectionModel::ClearAndSelect;
            return flags;
        }
    };

    Qt::ScrollBarPolicy scroll_bar_policy(DWORD style, DWORD scroll_bar)
    {
        return (style & scroll_bar) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    }

} // namespace

QWidget* create_list_box_widget(const core::Window& record, QWidget* parent)
{
    auto* list = new LayerListBox(record.handle, parent);
    list->setVerticalScrollBarPolicy(scroll_bar_policy(record.style, WS_VSCROLL));
    list->setHorizontalScrollBarPolicy(scroll_bar_policy(record.style, WS_HSCROLL));
    if (!(record.style & WS_BORDER))
        list->setFrameShape(QFrame::NoFrame);
    list->show_lines(record);
    return list;
}

void show_list_lines(QWidget& widget, const core::Window& record)
{
    if (auto* list = dynamic_cast<LayerListBox*>(&widget))
        list->show_lines(record);
}

void show_list_selection(QWidget& widget, const core::Window& record)
{
    if (auto* list = dynamic_cast<LayerListBox*>(&widget))
        list->show_selection(record);
}

} // namespace qt
