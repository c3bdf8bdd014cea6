/*
 * Wraps one pixmap in a custom icon engine, which paints it or returns it as a pixmap on request.
 */
#include "platform/qt/widgets/window_icon.h"

#include <QIconEngine>
#include <QPainter>

namespace qt {

namespace {

    class ImageIconEngine final : public QIconEngine {
    public:
        explicit ImageIconEngine(const QPixmap& image)
            : m_image(image)
        {
        }

        void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
        {
            painter->drawPixmap(rect, m_image);
        }

        QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
        {
            if (size == m_image.size())
                return m_image;
            // The result can be smaller than asked: a 64x32 image requested at 32x32 comes back as
            // 32x16.
            return m_image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }

        QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
        {
            return { m_image.size() };
        }

        QIconEngine* clone() const override { return new ImageIconEngine(m_image); }

    private:
        QPixmap m_image;
    };

} // namespace

// QIcon takes ownership of the engine and deletes it with its last copy.
QIcon window_icon(const QPixmap& image) { return QIcon(new ImageIconEngine(image)); }

} // namespace qt
