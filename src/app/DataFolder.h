#pragma once
// The user's own folder for Modora's settings files: $XDG_DATA_HOME/Modora
// (~/.local/share/Modora). The desktop menu starts the program there, so the
// settings file it opens first, default.kvr, is one the user can write.
#include <QString>

QString UserDataFolder();

// The practice log, in the data folder: practice.sqlite.
QString PracticeLogPath();

// Makes the folder and writes default.kvr with the default settings into it
// when it holds none; an existing default.kvr is left as it is. False with
// the reason when the folder cannot be made or the file cannot be written.
bool PrepareDataFolder(const QString& folder, QString* pWhy);

// Prepares the user's data folder and makes it the current folder; returns
// it. When that fails the reason goes to stderr and the result is empty: the
// program then starts in its current folder as usual.
QString EnterDataFolder();
