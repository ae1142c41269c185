// The selection handlers of the form: every change of key, mode, scale type,
// pattern or play range places the pattern, marks it on the neck and copies
// the selection into the settings document.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

bool CKivra01View::ComputeFretOffset()
{
    const int offset = FitFretOffset(m_state, m_cbKey->currentIndex(), m_pDoc->m_nNumFrets);
    if (offset > 0) {
        m_state.nFretOffset = offset;
        return true;
    }
    AfxMessageBox(NotEnoughFretsMessage(), this);
    return false;
}

void CKivra01View::ApplyPatternSelection()
{
    const int oldKind = m_state.nPatternKind;
    const std::int16_t oldIndex = m_state.nPatternIndex;
    const int p = m_cbPattern->currentIndex();
    int kind = 0;
    int index = 0;
    if (p >= 0 && PatternFromListPos(m_state.nScaleType, p, kind, index)) {
        m_state.nPatternKind = kind;
        m_state.nPatternIndex = std::int16_t(index);
    }
    if (ComputeFretOffset()) {
        m_state.nPatternSel = p;
    } else {
        m_state.nPatternKind = oldKind;
        m_state.nPatternIndex = oldIndex;
        m_cbPattern->setCurrentIndex(m_state.nPatternSel);
    }
}

void CKivra01View::ResetPlayRange()
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(m_state, notes);
    m_cbFrom->setCurrentIndex(0);
    m_state.nFromNote = 0;
    m_state.nToNote = n - 1;
    m_cbTo->clear();
    for (int i = 1; i <= n; ++i)
        m_cbTo->addItem(QString::number(i));
    m_cbTo->setCurrentIndex(n - 1);
    BuildPlayList();
}

void CKivra01View::BuildPlayList()
{
    m_nPlayCount = PlayListOf(m_state, m_aPlayNotes);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
}

void CKivra01View::RefreshNeck()
{
    // Interval labels follow every change of key, mode and scale type.
    if (m_Neck.IntervalLabels()) {
        m_Neck.SetIntervalLabels(true, IntervalRootMode(m_state));
        m_Neck.LabelCells(m_state.nKey, m_state.nScaleType);
    }
    MarkSelection(m_Neck, this, *m_pDoc, m_state, LabelDisplay());
}

int CKivra01View::LabelDisplay() const
{
    return LabelDisplayFor(*m_pDoc, m_Neck.IntervalLabels());
}

void CKivra01View::SetPracticeAids(bool bLeftHanded, bool bIntervalLabels)
{
    m_Neck.SetIntervalLabels(bIntervalLabels, IntervalRootMode(m_state));
    m_Neck.SetLeftHanded(bLeftHanded);
    // Before the first update there is nothing on the neck to relabel.
    if (!m_pDoc || !m_Neck.GetOwner())
        return;
    m_Neck.SetNoteDisplay(NeckDisplayFor(LabelDisplay()), m_state.nKey, m_state.nScaleType);
    RefreshNeck();
}

void CKivra01View::SaveSelection()
{
    m_pDoc->SetModifiedFlag(true);
    StoreSelection(m_state, *m_pDoc);
}

void CKivra01View::OnSelendokKey()
{
    if (ComputeFretOffset())
        m_state.nKey = m_cbKey->currentIndex();
    else
        m_cbKey->setCurrentIndex(m_state.nKey);
    if (LabelDisplay() == kShowNoteNames)
        m_Neck.SetNoteDisplay(kShowNoteNames, m_state.nKey, m_state.nScaleType);
    m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
    HaltPlayer();
    m_Neck.ClearNotes();
    RefreshNeck();
    SaveSelection();
    UpdateScaleInfo();
}

void CKivra01View::OnSelendokMode()
{
    m_state.nMode = m_cbMode->currentIndex();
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
    const int old = m_state.nScaleType;
    const int t = m_cbScaleType->currentIndex();
    const int k = m_cbKey->currentIndex();
    if (!PatternExists(k, t, m_state.nPatternKind, m_state.nPatternIndex)) {
        AfxMessageBox(QStringLiteral("Pattern does not exist for selected scale type. Try selecting a pattern "
                                     "common to all scales such as CAGED 1 and then change scale type"),
                      this);
        m_cbScaleType->setCurrentIndex(m_state.nScaleType);
        return;
    }
    m_state.nScaleType = t;
    if (!ComputeFretOffset()) {
        m_state.nScaleType = old;
        m_cbScaleType->setCurrentIndex(old);
    }
    if (m_state.nScaleType == 0) {
        m_cbMode->setEnabled(true);
    } else {
        m_cbMode->setEnabled(false);
        m_state.nMode = DefaultModeMark(m_state.nScaleType);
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
    m_state.nPatternSel = p;
    OnSelendokKey();
    if (m_state.nScaleType == 0)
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
        f = unsigned(m_state.nToNote);
    }
    m_state.nFromNote = int(f);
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
        const int n = CurrentPattern(m_state, notes);
        if (t > unsigned(n - 1)) {
            t = unsigned(n - 1);
            m_cbTo->setCurrentIndex(int(t));
        }
        m_state.nToNote = int(t);
    } else {
        m_cbTo->setCurrentIndex(m_cbFrom->currentIndex());
        m_state.nToNote = m_state.nFromNote;
    }
    RefreshNeck();
    BuildPlayList();
    SaveSelection();
}

void CKivra01View::OnViewAllScaleNotes()
{
    m_state.bShowInactive = !m_state.bShowInactive;
    if (m_state.bShowInactive) {
        m_Neck.ShowScaleNotes(m_state.nKey, m_state.nScaleType, ShownScaleMode(m_state));
        m_btnNonActive->setText(QStringLiteral("Hide non active scale notes"));
    } else {
        m_Neck.ClearNotes();
        m_btnNonActive->setText(QStringLiteral("View non active scale notes"));
    }
    RefreshNeck();
    HaltPlayer();
    emit showInactiveChanged(m_state.bShowInactive);
}

void CKivra01View::OnNonActiveNotes()
{
    OnViewAllScaleNotes();
}
