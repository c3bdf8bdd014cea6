/*
 * Sorts a Qt key press into a virtual key, a character or nothing, and posts the first two to the
 * layer. The question and the posting run the same classification, so a key claimed beforehand is
 * also the one posted. The order of its tests matters: menu shortcuts come first, then the named
 * keys and arrows, then Alt mnemonics and last plain characters.
 */
#include "platform/qt/input/dialog_keys.h"

#include "platform/api/messages.h"
#include "platform/core/backend/native_input.h"
#include "platform/core/windows/registry.h"
#include "platform/qt/widgets/menu_bar.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

namespace qt {

namespace {

    // virtual_key counts only for Kind::Key and character only for Kind::Char; the modifiers are
    // filled in even when the kind stays None.
    struct DialogKey {
        enum class Kind { None, Key, Char } kind = Kind::None;
        WPARAM virtual_key = 0;
        char character = 0;
        core::KeyModifiers modifiers;
    };

    WPARAM arrow_key(int key)
    {
        switch (key) {
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
        }
    }

    // The letter or digit of a key, lower case, or 0.
    char mnemonic_character(int key)
    {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char>('a' + (key - Qt::Key_A));
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return static_cast<char>('0' + (key - Qt::Key_0));
        return 0;
    }

    // The virtual key that a menu shortcut can name: a letter, a digit or F1 to F12; 0 for others.
    WPARAM shortcut_key(int key)
    {
        // Qt's codes for letters and digits equal the Windows virtual keys (both are upper-case
        // ASCII), so they pass unchanged. Function keys need the shift below: F5 becomes VK_F1 +
        // 4.
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
            return static_cast<WPARAM>(key);
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
            return VK_F1 + static_cast<WPARAM>(key - Qt::Key_F1);
        return 0;
    }

    // Only a QMainWindow can claim the mnemonic; a receiver in any other window keeps its
    // Alt+letter for the layer.
    bool taken_by_menu_bar(const QWidget& receiver, const QKeyEvent& key)
    {
        auto* window = qobject_cast<const QMainWindow*>(receiver.window());
        return window && menu_bar_mnemonic(*window, key.keyCombination());
    }

    DialogKey classify(HWND control, const QWidget& receiver, const QKeyEvent& key)
    {
        const core::Window* record = core::find_window(control);
        // A control without a record counts as neither edit nor list, so its arrows and characters
        // go to the layer.
        const bool edits_text = record && record->kind == core::WindowKind::Edit;
        // The native editor and the native list take arrows and characters themselves.
        const bool takes_keys = edits_text || (record && record->kind == core::WindowKind::ListBox);
        Qt::KeyboardModifiers held = key.modifiers();
        DialogKey result;
        result.modifiers.shift = held & Qt::ShiftModifier;
        result.modifiers.alt = held & Qt::AltModifier;
        result.modifiers.control = held & Qt::ControlModifier;
        // This has to come before the Ctrl test below, which would drop a shortcut such as Ctrl+S.
        // Meta is excluded because the posted modifiers cannot express it.
        if (WPARAM key_code = shortcut_key(key.key()); key_code && !(held & Qt::MetaModifier)
            && core::is_menu_shortcut(key_code, result.modifiers)) {
            result.kind = DialogKey::Kind::Key;
            result.virtual_key = key_code;
            return result;
        }
        if (held & (Qt::ControlModifier | Qt::MetaModifier))
            return result;

        auto as_key = [&result](WPARAM virtual_key) {
            result.kind = DialogKey::Kind::Key;
            result.virtual_key = virtual_key;
            return result;
        };
        switch (key.key()) {
        case Qt::Key_Tab:
            return as_key(VK_TAB);
        case Qt::Key_Backtab:
            // Qt reports Shift+Tab as a key of its own; the layer gets VK_TAB, so Shift must be
            // set for it to tell backward from forward.
            result.modifiers.shift = true;
            return as_key(VK_TAB);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return as_key(VK_RETURN);
        case Qt::Key_Escape:
            return as_key(VK_ESCAPE);
        case Qt::Key_Space:
            // Space is text in an edit, while a list box still gives it to the layer. Alt+Space is
            // not posted from any control.
            return edits_text || result.modifiers.alt ? result : as_key(VK_SPACE);
        default:
            break;
        }
        if (WPARAM arrow = arrow_key(key.key()))
            return takes_keys ? result : as_key(arrow);

        if (result.modifiers.alt) {
            char letter = mnemonic_character(key.key());
            if (letter && !taken_by_menu_bar(receiver, key)) {
                result.kind = DialogKey::Kind::Char;
                result.character = letter;
            }
            // Returning here keeps Alt with some other key from being posted below as plain text.
            return result;
        }
        QString text = key.text();
        // Exactly one printable ASCII character passes, with its case kept: Shift+A posts 'A',
        // while an accented letter stays with the widget.
        if (!takes_keys && text.size() == 1 && text[0].isPrint() && text[0].unicode() < 0x80) {
            result.kind = DialogKey::Kind::Char;
            result.character = static_cast<char>(text[0].unicode());
        }
        return result;
    }

} // namespace

bool is_dialog_key(HWND control, const QWidget& receiver, const QKeyEvent& key)
{
    return classify(control, receiver, key).kind != DialogKey::Kind::None;
}

bool post_dialog_key(HWND control, const QWidget& receiver, const QKeyEvent& key)
{
    DialogKey dialog_key = classify(control, receiver, key);
    switch (dialog_key.kind) {
    case DialogKey::Kind::Key:
        core::post_key(dialog_key.virtual_key, dialog_key.modifiers);
        return true;
    case DialogKey::Kind::Char:
        core::post_char(dialog_key.character, dialog_key.modifiers);
        return true;
    case DialogKey::Kind::None:
        return false;
    }
    return false;
}

} // namespace qt
