/*
 * Builds the help window and steers it. A request first hands over its document, which refills the
 * keyword list if the text is new, then picks the page, and at last the window comes to the front.
 * The keyword list has one row for each entry of the document's index, in the same order, so a row
 * number leads straight to an anchor. Loading and history are the browser's work; its signals
 * drive Back, Forward and the window title.
 */
#include "platform/qt/help/help_window.h"

#include "platform/qt/base/layer_text.h"
#include "platform/qt/help/help_browser.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace qt {

using Page = core::HelpRequest::Page;

// The widgets start without a parent; the layout, the splitter and setCentralWidget bring them
// into the window, which then owns them.
HelpWindow::HelpWindow()
    : m_browser(new HelpBrowser)
    , m_search_panel(new QWidget)
    , m_search_field(new QLineEdit)
    , m_keywords(new QListWidget)
{
    setWindowTitle(tr("Help"));

    auto* search_layout = new QVBoxLayout(m_search_panel);
    search_layout->setContentsMargins(0, 0, 0, 0);
    auto* search_label = new QLabel(tr("&Type a word, then press Enter:"));
    search_label->setBuddy(m_search_field);
    search_layout->addWidget(search_label);
    search_layout->addWidget(m_search_field);
    search_layout->addWidget(m_keywords);
    // Matches the Search action, which starts unchecked; from here on its toggled signal shows and
    // hides the panel.
    m_search_panel->hide();

    auto* splitter = new QSplitter;
    splitter->addWidget(m_search_panel);
    splitter->addWidget(m_browser);
    // Index 1 is the browser: it takes the extra width when the window grows, and the search panel
    // keeps its own.
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    QToolBar* toolbar = addToolBar(tr("Help"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_contents = toolbar->addAction(tr("&Contents"), this, [this] { show_contents(); });
    m_search = toolbar->addAction(tr("&Search"));
    m_search->setCheckable(true);
    connect(m_search, &QAction::toggled, this, [this](bool on) {
        m_search_panel->setVisible(on);
        if (on)
            m_search_field->setFocus();
    });
    // An action apart from Search, which would close an open panel when triggered again; this one
    // leaves it open and selects the old text.
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        // Disabling Search does not disable this shortcut, so it checks for a document itself.
        if (m_document)
            show_search(m_search_field->text());
    });
    QAction* back = toolbar->addAction(tr("&Back"), m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = toolbar->addAction(tr("&Forward"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    toolbar->addAction(tr("&Help on Help"), m_browser, &HelpBrowser::show_help_on_help);
    m_contents->setEnabled(false);
    m_search->setEnabled(false);

    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::source_changed);
    // textEdited comes from the user's typing but not from setText, which is why show_search calls
    // search_typed itself.
    connect(m_search_field, &QLineEdit::textEdited, this, &HelpWindow::search_typed);
    connect(m_search_field, &QLineEdit::returnPressed, this, &HelpWindow::show_current_keyword);
    connect(m_keywords, &QListWidget::itemActivated, this, &HelpWindow::show_current_keyword);
}

void HelpWindow::show_request(const core::HelpRequest& request)
{
    // A request without a document works on the one already held.
    if (request.document)
        set_document(request.document);
    switch (request.page) {
    case Page::Contents:
        show_contents();
        break;
    case Page::Topic:
        show_topic(request.anchor);
        break;
    case Page::Search:
        // Otherwise the first request, if it is a search, would open beside an empty page.
        if (m_browser->source().isEmpty())
            show_contents();
        show_search(layer_text(request.key));
        break;
    case Page::HelpOnHelp:
        m_browser->show_help_on_help();
        break;
    }
    if (isMinimized())
        showNormal();
    // Done once, so that later requests leave the window where the user has put it.
    if (!m_placed)
        place_on_screen();
    show();
    raise();
    activateWindow();
}

// The window's first place: its usual size where the screen has room for it, else as much of
// the screen as leaves room for the window manager's frame and panels, in the screen's middle.
// At a scale of 2 the usual size takes more than a small laptop screen.
void HelpWindow::place_on_screen()
{
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown_on)
        return;
    const QRect room = shown_on->availableGeometry();
    const QSize usual(780, 560);
    // Each side is limited on its own: a free area of 800 by 600 allows 720 by 510, which cuts
    // down both sides, while 1920 by 1080 leaves the usual size as it is.
    const QSize size = usual.boundedTo(QSize(room.width() * 9 / 10, room.height() * 85 / 100));
    resize(size);
    move(room.center() - QPoint(size.width() / 2, size.height() / 2));
    m_placed = true;
}

void HelpWindow::set_document(std::shared_ptr<const core::HelpDocument> document)
{
    // Has to be compared before m_document is replaced. The same text read again keeps the list
    // and its current row.
    const bool new_index = !m_document || m_document->html != document->html;
    m_document = document;
    m_browser->set_document(std::move(document));
    if (new_index)
        fill_keywords();
    m_contents->setEnabled(true);
    m_search->setEnabled(true);
}

void HelpWindow::fill_keywords()
{
    m_keywords->clear();
    // Nothing may be skipped or sorted here, or rows and index entries would no longer pair up.
    for (const core::HelpKeyword& entry : m_document->index)
        m_keywords->addItem(layer_text(entry.keyword));
}

void HelpWindow::show_contents() { m_browser->show_document(); }

void HelpWindow::show_topic(const std::string& anchor)
{
    m_browser->show_document(QString::fromStdString(anchor));
}

void HelpWindow::show_search(const QString& key)
{
    // Shows the panel through the toggled signal. An action already checked sends none, so the
    // focus is set again below.
    m_search->setChecked(true);
    m_search_field->setText(key);
    search_typed(key);
    m_search_field->setFocus();
    m_search_field->selectAll();
}

// The list follows the typing to the first keyword that does not sort before the text.
void HelpWindow::search_typed(const QString& text)
{
    if (!m_document)
        return;
    const core::HelpKeyword* start = core::search_start(*m_document, text.toStdString());
    if (!start)
        return;
    // The result points into the index itself, so its distance from the first entry is the row:
    // the fourth entry gives row 3.
    const int row = static_cast<int>(start - m_document->index.data());
    m_keywords->setCurrentRow(row);
    m_keywords->scrollToItem(m_keywords->item(row), QAbstractItemView::PositionAtTop);
}

void HelpWindow::show_current_keyword()
{
    const int row = m_keywords->currentRow();
    // The current row is -1 while no keyword is chosen, and Enter then does nothing.
    if (!m_document || row < 0 || static_cast<std::size_t>(row) >= m_document->index.size())
        return;
    show_topic(m_document->index[static_cast<std::size_t>(row)].anchor);
}

void HelpWindow::source_changed()
{
    // Back and Forward change the source too, so the title follows them; a page without a title
    // gets the plain one.
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}

} // namespace qt
