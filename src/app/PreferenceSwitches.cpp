/*
 * Ties checkable menu items to the fields of one shared Preferences object. Each Bind method sets
 * an item's check mark from the stored value and only then connects its signal, so that showing a
 * choice does not count as making one. A handler sets its field first, then calls Store(), and
 * calls the view last where the view has to follow at once. The one exception is switching the
 * practice log off, where the view acts before the field changes.
 */
#include "app/PreferenceSwitches.h"

#include <QAction>
#include <QSettings>
#include <utility>

#include "app/MainFrame.h"
#include "document/Preferences.h"
#include "theory/Tempo.h"
#include "ui/Kivra01View.h"

CPreferenceSwitches::CPreferenceSwitches(Preferences& prefs, QSettings& profile, std::function<bool()> hasLog,
                                         QObject* pParent)
    : QObject(pParent), m_prefs(prefs), m_profile(profile), m_hasLog(std::move(hasLog))
{
}

void CPreferenceSwitches::Store()
{
    // The whole of m_prefs is handed over, not one field, so a handler must have set its field
    // before it calls Store().
    m_prefs.Write(m_profile);
}

void CPreferenceSwitches::BindViewSwitches(CMainFrame& frame)
{
    CKivra01View* view = frame.GetActiveView();
    const std::pair<QAction*, bool Preferences::*> switches[] = {
        {frame.Action("printGroupsInKey"), &Preferences::bGroupSheetInCurrentKey},
        {frame.Action("printHeadings"), &Preferences::bPrintHeadings},
        {frame.Action("leftHanded"), &Preferences::bLeftHanded},
        {frame.Action("intervalLabels"), &Preferences::bIntervalLabels},
        {frame.Action("germanNoteNames"), &Preferences::bGermanNoteNames}};
    for (const auto& [act, member] : switches) {
        // Must stay ahead of the connect: setChecked emits toggled when the mark changes, and the
        // handler would then store and update the view during binding.
        act->setChecked(m_prefs.*member);
        // The init-capture copies the member pointer, because before C++20 a lambda cannot capture
        // a structured binding by name.
        connect(act, &QAction::toggled, this, [this, view, member = member](bool bOn) {
            m_prefs.*member = bOn;
            Store();
            // The neck's own aids take effect at once; the printing ones at
            // the next printout.
            view->SetPracticeAids(m_prefs.bLeftHanded, m_prefs.bIntervalLabels);
        });
    }
    QAction* pLowest = frame.Action("lowestPosition");
    pLowest->setChecked(m_prefs.bLowestPosition);
    connect(pLowest, &QAction::toggled, this, [this, view](bool bOn) {
        m_prefs.bLowestPosition = bOn;
        Store();
        view->SetGuitar(m_prefs.tuning, m_prefs.nCapo);
    });
    // This change comes from the view itself, so it is stored without a call back to the view.
    connect(view, &CKivra01View::scaleInfoModeLinesToggled, this, [this](bool bOn) {
        m_prefs.bScaleInfoModeLines = bOn;
        Store();
    });
}

void CPreferenceSwitches::BindPlaySwitches(CMainFrame& frame)
{
    for (int i = 0; i < kNumCountInChoices; ++i) {
        // The number in the action's name is an index into kCountInChoices, not the count-in
        // itself.
        QAction* act = frame.Action(QStringLiteral("countIn%1").arg(i));
        act->setChecked(m_prefs.practice.nCountIn == kCountInChoices[i]);
        // triggered rather than toggled: toggled would also fire for an item that loses its mark,
        // and that item's value would be stored.
        connect(act, &QAction::triggered, this, [this, i] {
            m_prefs.practice.nCountIn = kCountInChoices[i];
            Store();
        });
    }
    frame.Action("clickEveryStep")->setChecked(m_prefs.practice.bClick);
    connect(frame.Action("clickEveryStep"), &QAction::toggled, this, [this](bool bOn) {
        m_prefs.practice.bClick = bOn;
        Store();
    });
    frame.Action("muteWhileChecking")->setChecked(m_prefs.bMuteWhileChecking);
    connect(frame.Action("muteWhileChecking"), &QAction::toggled, this, [this](bool bOn) {
        m_prefs.bMuteWhileChecking = bOn;
        Store();
    });
    CKivra01View* view = frame.GetActiveView();
    frame.Action("keepPracticeLog")->setChecked(m_prefs.bKeepPracticeLog);
    connect(frame.Action("keepPracticeLog"), &QAction::toggled, this, [this, view](bool bOn) {
        // hasLog is asked first, so with no log open the switch only changes the preference.
        if (!bOn && m_hasLog())
            view->Practice().End();  // while the log is still given
        m_prefs.bKeepPracticeLog = bOn;
        Store();
    });
}

void CPreferenceSwitches::BindDrone(CMainFrame& frame)
{
    CKivra01View* view = frame.GetActiveView();
    for (int i = 0; i < 3; ++i) {
        frame.Action(QStringLiteral("drone%1").arg(i))->setChecked(m_prefs.practice.nDrone == i);
        connect(frame.Action(QStringLiteral("drone%1").arg(i)), &QAction::triggered, this, [this, view, i] {
            m_prefs.practice.nDrone = i;
            Store();
            view->Play().UpdateDrone();
        });
    }
}
