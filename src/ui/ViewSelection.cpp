// The selection handlers of the form: every change of key, mode, scale type,
// pattern or play range places the pattern, marks it on the neck and copies
// the selection into the settings document.
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <span>

#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "platform/MessageBox.h"
#include "theory/NoteNames.h"
#include "ui/Kivra01View.h"
#include "ui/NeckPanel.h"

void CKivra01View::SetDocument(CKivra01Doc* pDoc)
{
    m_pDoc = pDoc;
    m_selection.SetDocument(pDoc);
}

void CKivra01View::RefreshNeck()
{
    // Interval labels follow every change of key, mode and scale type.
    if (m_neckView.Neck().IntervalLabels()) {
        m_neckView.Neck().SetIntervalLabels(true, IntervalRootMode(State()));
        m_neckView.Neck().LabelCells(State().nKey, State().nScaleType);
    }
    MarkSelection(m_neckView.Neck(), &m_neckView, *m_pDoc, State(), LabelDisplay());
    m_neckView.PanelWidget()->SelectionChanged();
}

int CKivra01View::LabelDisplay() const
{
    return LabelDisplayFor(*m_pDoc, m_neckView.Neck().IntervalLabels());
}

void CKivra01View::SetPracticeAids(bool bLeftHanded, bool bIntervalLabels)
{
    m_neckView.Neck().SetIntervalLabels(bIntervalLabels, IntervalRootMode(State()));
    m_neckView.Neck().SetLeftHanded(bLeftHanded);
    // Before the first update there is nothing on the neck to relabel.
    if (!m_pDoc || !m_neckView.Neck().GetOwner())
        return;
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    RefreshNeck();
}

void CKivra01View::SetGuitar(const Tuning& tuning, int nCapo)
{
    m_selection.SetGuitar(tuning, nCapo);
    ApplyGuitar(m_neckView.Neck(), State());
    if (!m_pDoc || !m_neckView.Neck().GetOwner())
        return;
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    Carry(m_selection.ChoosePattern(State().nPatternSel));
}

void CKivra01View::SaveSelection()
{
    m_pDoc->SetModifiedFlag(true);
    StoreSelection(State(), *m_pDoc);
    // While the slider shows the speed trainer's tempo, the file keeps the
    // tempo the training started from; one the user typed is the user's.
    const CPlayer& player = m_play.Player();
    const std::optional<int> nStartBpm = player.TrainingStartBpm();
    if (nStartBpm && player.RaisedBpm() == State().nBPM)
        m_pDoc->m_nBPM = *nStartBpm;
}

// The handlers read the list, let the selection decide and carry out what
// follows.
void CKivra01View::OnSelendokKey()
{
    Carry(m_selection.ChooseKey(m_cbKey->currentIndex()));
}

void CKivra01View::OnSelendokMode()
{
    Carry(m_selection.ChooseMode(m_cbMode->currentIndex()));
}

void CKivra01View::OnSelendokPattern()
{
    Carry(m_selection.ChoosePattern(m_cbPattern->currentIndex()));
}

void CKivra01View::OnSelendokScaleType()
{
    Carry(m_selection.ChooseScaleType(m_cbScaleType->currentIndex(), m_cbPattern->currentIndex(),
                                      m_cbMode->currentIndex()));
}

void CKivra01View::OnSelendokFrom()
{
    Carry(m_selection.ChooseFrom(m_cbFrom->currentIndex(), m_cbTo->currentIndex()));
}

void CKivra01View::OnSelendokTo()
{
    Carry(m_selection.ChooseTo(m_cbTo->currentIndex(), m_cbFrom->currentIndex()));
}

void CKivra01View::OnViewAllScaleNotes()
{
    Carry(m_selection.ToggleAllScaleNotes());
}


void CKivra01View::BuildPlayList()
{
    m_selection.BuildPlayList();
    m_play.HandOverPlayList();
}

