// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time art renderer: turns one SVG source into a PNG or JPEG of an exact
// pixel size. Runs on the build host as part of the build, never at game time.
//
//   render_art input.svg output.(png|jpg) width height [--square | --crop x y w h]
//   render_art solid:AARRGGBB output.png width height
//
// --square renders only the centred square of the drawing (a thumbnail cut from a
// wide picture); --crop renders the given region, in the drawing's own units.
// solid:AARRGGBB fills every pixel with one colour, its alpha kept as given.
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

constexpr int kJpegQuality = 88;

const char* const kUsage =
    "usage: render_art input.svg output.(png|jpg) width height [--square | --crop x y w h]\n"
    "       render_art solid:AARRGGBB output.png width height";

int fail(const QString& message) {
    std::fprintf(stderr, "render_art: %s\n", qPrintable(message));
    return 1;
}

std::optional<int> parsePixels(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0 || value > 8192)
        return std::nullopt;
    return value;
}

std::optional<QRectF> parseCrop(const QStringList& args, const QRectF& viewBox) {
    if (args.isEmpty())
        return viewBox;
    if (args.size() == 1 && args[0] == "--square") {
        const qreal side = qMin(viewBox.width(), viewBox.height());
        return QRectF(viewBox.center().x() - side / 2, viewBox.center().y() - side / 2, side, side);
    }
    if (args.size() == 5 && args[0] == "--crop") {
        qreal v[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            v[i] = args[i + 1].toDouble(&ok);
            if (!ok)
                return std::nullopt;
        }
        if (v[2] <= 0 || v[3] <= 0)
            return std::nullopt;
        return QRectF(v[0], v[1], v[2], v[3]);
    }
    return std::nullopt;
}

bool save(const QImage& image, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg") {
        // JPEG has no alpha: lay the picture on white so no transparent edge turns black.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        return flat.save(path, "JPEG", kJpegQuality);
    }
    if (suffix == "png")
        return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    return false;
}

// Set by any warning while rendering: the SVG uses something the renderer skips, so
// the picture would come out incomplete. That fails the build step.
bool warned = false;

// The note that no runtime folder is set, which every headless run gives, is dropped.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("QStandardPaths:"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warned = true;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    // Text in the drawings needs the font database, which needs a GUI
    // application; no display is ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(collectMessages);
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 4)
        return fail(kUsage);
    const QString& input = args[0];
    const QString& output = args[1];
    const auto width = parsePixels(args[2]);
    const auto height = parsePixels(args[3]);
    if (!width || !height)
        return fail("width and height must be pixel counts from 1 to 8192");

    QImage image(*width, *height, QImage::Format_ARGB32);
    if (input.startsWith("solid:")) {
        bool ok = false;
        const uint argb = input.mid(6).toUInt(&ok, 16);
        if (!ok || input.size() != 6 + 8 || args.size() != 4)
            return fail(kUsage);
        // Straight (not premultiplied) pixels, so the stored colour is exactly the one asked for.
        image.fill(QColor::fromRgba(argb));
    } else {
        QSvgRenderer renderer(input);
        if (!renderer.isValid())
            return fail("cannot read SVG " + input);
        const auto crop = parseCrop(args.mid(4), renderer.viewBoxF());
        if (!crop)
            return fail(kUsage);
        renderer.setViewBox(*crop);
        image = QImage(*width, *height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(0, 0, *width, *height));
        painter.end();
    }
    if (warned)
        return fail("the renderer warned about " + input + "; the picture may be incomplete");
    if (!save(image, output))
        return fail("cannot write " + output + " (the name must end in .png or .jpg)");
    return 0;
}
