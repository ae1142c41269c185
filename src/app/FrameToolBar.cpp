/*
 * Builds the main window's toolbar, where each button is an action of its own that triggers a
 * command looked up by name. The constructor adds the buttons in display order; AddButton records
 * each with its icon kind, so that UseThemedIcons can later replace the pictures.
 */
#include "app/FrameToolBar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

CFrameToolBar::CFrameToolBar(QMainWindow& frame, const std::function<QAction*(const QString&)>& command)
    : m_frame(frame), m_pToolBar(frame.addToolBar(tr("Toolbar")))
{
    m_pToolBar->setObjectName(QStringLiteral("toolbar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setIconSize(QSize(24, 24));
    // AddButton dereferences what the lookup returns, so the names used here must exist as
    // commands.
    AddButton(command(QStringLiteral("open")), ToolIcon::Open, tr("Open"));
    AddButton(command(QStringLiteral("save")), ToolIcon::Save, tr("Save"));
    m_pToolBar->addSeparator();
    AddButton(command(QStringLiteral("printPreview")), ToolIcon::PrintPreview, tr("Print preview"));
    AddButton(command(QStringLiteral("print")), ToolIcon::Print, tr("Print"));
    AddButton(command(QStringLiteral("scaleInfo")), ToolIcon::ScaleInfo, tr("Scale info"));
    AddButton(command(QStringLiteral("guitarNeck")), ToolIcon::GuitarNeck, tr("Config guitar"));
    AddButton(command(QStringLiteral("allScaleNotes")), ToolIcon::AllScaleNotes, tr("View scale notes - 1 or all"));
    AddButton(command(QStringLiteral("contextHelp")), ToolIcon::Help, tr("Help"));
}

void CFrameToolBar::AddButton(QAction* pCommand, ToolIcon icon, const QString& tip)
{
    // A toolbar button of its own: the menu items keep their plain text.
    auto* b = new QAction(MakeToolIcon(icon, false), tip, &m_frame);
    m_toolIcons.emplace_back(b, icon);
    b->setToolTip(tip);
    b->setCheckable(pCommand->isCheckable());
    // A click triggers the command, and a checkable command's state comes back through toggled;
    // setChecked does not emit triggered, so this makes no loop.
    QObject::connect(b, &QAction::triggered, pCommand, &QAction::trigger);
    if (pCommand->isCheckable())
        QObject::connect(pCommand, &QAction::toggled, b, &QAction::setChecked);
    m_pToolBar->addAction(b);
}

void CFrameToolBar::UseThemedIcons()
{
    // Where the theme has no icon, the button keeps the one from AddButton.
    for (const auto& [pAction, which] : m_toolIcons)
        if (const QIcon themed = ThemedToolIcon(which); !themed.isNull())
            pAction->setIcon(themed);
}
