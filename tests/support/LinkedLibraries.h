#pragma once
// The shared libraries the built program loads at start, as ldd lists them;
// empty with *pWhy where they cannot be listed.
#include <QProcess>
#include <QString>

inline QString LinkedLibraries(QString* pWhy)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(MODORA_BINARY)});
    if (!ldd.waitForStarted()) {
        *pWhy = QStringLiteral("no ldd on this machine");
        return {};
    }
    if (!ldd.waitForFinished(60000) || ldd.exitCode() != 0) {
        *pWhy = QStringLiteral("ldd could not list the program's libraries: ") +
                QString::fromLocal8Bit(ldd.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}
