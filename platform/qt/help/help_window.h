// The help viewer's window: the help file as HTML in a text browser, a toolbar (Contents,
// Search, Back, Forward, Help on Help) and a keyword search list beside the text.
#pragma once

#include "platform/core/help/help_service.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLineEdit;
class QListWidget;

namespace qt {

class HelpBrowser;

class HelpWindow final : public QMainWindow {
public:
    HelpWindow();

    // Shows the page asked for and brings the window up.
    void show_request(const core::HelpRequest& request);

private:
    void place_on_screen();
    void set_document(std::shared_ptr<const core::HelpDocument> document);
    void fill_keywords();
    void show_contents();
    void show_topic(const std::string& anchor);
    void show_search(const QString& key);
    void search_typed(const QString& text);
    void show_current_keyword();
    void source_changed();

    HelpBrowser* m_browser;
    QWidget* m_search_panel;
    QLineEdit* m_search_field;
    QListWidget* m_keywords;
    QAction* m_contents;
    QAction* m_search;
    std::shared_ptr<const core::HelpDocument> m_document;
    bool m_placed = false;
};

} // namespace qt
