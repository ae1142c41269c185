#pragma once
// The main window's toolbar: a button of its own for each of a few
// commands (the menu items keep their plain text), drawn with the program's
// icons until the window is up, then with the desktop theme's where it has
// them.
#include <QCoreApplication>
#include <functional>
#include <utility>
#include <vector>

#include "app/Icons.h"

class QAction;
class QMainWindow;
class QString;

class CFrameToolBar {
    // The texts are the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMainFrame)
public:
    // command: the window's command by its name.
    CFrameToolBar(QMainWindow& frame, const std::function<QAction*(const QString&)>& command);

    // The desktop theme's icons on the buttons where the theme has them.
    void UseThemedIcons();

private:
    void AddButton(QAction* pCommand, ToolIcon icon, const QString& tip);

    QMainWindow& m_frame;
    class QToolBar* m_pToolBar;
    std::vector<std::pair<QAction*, ToolIcon>> m_toolIcons;
};
