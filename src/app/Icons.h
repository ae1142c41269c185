#pragma once
// Toolbar and window icons: the desktop theme's where one fits, drawn here
// otherwise, so the toolbar reads the same on every desktop.
#include <QIcon>
#include <thread>

enum class ToolIcon { Open, Save, PrintPreview, Print, ScaleInfo, GuitarNeck, AllScaleNotes, Help, App };

// bThemed: the desktop theme's icon first where it has one. The theme is
// first read at the first themed icon, which costs some milliseconds: the
// toolbar starts with its own and takes the theme's once the window is up.
QIcon MakeToolIcon(ToolIcon which, bool bThemed = true);
// The theme's icon alone; null where the theme has none.
QIcon ThemedToolIcon(ToolIcon which);

// Qt's first icon read from a file first reads the list of image format
// plugins, some milliseconds that would come before the first paint. This
// reads it on a thread of its own, started as the program starts, while the
// window is being built; the icons themselves are still made on the GUI
// thread. The returned thread joins when it is destroyed.
std::jthread PrepareIconPluginsInBackground();
