#pragma once
// Toolbar and window icons: the desktop theme's where one fits, drawn here
// otherwise, so the toolbar reads the same on every desktop.
#include <QIcon>
#include <QImage>
#include <QString>
#include <future>
#include <utility>
#include <vector>

enum class ToolIcon { Open, Save, PrintPreview, Print, ScaleInfo, GuitarNeck, AllScaleNotes, Help, App };

// bThemed: the desktop theme's icon first where it has one. The theme is
// first read at the first themed icon, which costs some milliseconds: the
// toolbar starts with its own and takes the theme's once the window is up.
QIcon MakeToolIcon(ToolIcon which, bool bThemed = true);
// The theme's icon alone; null where the theme has none.
QIcon ThemedToolIcon(ToolIcon which);

// What the toolbar's first icons need, read on a thread of its own started
// as the program starts, while the window is being built: the list of image
// format plugins, which Qt reads before its first image from a file, and
// Qt's own Open, Save and Help images, decoded (some milliseconds that would
// otherwise come before the first paint). While it lives, MakeToolIcon takes
// those images from it, waiting for the thread if it must; the icons
// themselves are still made on the GUI thread. Made and destroyed on the GUI
// thread; its thread joins when it is destroyed.
class CToolIconsInBackground {
public:
    CToolIconsInBackground();
    ~CToolIconsInBackground();
    CToolIconsInBackground(const CToolIconsInBackground&) = delete;
    CToolIconsInBackground& operator=(const CToolIconsInBackground&) = delete;

    // The image read from path; null if it was not among those read, or
    // could not be read.
    QImage Image(const QString& path) const;

private:
    std::shared_future<std::vector<std::pair<QString, QImage>>> m_images;
};
