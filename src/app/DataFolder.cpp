/*
 * Finds the user's data folder and makes it ready at start-up. EnterDataFolder gets the path from
 * UserDataFolder, lets PrepareDataFolder fill it, and changes the current folder only once that
 * has succeeded.
 */
#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "document/Kivra01Doc.h"
#include "platform/SafeFile.h"

QString UserDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .absoluteFilePath(QStringLiteral("Modora"));
}

QString PracticeLogPath()
{
    return QDir(UserDataFolder()).absoluteFilePath(QStringLiteral("practice.sqlite"));
}

bool PrepareDataFolder(const QString& folder, QString* pWhy)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        if (pWhy)
            *pWhy = QStringLiteral("%1\nCannot make this folder.").arg(folder);
        return false;
    }
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well:
    // such a link is left alone, not saved over.
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("default.kvr"));
    // Whatever is there already is the user's: opening it at start-up
    // reports it if it is no settings file.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        return true;
    CKivra01Doc defaults;
    return defaults.OnSaveDocument(path, pWhy);
}

QString EnterDataFolder()
{
    const QString folder = UserDataFolder();
    QString why;
    if (!PrepareDataFolder(folder, &why) || !QDir::setCurrent(folder)) {
        // Still empty when the folder was prepared but could not be entered, as setCurrent gives
        // no reason itself.
        if (why.isEmpty())
            why = QStringLiteral("%1\nCannot start in this folder.").arg(folder);
        std::fprintf(stderr, "modora: %s\n", LocalPathBytes(why).constData());
        return {};
    }
    return folder;
}
