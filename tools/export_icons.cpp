// Writes the program's icon for the desktop's icon theme: PNGs of the sizes the theme looks for,
// and an SVG that draws every pixel of the 64 x 64 image as a square, so that it scales crisp.
// Usage: korvalen_export_icons ICON.xpm OUTPUT_DIR; writes OUTPUT_DIR/korvalen.svg and
// OUTPUT_DIR/NxN/korvalen.png.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kSizes[] = { 16, 32, 48, 64, 128, 256 };

// Smaller sizes are averaged down; larger ones repeat each pixel, as the image was drawn for
// whole pixels.
QImage scaled(const QImage& icon, int size)
{
    const Qt::TransformationMode mode
        = size < icon.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, mode);
}

// One rectangle per run of equal pixels in a row; transparent pixels draw nothing.
QString svg_of(const QImage& icon)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\""
        << icon.height() << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

bool write_text(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QImage icon(QString::fromLocal8Bit(argv[1]), "XPM");
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: cannot read the icon %s\n", argv[0], argv[1]);
        return 1;
    }
    // Premultiplied, so that averaging down never darkens the edges against transparency.
    icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        if (!output.mkpath(folder)
            || !scaled(icon, size).save(output.filePath(folder + "/korvalen.png"), "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %d px icon\n", argv[0], size);
            return 1;
        }
    }
    if (!write_text(output.filePath("korvalen.svg"), svg_of(icon))) {
        std::fprintf(stderr, "%s: cannot write the SVG icon\n", argv[0]);
        return 1;
    }
    return 0;
}
