// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: the least a Qt program that shows a
// full-screen picture does. One frameless window covering the primary screen
// paints one JPEG stretched over it, prints the wall-clock time once that
// frame has been painted and its resident memory then, and quits.
//
//   minimal_picture PICTURE
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long residentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const QString& file) : picture_(file) {
        setWindowFlag(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawPixmap(rect(), picture_);
        if (!painted_) {
            painted_ = true;
            // The frame reaches the screen when this paint pass is flushed,
            // before the event loop turns again.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("first_paint_epoch_ms=%.3f\nrss_kib=%ld\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6,
                            residentKib());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
    }

private:
    QPixmap picture_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: minimal_picture PICTURE\n");
        return 2;
    }
    PictureWindow window(QString::fromLocal8Bit(argv[1]));
    // As the game does: no window manager is assumed, so the geometry is set.
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
