#include "platform/qt/alerts/message_boxes.h"

#include "platform/api/message_box.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/alerts/alert_key_guard.h"
#include "platform/qt/alerts/window_urgency.h"
#include "platform/qt/base/layer_text.h"
#include "platform/qt/base/owner_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace qt {

namespace {

    QMessageBox::StandardButtons buttons_of(UINT style)
    {
        switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_ABORTRETRYIGNORE:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case MB_YESNOCANCEL:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO:
            return QMessageBox::Yes | QMessageBox::No;
        case MB_RETRYCANCEL:
            return QMessageBox::Retry | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
        }
    }

    QMessageBox::Icon icon_of(UINT style)
    {
        switch (style & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }

    int result_of(QMessageBox::StandardButton button)
    {
        switch (button) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Abort:
            return IDABORT;
        case QMessageBox::Retry:
            return IDRETRY;
        case QMessageBox::Ignore:
            return IDIGNORE;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDOK;
        }
    }

    // A box has a title and a close button, never minimise or maximise buttons, and is at least
    // as wide as its caption. QMessageBox fixes its own size from its layout, so the width goes
    // in as a spacer across the layout's last row.
    void fit_frame(QMessageBox& box, const std::string& caption)
    {
        box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint)
            & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            grid->addItem(new QSpacerItem(core::backend().caption_width_px(caption), 0,
                              QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

    // A box with only OK answers Escape with OK and one with Cancel with Cancel; a box with
    // neither (Yes/No, Abort/Retry/Ignore) must be answered with one of its buttons. The window
    // manager's close button answers as Escape does.
    class LayerMessageBox final : public QMessageBox {
    public:
        LayerMessageBox(
            UINT style, const std::vector<std::string>& labels, QWidget* parent, BoxStack& stack)
            : QMessageBox(parent)
            , m_stack(stack)
        {
            QMessageBox::StandardButtons buttons = buttons_of(style);
            setStandardButtons(buttons);
            if (style & MB_SNOOZE)
                m_snooze = addButton(QStringLiteral("&Snooze"), QMessageBox::ActionRole);
            setIcon(icon_of(style));
            name_buttons(buttons, labels);
            if (buttons == QMessageBox::Ok)
                m_escape = button(QMessageBox::Ok);
            else if (buttons & QMessageBox::Cancel)
                m_escape = button(QMessageBox::Cancel);
        }

        // The answer a click on `clicked` gives.
        int answer_of(QAbstractButton* clicked)
        {
            return clicked != nullptr && clicked == m_snooze ? IDSNOOZE
                                                             : result_of(standardButton(clicked));
        }

        void click_snooze()
        {
            if (m_snooze)
                m_snooze->click();
        }

    protected:
        void showEvent(QShowEvent* event) override
        {
            QMessageBox::showEvent(event);
            if (!event->spontaneous())
                m_stack.place(*this);
        }

        void keyPressEvent(QKeyEvent* event) override
        {
            if (!m_escape && event->matches(QKeySequence::Cancel))
                return;
            QMessageBox::keyPressEvent(event);
        }

        // Qt's own close ends the box without a button click, so the layer would never hear of
        // the answer.
        void closeEvent(QCloseEvent* event) override
        {
            event->ignore();
            if (m_escape)
                m_escape->click();
        }

    private:
        // The labels go to the buttons in the order of the type's buttons, which the standard
        // buttons' flags follow. Qt makes the '&' of a label a mnemonic that clicks its button.
        // A labelled button drops the standard button's icon, which may no longer fit its text.
        void name_buttons(
            QMessageBox::StandardButtons buttons, const std::vector<std::string>& labels)
        {
            std::size_t next = 0;
            for (uint flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton;
                 flag <<= 1) {
                if (!(buttons & flag) || next >= labels.size())
                    continue;
                const std::string& label = labels[next++];
                if (label.empty())
                    continue;
                QAbstractButton* named = button(static_cast<QMessageBox::StandardButton>(flag));
                named->setText(layer_text(label));
                named->setIcon(QIcon());
            }
        }

        BoxStack& m_stack;
        QAbstractButton* m_escape = nullptr;
        QAbstractButton* m_snooze = nullptr;
    };

} // namespace

MessageBoxes::MessageBoxes() = default;
MessageBoxes::~MessageBoxes()
{
    for (auto& [id, open] : m_open)
        delete open.box.data();
    for (OpenBox& open : m_answered)
        delete open.box.data();
}

void MessageBoxes::show(const core::MessageBoxRequest& request, QWidget* owner_window)
{
    // The box stands above its owner while the user works with the program; otherwise (owner
    // minimised, hidden, or the user in another program or on another desktop) it stands on
    // its own, where the user is, so that an alarm is seen.
    bool beside_owner = owner_window && owner_window->isVisible() && !owner_window->isMinimized()
        && QApplication::activeWindow();
    QWidget* parent = beside_owner ? owner_window : nullptr;
    // An open menu would keep the box from taking the mouse and the keyboard.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    auto* box = new LayerMessageBox(request.style, request.labels, parent, m_stack);
    box->setWindowTitle(layer_text(request.caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(layer_text(request.text));
    // A screen reader announces the box, an alert, with its message.
    box->setAccessibleDescription(layer_text(request.text));
    m_stack.add(*box, request.alert.has_value());
    fit_frame(*box, request.caption);
    const QIcon icon = owner_window ? owner_window->windowIcon() : QApplication::windowIcon();
    box->setWindowIcon(icon);
    int id = request.id;
    QObject::connect(box, &QMessageBox::buttonClicked, box,
        [this, id](QAbstractButton* button) { answered(id, button); });
    // An alert that comes while the user works in another program leaves the keyboard there.
    // Qt gives a modal window the focus as it maps it, so such an alert is not modal for Qt;
    // the layer still keeps the program's windows from taking input while it is open. Only
    // beside another modal window must it be modal as well, or Qt would block it.
    const bool takes_keyboard
        = !request.alert || beside_owner || QApplication::activeModalWidget() != nullptr;
    box->setWindowModality(takes_keyboard ? Qt::ApplicationModal : Qt::NonModal);
    if (request.alert) {
        new AlertKeyGuard(*box, id);
        box->setAttribute(Qt::WA_ShowWithoutActivating, !takes_keyboard);
        mark_urgent(*box);
    }

    m_open[id] = OpenBox { box, owner_window };
    box->show();
    box->raise();
    if (takes_keyboard)
        box->activateWindow();
    QApplication::alert(box);
    if (request.alert)
        m_notifications.announce(id, *request.alert, icon);
}

void MessageBoxes::bring_to_front(int id)
{
    auto found = m_open.find(id);
    if (found == m_open.end() || !found->second.box)
        return;
    QMessageBox& box = *found->second.box;
    box.showNormal();
    box.raise();
    box.activateWindow();
}

// The notification's Snooze action answers as the box's own button does.
void MessageBoxes::snooze(int id)
{
    auto found = m_open.find(id);
    if (found == m_open.end() || !found->second.box)
        return;
    static_cast<LayerMessageBox&>(*found->second.box).click_snooze();
}

void MessageBoxes::answered(int id, QAbstractButton* button)
{
    auto found = m_open.find(id);
    if (found == m_open.end())
        return;
    if (!found->second.box)
        return;
    // Every box shown here is a LayerMessageBox.
    auto& box = static_cast<LayerMessageBox&>(*found->second.box);
    core::message_box_answered(id, box.answer_of(button));
    m_notifications.withdraw(id);
    // The box is inside its own signal: it is deleted later, outside Qt's handlers.
    m_answered.push_back(std::move(found->second));
    m_open.erase(found);
}

void MessageBoxes::close(int id)
{
    auto found = m_open.find(id);
    if (found == m_open.end())
        return;
    m_notifications.withdraw(id);
    take_down(found->second);
    m_open.erase(found);
}

void MessageBoxes::collect_answered()
{
    for (OpenBox& open : m_answered)
        take_down(open);
    m_answered.clear();
}

void MessageBoxes::take_down(OpenBox& open)
{
    delete open.box.data();
    give_keyboard_back(open.owner_window);
}

} // namespace qt
