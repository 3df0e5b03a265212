// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baselines: the least a Qt program that shows a
// full-screen picture does. One frameless window covering the primary screen
// paints one JPEG stretched over it; with --text it also draws one line of
// text in the game's font, so that loading and drawing fonts costs the same
// on both sides of the comparison. The first-paint probe the game uses prints
// the wall-clock time once that frame has been painted, and the resident
// memory then, and quits.
//
//   minimal_picture PICTURE [--text TEXT]
#include "ui/firstpaintprobe.h"
#include "ui/fontsubstitutes.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

class PictureWindow : public QWidget {
public:
    PictureWindow(const QString& file, QString text) : picture_(file), text_(std::move(text)) {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (!text_.isEmpty()) {
            // As the layouts set their fonts: a family and a pixel size.
            QFont font(kGameFontFamily);
            font.setPixelSize(29);
            setFont(font);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(rect(), picture_);
        if (!text_.isEmpty())
            painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QPixmap picture_;
    QString text_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool withText = argc == 4 && std::strcmp(argv[2], "--text") == 0;
    if (argc != 2 && !withText) {
        std::fprintf(stderr, "usage: minimal_picture PICTURE [--text TEXT]\n");
        return 2;
    }
    if (withText)
        installFontSubstitutes();
    PictureWindow window(QString::fromLocal8Bit(argv[1]),
                         withText ? QString::fromLocal8Bit(argv[3]) : QString());
    FirstPaintProbe probe(&window);
    QApplication::instance()->installEventFilter(&probe);
    // As the game does: no window manager is assumed, so the geometry is set.
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
