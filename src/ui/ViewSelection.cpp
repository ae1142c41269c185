// The selection handlers of the form: every change of key, mode, scale type,
// pattern or play range places the pattern, marks it on the neck and copies
// the selection into the settings document.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

bool CKivra01View::ComputeFretOffset()
{
    const int k = m_cbKey->currentIndex();
    const int remembered = m_nFretOffset;
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(notes);
    const int anchor = PatternAnchor(m_nScaleType, m_nPatternKind, m_nPatternIndex, k);
    const int offset = n > 0 && anchor > 0 ? FitPatternOffset(anchor, PatternWidth(notes, n), m_pDoc->m_nNumFrets)
                                           : -1;
    if (offset > 0) {
        m_nFretOffset = offset;
        return true;
    }
    AfxMessageBox(QStringLiteral("Not enough frets to display scale."), this);
    m_nFretOffset = remembered;
    return false;
}

void CKivra01View::ApplyPatternSelection()
{
    const int oldKind = m_nPatternKind;
    const std::int16_t oldIndex = m_nPatternIndex;
    const int p = m_cbPattern->currentIndex();
    int kind = 0;
    int index = 0;
    if (p >= 0 && PatternFromListPos(m_nScaleType, p, kind, index)) {
        m_nPatternKind = kind;
        m_nPatternIndex = std::int16_t(index);
    }
    if (ComputeFretOffset()) {
        m_nPatternSel = p;
    } else {
        m_nPatternKind = oldKind;
        m_nPatternIndex = oldIndex;
        m_cbPattern->setCurrentIndex(m_nPatternSel);
    }
}

void CKivra01View::ResetPlayRange()
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(notes);
    m_cbFrom->setCurrentIndex(0);
    m_cbTo->setCurrentIndex(n - 1);
    m_nFromNote = 0;
    m_nToNote = n - 1;
    m_cbTo->clear();
    for (int i = 1; i <= n; ++i)
        m_cbTo->addItem(QString::number(i));
    m_cbTo->setCurrentIndex(n - 1);
    m_nPlayCount = BuildPlayNotes(notes, n, 0, n - 1, m_aPlayNotes);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
}

void CKivra01View::BuildPlayList()
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(notes);
    m_nPlayCount = BuildPlayNotes(notes, n, m_nFromNote, m_nToNote, m_aPlayNotes);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
}

void CKivra01View::RefreshNeck()
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(notes);
    const CKivra01Doc& doc = *m_pDoc;
    // Interval labels follow every change of key, mode and scale type.
    if (m_Neck.m_bIntervalLabels) {
        m_Neck.SetIntervalLabels(true, IntervalRootMode());
        m_Neck.LabelCells(m_nKey, m_nScaleType);
    }
    m_Neck.ClearNotes();
    m_Neck.SetNonKeyBackColor(doc.m_crNonKeyBack);
    if (m_bShowInactive)
        m_Neck.ShowScaleNotes(m_nKey, m_nScaleType, m_nScaleType == 0 ? m_nMode : 0);
    for (int i = 0; i < n; ++i) {
        const PatternNote& e = notes[i];
        const int d = LabelDisplay();
        const int finger = d == 1 ? e.nFinger : 0;
        const bool key = e.nDegree == m_nMode;
        m_Neck.DrawNote(this, std::int16_t(e.nString), std::int16_t(e.nFret + m_nFretOffset),
                        std::int16_t(key ? doc.m_nKeyShape : doc.m_nNonKeyShape),
                        key ? doc.m_crKeyBack : doc.m_crNonKeyBack, key ? doc.m_crKeyText : doc.m_crNonKeyText,
                        std::int16_t(finger), std::int16_t(d));
    }
}

int CKivra01View::LabelDisplay() const
{
    return m_Neck.m_bIntervalLabels ? 0 : m_pDoc->m_nNoteDisplay;
}

void CKivra01View::SetPracticeAids(bool bLeftHanded, bool bIntervalLabels)
{
    m_Neck.SetIntervalLabels(bIntervalLabels, IntervalRootMode());
    m_Neck.SetLeftHanded(bLeftHanded);
    // Before the first update there is nothing on the neck to relabel.
    if (!m_pDoc || !m_Neck.GetOwner())
        return;
    m_Neck.SetNoteDisplay(NeckDisplayFor(LabelDisplay()), m_nKey, m_nScaleType);
    RefreshNeck();
}

