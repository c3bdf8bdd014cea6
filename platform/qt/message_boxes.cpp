#include "platform/qt/message_boxes.h"

#include "platform/api/message_box.h"
#include "platform/core/backend/native_input.h"
#include "platform/qt/layer_text.h"
#include "platform/qt/owner_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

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

    // A box with only OK answers Escape with OK and one with Cancel with Cancel; a box with
    // neither (Yes/No, Abort/Retry/Ignore) must be answered with one of its buttons.
    class LayerMessageBox final : public QMessageBox {
    public:
        LayerMessageBox(UINT style, QWidget* parent)
            : QMessageBox(parent)
        {
            QMessageBox::StandardButtons buttons = buttons_of(style);
            m_escapable = buttons == QMessageBox::Ok || (buttons & QMessageBox::Cancel);
            setStandardButtons(buttons);
            setIcon(icon_of(style));
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (!m_escapable && event->matches(QKeySequence::Cancel))
                return;
            QMessageBox::keyPressEvent(event);
        }

        void closeEvent(QCloseEvent* event) override
        {
            if (!m_escapable) {
                event->ignore();
                return;
            }
            QMessageBox::closeEvent(event);
        }

    private:
        bool m_escapable = true;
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
    auto* box = new LayerMessageBox(request.style, parent);
    box->setWindowTitle(layer_text(request.caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(layer_text(request.text));
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    int id = request.id;
    QObject::connect(box, &QMessageBox::buttonClicked, box,
        [this, id](QAbstractButton* button) { answered(id, button); });

    m_open[id] = OpenBox { box, owner_window };
    box->show();
    box->raise();
    box->activateWindow();
    QApplication::alert(box);
}

void MessageBoxes::answered(int id, QAbstractButton* button)
{
    auto found = m_open.find(id);
    if (found == m_open.end())
        return;
    if (!found->second.box)
        return;
    core::message_box_answered(id, result_of(found->second.box->standardButton(button)));
    // The box is inside its own signal: it is deleted later, outside Qt's handlers.
    m_answered.push_back(std::move(found->second));
    m_open.erase(found);
}

void MessageBoxes::close(int id)
{
    auto found = m_open.find(id);
    if (found == m_open.end())
        return;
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
