// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs inside a Qt application on the offscreen platform,
// so picture decoding works the same way in all of them: a QApplication where
// the test builds windows, a QGuiApplication everywhere else.
#ifdef QUILLORY_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
