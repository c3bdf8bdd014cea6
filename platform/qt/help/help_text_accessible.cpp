/*
 * Gives Qt's accessibility layer its view of the help browser. The factory at the end wraps a
 * HelpBrowser in a document object, which answers for text, caret and selection from the browser's
 * document and cursor and offers the blocks with readable text as children. Those children are
 * made on demand by blocks(), registered with QAccessible and kept by id until the browser shows
 * another text or the document object goes. A child holds its text and block number and asks the
 * browser for its place on the screen each time.
 */
#include "platform/qt/help/help_text_accessible.h"

#include "platform/qt/help/help_browser.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace qt {

namespace {

    // A block's text as it reads: its line breaks and no-break spaces as such, no object marks.
    QString readable(const QTextBlock& block)
    {
        QString text = block.text();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        // A paragraph that holds just a picture is a single object mark, so it comes out empty
        // here and gets no child in blocks().
        text.remove(QChar::ObjectReplacementCharacter);
        return text.trimmed();
    }

    // Where a block of the browser's document is on the screen.
    QRect block_on_screen(const HelpBrowser& browser, int block_number)
    {
        const QTextBlock block = browser.document()->findBlockByNumber(block_number);
        // A child lives on until blocks() next runs, so after a change of page its number may lie
        // past the last block; the rectangle is then empty.
        if (!block.isValid())
            return {};
        QRectF place = browser.document()->documentLayout()->blockBoundingRect(block);
        // The layout measures from the top of the document, the viewport from what is scrolled
        // into view: a block at 500 with the scroll bar at 480 lies 20 pixels down.
        place.translate(
            -browser.horizontalScrollBar()->value(), -browser.verticalScrollBar()->value());
        const QRect local = place.toAlignedRect();
        return { browser.viewport()->mapToGlobal(local.topLeft()), local.size() };
    }

    // One heading or paragraph of the help text.
    class HelpBlockAccessible final : public QAccessibleInterface {
    public:
        HelpBlockAccessible(HelpBrowser& browser, int block_number, bool heading, QString text)
            : m_browser(&browser)
            , m_block_number(block_number)
            , m_heading(heading)
            , m_text(std::move(text))
        {
        }

        // The QPointer turns null when the browser is destroyed; the methods below that need the
        // browser then answer null or empty.
        bool isValid() const override { return !m_browser.isNull(); }
        // No QObject stands behind a block, so Qt knows this object by its registered id alone.
        QObject* object() const override { return nullptr; }
        QWindow* window() const override
        {
            // The handle belongs to the top-level window and is null until the native window has
            // been created.
            return m_browser ? m_browser->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* parent() const override
        {
            // Qt keeps one interface for each object, so this finds the document object again
            // rather than making a second one.
            return m_browser ? QAccessible::queryAccessibleInterface(m_browser.data()) : nullptr;
        }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }
        QString text(QAccessible::Text t) const override
        {
            return t == QAccessible::Name ? m_text : QString();
        }
        void setText(QAccessible::Text, const QString&) override { }
        QRect rect() const override
        {
            return m_browser ? block_on_screen(*m_browser, m_block_number) : QRect();
        }
        QAccessible::Role role() const override
        {
            return m_heading ? QAccessible::Heading : QAccessible::Paragraph;
        }
        QAccessible::State state() const override
        {
            QAccessible::State state;
            state.readOnly = true;
            // Follows the browser as a whole: a block scrolled out of view does not count as
            // invisible.
            state.invisible = m_browser.isNull() || !m_browser->isVisible();
            return state;
        }

    private:
        QPointer<HelpBrowser> m_browser;
        // Counts the document's blocks with the empty ones, so it can differ from the child index:
        // with an empty block between a heading and a paragraph, the paragraph is block 2 but
        // child 1.
        int m_block_number;
        bool m_heading;
        QString m_text;
    };