void CKivra01View::ShowSelection()
{
    const FormState& s = State();
    m_cbKey->setCurrentIndex(s.nKey);
    // The minor, pentatonic and blues types keep no mode of their own: their
    // mark (8) shows as Ionian, which the list offers again for Major.
    m_cbMode->setCurrentIndex(s.nMode >= 0 && s.nMode < kNumModes ? s.nMode : 0);
    m_cbMode->setEnabled(s.nScaleType == kScaleMajor);
    m_cbScaleType->setCurrentIndex(s.nScaleType);
    m_cbSound->setCurrentIndex(s.nSound);
    FillPatternList();
    m_cbPattern->setCurrentIndex(s.nPatternSel);
    m_slTempo->setRange(kMinTempo, kMaxTempo);
    m_slTempo->setValue(s.nBPM);
    m_edTempo->setMaxLength(3);
    m_edTempo->setText(QString::number(s.nBPM));
    m_btnNonActive->setText(tr("View non active scale notes"));
    emit showInactiveChanged(false);

    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    m_cbTo->clear();
    for (int i = 1; i <= n; ++i)
        m_cbTo->addItem(QString::number(i));
    m_cbFrom->setCurrentIndex(s.nFromNote);
    m_cbTo->setCurrentIndex(s.nToNote);
}

void CKivra01View::Carry(const SelectionOutcome& outcome)
{
    const FormState& s = State();
    for (const FollowStep& step : outcome.steps) {
        switch (step.what) {
        case Follow::Message:
            AfxMessageBox(SelectionMessageText(SelectionMessage(step.nValue)), this);
            break;
        case Follow::ShowKey:
            m_cbKey->setCurrentIndex(s.nKey);
            break;
        case Follow::ShowScaleType:
            m_cbScaleType->setCurrentIndex(s.nScaleType);
            break;
        case Follow::ShowPattern:
            m_cbPattern->setCurrentIndex(step.nValue);
            break;
        case Follow::EnableModes:
            m_cbMode->setEnabled(s.nScaleType == kScaleMajor);
            break;
        case Follow::RelistPatterns:
            FillPatternList();
            m_cbPattern->setCurrentIndex(s.nPatternSel);
            break;
        case Follow::ResetRangeLists: {
            m_cbFrom->setCurrentIndex(s.nFromNote);
            m_cbTo->clear();
            for (int i = 1; i <= s.nToNote + 1; ++i)
                m_cbTo->addItem(QString::number(i));
            m_cbTo->setCurrentIndex(s.nToNote);
            break;
        }
        case Follow::ShowFrom:
            m_cbFrom->setCurrentIndex(step.nValue);
            break;
        case Follow::ShowTo:
            m_cbTo->setCurrentIndex(step.nValue);
            break;
        case Follow::ShowSelection:
            ShowSelection();
            break;
        case Follow::RespellNotes:
            if (LabelDisplay() == kShowNoteNames)
                m_neckView.Neck().SetNoteDisplay(kShowNoteNames, s.nKey, s.nScaleType);
            break;
        case Follow::RewindPlay:
            m_play.Player().RewindPlayList();
            break;
        case Follow::HaltPlayer:
            m_play.Halt();
            break;
        case Follow::StopPlayer:
            OnStop();
            m_play.Player().KillStepTimer();
            break;
        case Follow::HandOverPlayList:
            m_play.HandOverPlayList();
            break;
        case Follow::ClearNeck:
            m_neckView.Neck().ClearNotes();
            break;
        case Follow::ShowScaleNotes:
            m_neckView.Neck().ShowScaleNotes(s.nKey, s.nScaleType, ShownScaleMode(s));
            break;
        case Follow::ShowAllNotesText:
            m_btnNonActive->setText(s.bShowInactive ? tr("Hide non active scale notes")
                                                    : tr("View non active scale notes"));
            break;
        case Follow::AnnounceAllNotes:
            emit showInactiveChanged(s.bShowInactive);
            break;
        case Follow::RefreshNeck:
            RefreshNeck();
            break;
        case Follow::SaveSelection:
            SaveSelection();
            break;
        case Follow::UpdateScaleInfo:
            m_scaleInfo.Update();
            break;
        }
    }
}
