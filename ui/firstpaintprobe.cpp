// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/firstpaintprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace {

// Resident memory in KiB, from the kernel's page counts.
long residentKib() {
    long sizePages = 0;
    long residentPages = -1;
    std::ifstream("/proc/self/statm") >> sizePages >> residentPages;
    return residentPages < 0 ? -1 : residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

void printAndQuit() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("first_paint_epoch_ms=%.3f\nrss_kib=%ld\n",
                static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6,
                residentKib());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

FirstPaintProbe::FirstPaintProbe(QWidget* window) : window_(window) {}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    // Any widget of the window may be the first painted (a full-window picture
    // covers the window itself); the frame is on the screen once the whole
    // paint pass has been flushed, which is before the next turn of the event
    // loop.
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        seen_ = true;
        QTimer::singleShot(0, &printAndQuit);
    }
    return false;
}
