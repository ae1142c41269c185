// What printing and the exports read of the form.
#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "ui/Kivra01View.h"

FormSource CKivra01View::Source() const
{
    Preferences prefs = m_pPrefs ? *m_pPrefs : Preferences{};
    // The practice aids the form was given.
    prefs.bLeftHanded = m_neckView.Neck().LeftHanded();
    prefs.bIntervalLabels = m_neckView.Neck().IntervalLabels();
    return {*m_pDoc, State(), prefs};
}
