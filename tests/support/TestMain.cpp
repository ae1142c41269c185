// Shared main of every test program: a QApplication exists for the widget
// and drawing tests, and the settings store points at a temporary folder.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "listening/ListenParts.h"
#include "practice/ProgressParts.h"

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(modora);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The listening and progress modules' code is linked in.
    UseLinkedListenModule(LinkedListenModuleEntries());
    UseLinkedProgressModule(LinkedProgressModuleEntries());
    QApplication::setOrganizationName("Quellmark");
    QApplication::setApplicationName("Modora 1");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