    // The browser as a document. Offsets of its text are positions in the browser's document:
    // QTextDocument::toPlainText turns each frame mark into a line break, one for one.
    class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
    public:
        explicit HelpTextAccessible(HelpBrowser& browser)
            : QAccessibleWidget(&browser, QAccessible::Document)
        {
        }
        // The children are registered with Qt, which would keep them after this object is gone.
        ~HelpTextAccessible() override { drop_blocks(); }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            // QAccessibleWidget does not offer the text interface, so without this case a reader
            // could not reach the text methods below.
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name)
                return browser().documentTitle();
            return QAccessibleWidget::text(t);
        }

        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.readOnly = true;
            state.multiLine = true;
            state.focusable = true;
            return state;
        }

        // These three put the text blocks in place of the child widgets that QAccessibleWidget
        // would list. Each may rebuild the list, so an index is good only while the text stays the
        // same.
        int childCount() const override { return static_cast<int>(blocks().size()); }
        QAccessibleInterface* child(int index) const override
        {
            const std::vector<QAccessible::Id>& ids = blocks();
            if (index < 0 || static_cast<std::size_t>(index) >= ids.size())
                return nullptr;
            return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
        }
        int indexOfChild(const QAccessibleInterface* child) const override
        {
            const std::vector<QAccessible::Id>& ids = blocks();
            for (std::size_t index = 0; index < ids.size(); ++index) {
                if (QAccessible::accessibleInterface(ids[index]) == child)
                    return static_cast<int>(index);
            }
            return -1;
        }

        // Selection and caret: the browser's own cursor.
        void selection(int index, int* start, int* end) const override
        {
            const QTextCursor cursor = browser().textCursor();
            *start = *end = 0;
            // A text cursor holds at most one selection, so index 0 is the only one; without a
            // selection both offsets stay 0.
            if (index == 0 && cursor.hasSelection()) {
                *start = cursor.selectionStart();
                *end = cursor.selectionEnd();
            }
        }
        int selectionCount() const override
        {
            return browser().textCursor().hasSelection() ? 1 : 0;
        }
        // With a single cursor there is no second selection to add, so the new range replaces the
        // current one.
        void addSelection(int start, int end) override { setSelection(0, start, end); }
        void removeSelection(int index) override
        {
            if (index != 0)
                return;
            // textCursor() returns a copy, so clearing it shows only once it is set back.
            QTextCursor cursor = browser().textCursor();
            cursor.clearSelection();
            browser().setTextCursor(cursor);
        }
        void setSelection(int index, int start, int end) override
        {
            if (index != 0)
                return;
            browser().setTextCursor(cursor_over(start, end));
        }
        int cursorPosition() const override { return browser().textCursor().position(); }
        void setCursorPosition(int position) override
        {
            browser().setTextCursor(cursor_over(position, position));
        }

        QString text(int start, int end) const override
        {
            // The end is exclusive: 5 to 8 gives the three characters at 5, 6 and 7.
            return browser().document()->toPlainText().mid(start, end - start);
        }
        int characterCount() const override
        {
            // One less than QTextDocument::characterCount(), which also counts the closing block
            // separator. That makes it the last position a cursor can take, which cursor_over
            // relies on.
            return static_cast<int>(browser().document()->toPlainText().size());
        }
        QRect characterRect(int offset) const override
        {
            const QTextCursor at = cursor_over(offset, offset);
            QRect place = browser().cursorRect(at);
            // The caret's rectangle has the right place and height but not the character's width,
            // so the width is set from the font.
            place.setWidth(browser().fontMetrics().horizontalAdvance(
                browser().document()->characterAt(offset)));
            return { browser().viewport()->mapToGlobal(place.topLeft()), place.size() };
        }
        int offsetAtPoint(const QPoint& point) const override
        {
            // Readers give screen coordinates, while cursorForPosition wants those of the
            // viewport.
            const QPoint local = browser().viewport()->mapFromGlobal(point);
            return browser().cursorForPosition(local).position();
        }
        void scrollToSubstring(int start, int end) override
        {
            // ensureCursorVisible follows the browser's own cursor, so the range becomes the
            // selection, with the caret at its end.
            browser().setTextCursor(cursor_over(start, end));
            browser().ensureCursorVisible();
        }
        // The block around the offset is the run; the text has no attributes of its own.
        QString attributes(int offset, int* start, int* end) const override
        {
            // A block's length includes its separator, so the runs meet without a gap: five
            // letters at position 10 give 10 to 16, and the next block starts at 16.
            const QTextBlock block = browser().document()->findBlock(offset);
            *start = block.isValid() ? block.position() : offset;
            *end = block.isValid() ? block.position() + block.length() : offset;
            return {};
        }

    private:
        // The cast holds because the constructor accepts only a HelpBrowser. It needs a living
        // browser, so drop_blocks(), which the destructor runs, must not call this.
        HelpBrowser& browser() const { return static_cast<HelpBrowser&>(*widget()); }

        QTextCursor cursor_over(int start, int end) const
        {
            const int last = characterCount();
            QTextCursor cursor(browser().document());
            // Offsets come from the reader and may lie outside the text, where setPosition would
            // refuse them. In a text of 10 characters, 4 to 50 selects 4 to 10; equal offsets give
            // a bare caret.
            cursor.setPosition(std::clamp(start, 0, last));
            cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
            return cursor;
        }

        // The blocks' objects, made again whenever the browser shows another text.
        const std::vector<QAccessible::Id>& blocks() const
        {
            const QTextDocument* document = browser().document();
            // Both must match, as either another document or an edit of the same one makes the
            // block numbers and texts stale.
            if (document == m_blocks_of && document->revision() == m_blocks_revision)
                return m_blocks;
            drop_blocks();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                QString shown = readable(block);
                if (shown.isEmpty())
                    continue;
                // An HTML h2 gives its block heading level 2, a plain paragraph has level 0.
                auto* item = new HelpBlockAccessible(browser(), block.blockNumber(),
                    block.blockFormat().headingLevel() > 0, std::move(shown));
                // Registering hands the object over to Qt; the id kept here is what finds and
                // deletes it later.
                m_blocks.push_back(QAccessible::registerAccessibleInterface(item));
            }
            m_blocks_of = document;
            m_blocks_revision = document->revision();
            return m_blocks;
        }

        void drop_blocks() const
        {
            // This destroys the objects, so pointers that child() gave out earlier are dead
            // afterwards.
            for (const QAccessible::Id id : m_blocks)
                QAccessible::deleteAccessibleInterface(id);
            m_blocks.clear();
        }

        // Mutable because the interface's const queries fill the list on demand.
        mutable std::vector<QAccessible::Id> m_blocks;
        // Only compared, never followed, so it may outlast the document it names.
        mutable const QTextDocument* m_blocks_of = nullptr;
        mutable int m_blocks_revision = -1;
    };

} // namespace

QAccessibleInterface* accessible_help_text(const QString& class_name, QObject* object)
{
    // HelpBrowser declares no Q_OBJECT, so its meta-object carries the name of its base class. The
    // name therefore fits every plain QTextBrowser too, and the dynamic_cast below tells them
    // apart.
    if (class_name != QLatin1String("QTextBrowser"))
        return nullptr;
    auto* browser = dynamic_cast<HelpBrowser*>(object);
    // Null lets Qt go on to its other factories, so other text browsers keep their usual
    // interface.
    return browser ? new HelpTextAccessible(*browser) : nullptr;
}

} // namespace qt
