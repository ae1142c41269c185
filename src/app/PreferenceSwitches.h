#pragma once
// The menu items that are check marks of the preferences: the print and
// neck aids, Lowest Position, the count-in, the click, muting while
// checking, the practice log, the drone, and Scale Info's mode lines. Each
// shows the stored choice; a change is stored at once and the form follows.
#include <QObject>
#include <functional>

struct Preferences;
class CMainFrame;
class QSettings;

class CPreferenceSwitches : public QObject {
    Q_OBJECT
public:
    // prefs and profile outlive the switches; hasLog says whether the
    // practice log is open (a run in it ends when the log is switched off).
    CPreferenceSwitches(Preferences& prefs, QSettings& profile, std::function<bool()> hasLog, QObject* pParent);

    // The aids of the View and File menus and Scale Info's mode lines.
    void BindViewSwitches(CMainFrame& frame);
    // The Play menu's aids; the player reads them at every step, so a
    // change counts from the next note.
    void BindPlaySwitches(CMainFrame& frame);
    // The drone is kept in the preferences and follows at once while playing.
    void BindDrone(CMainFrame& frame);

private:
    void Store();

    Preferences& m_prefs;
    QSettings& m_profile;
    std::function<bool()> m_hasLog;
};