void CKivra01View::SaveSelection()
{
    CKivra01Doc& doc = *m_pDoc;
    doc.SetModifiedFlag(true);
    doc.m_nKey = m_nKey;
    doc.m_nFretOffset = m_nFretOffset;
    doc.m_nBPM = m_slTempo->value();
    doc.m_nPatternKind = m_nPatternKind;
    doc.m_nPatternSel = m_cbPattern->currentIndex();
    doc.m_nFromNote = m_nFromNote;
    doc.m_nToNote = m_nToNote;
    doc.m_nMode = m_nMode;
    doc.m_nScaleType = m_nScaleType;
    doc.m_nSound = m_cbSound->currentIndex();
}

void CKivra01View::OnSelendokKey()
{
    if (ComputeFretOffset())
        m_nKey = m_cbKey->currentIndex();
    else
        m_cbKey->setCurrentIndex(m_nKey);
    if (LabelDisplay() == 0)
        m_Neck.SetNoteDisplay(0, m_nKey, m_nScaleType);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
    HaltPlayer();
    m_Neck.ClearNotes();
    RefreshNeck();
    SaveSelection();
    UpdateScaleInfo();
}

void CKivra01View::OnSelendokMode()
{
    m_nMode = m_cbMode->currentIndex();
    OnSelendokKey();
    RefreshNeck();
    SaveSelection();
    UpdateScaleInfo();
}

void CKivra01View::OnSelendokPattern()
{
    OnStop();
    KillStepTimer();
    ApplyPatternSelection();
    ResetPlayRange();
    RefreshNeck();
    SaveSelection();
}

void CKivra01View::OnSelendokScaleType()
{
    const int old = m_nScaleType;
    const int t = m_cbScaleType->currentIndex();
    const int k = m_cbKey->currentIndex();
    if (!PatternExists(k, t, m_nPatternKind, m_nPatternIndex)) {
        AfxMessageBox(QStringLiteral("Pattern does not exist for selected scale type. Try selecting a pattern "
                                     "common to all scales such as CAGED 1 and then change scale type"),
                      this);
        m_cbScaleType->setCurrentIndex(m_nScaleType);
        return;
    }
    m_nScaleType = t;
    if (!ComputeFretOffset()) {
        m_nScaleType = old;
        m_cbScaleType->setCurrentIndex(old);
    }
    if (m_nScaleType == 0) {
        m_cbMode->setEnabled(true);
    } else {
        m_cbMode->setEnabled(false);
        m_nMode = DefaultModeMark(m_nScaleType);
    }
    int p = m_cbPattern->currentIndex();
    const int oldLength = m_cbPattern->count();
    FillPatternList();
    const int newLength = m_cbPattern->count();
    if (oldLength == 9 && newLength == 14 && (p == 7 || p == 8))
        p += 5;
    else if (oldLength == 14 && newLength == 9 && (p == 12 || p == 13))
        p -= 5;
    m_cbPattern->setCurrentIndex(p);
    m_nPatternSel = p;
    OnSelendokKey();
    if (m_nScaleType == 0)
        OnSelendokMode();
    ResetPlayRange();
    RefreshNeck();
    SaveSelection();
}

void CKivra01View::OnSelendokFrom()
{
    // Compared as unsigned, as the list positions always were.
    unsigned f = unsigned(m_cbFrom->currentIndex());
    const unsigned t = unsigned(m_cbTo->currentIndex());
    if (f >= t) {
        m_cbFrom->setCurrentIndex(int(t));
        f = unsigned(m_nToNote);
    }
    m_nFromNote = int(f);
    RefreshNeck();
    BuildPlayList();
    SaveSelection();
}

void CKivra01View::OnSelendokTo()
{
    unsigned t = unsigned(m_cbTo->currentIndex());
    const unsigned f = unsigned(m_cbFrom->currentIndex());
    if (t > f) {
        PatternNote notes[kMaxPatternNotes];
        const int n = CurrentPattern(notes);
        if (t > unsigned(n - 1)) {
            t = unsigned(n - 1);
            m_cbTo->setCurrentIndex(int(t));
        }
        m_nToNote = int(t);
    } else {
        m_cbTo->setCurrentIndex(m_cbFrom->currentIndex());
        m_nToNote = m_nFromNote;
    }
    RefreshNeck();
    BuildPlayList();
    SaveSelection();
}

void CKivra01View::OnViewAllScaleNotes()
{
    m_bShowInactive = !m_bShowInactive;
    if (m_bShowInactive) {
        m_Neck.ShowScaleNotes(m_nKey, m_nScaleType, m_nScaleType == 0 ? m_nMode : 0);
        m_btnNonActive->setText(QStringLiteral("Hide non active scale notes"));
    } else {
        m_Neck.ClearNotes();
        m_btnNonActive->setText(QStringLiteral("View non active scale notes"));
    }
    RefreshNeck();
    HaltPlayer();
    emit showInactiveChanged(m_bShowInactive);
}

void CKivra01View::OnNonActiveNotes()
{
    OnViewAllScaleNotes();
}
