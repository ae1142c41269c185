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

// Takes each choice made in the form's lists through one path: a handler passes the list indexes
// to m_selection, which decides the outcome and returns a SelectionChange, and ShowChange carries
// that out on player, lists, neck and document. State() is read again after the decision, so the
// widgets show what was accepted rather than what was clicked. The document must be set before a
// choice is handled, because RefreshNeck, LabelDisplay and SaveSelection use m_pDoc without a
// check; SetPracticeAids and SetGuitar can run earlier.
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

// Whether intervals are shown is asked of the neck, not the preferences, so the neck's flag has to
// be set before this is called.
int CKivra01View::LabelDisplay() const
{
    return LabelDisplayFor(*m_pDoc, m_neckView.Neck().IntervalLabels());
}

void CKivra01View::SetPracticeAids(bool bLeftHanded, bool bIntervalLabels)
{
    // These are set even without a document, so the first drawing already finds them. They also
    // precede SetNoteDisplay below, which depends on the interval flag through LabelDisplay.
    m_neckView.Neck().SetIntervalLabels(bIntervalLabels, IntervalRootMode(State()));
    m_neckView.Neck().SetLeftHanded(bLeftHanded);
    m_neckView.Neck().SetGermanNoteNames(m_pPrefs && m_pPrefs->bGermanNoteNames);
    // Before the first update there is nothing on the neck to relabel.
    if (!m_pDoc || !m_neckView.Neck().GetOwner())
        return;
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    RefreshNeck();
}

void CKivra01View::SetGuitar(const Tuning& tuning, int nCapo)
{
    const bool bLowest = m_pPrefs && m_pPrefs->bLowestPosition;
    // With no document or no owner for the neck, the guitar is only stored: no change is shown,
    // and the document is not marked as modified.
    if (!m_pDoc || !m_neckView.Neck().GetOwner()) {
        m_selection.SetGuitar(tuning, nCapo);
        m_selection.SetLowestPosition(bLowest);
        ApplyGuitar(m_neckView.Neck(), State());
        return;
    }
    const SelectionChange change = m_selection.ChooseGuitar(tuning, nCapo, bLowest);
    // The neck gets the new guitar before ShowChange, which may redraw the pattern on it.
    ApplyGuitar(m_neckView.Neck(), State());
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    ShowChange(change);
}

void CKivra01View::SaveSelection()
{
    m_pDoc->SetModifiedFlag(true);
    StoreSelection(State(), *m_pDoc);
    // While the slider shows the speed trainer's tempo, the file keeps the
    // tempo the training started from; one the user typed is the user's.
    const CPlayer& player = m_play.Player();
    const std::optional<int> nStartBpm = player.TrainingStartBpm();
    // Runs after StoreSelection so that the starting tempo is what stays. A training begun at 80
    // and raised to 90 with the slider at 90 leaves 80 in the document; if the user types 100, it
    // differs from 90 and is kept.
    if (nStartBpm && player.RaisedBpm() == State().nBPM)
        m_pDoc->m_nBPM = *nStartBpm;
}

// The handlers read the list, let the selection decide and show what changed.
void CKivra01View::OnSelendokKey()
{
    ShowChange(m_selection.ChooseKey(m_controls.Key()->currentIndex()));
}

void CKivra01View::OnSelendokMode()
{
    ShowChange(m_selection.ChooseMode(m_controls.Mode()->currentIndex()));
}

void CKivra01View::OnSelendokPattern()
{
    ShowChange(m_selection.ChoosePattern(m_controls.Pattern()->currentIndex()));
}

void CKivra01View::OnSelendokScaleType()
{
    ShowChange(m_selection.ChooseScaleType(m_controls.ScaleType()->currentIndex(), m_controls.Pattern()->currentIndex(),
                                      m_controls.Mode()->currentIndex()));
}

void CKivra01View::OnSelendokFrom()
{
    // The list that was changed goes first and its partner second; OnSelendokTo passes them the
    // other way round.
    ShowChange(m_selection.ChooseFrom(m_controls.From()->currentIndex(), m_controls.To()->currentIndex()));
}

void CKivra01View::OnSelendokTo()
{
    ShowChange(m_selection.ChooseTo(m_controls.To()->currentIndex(), m_controls.From()->currentIndex()));
}

void CKivra01View::OnViewAllScaleNotes()
{
    ShowChange(m_selection.ToggleAllScaleNotes());
}


// Rebuilds the list and gives it to the player without ShowChange, so neither the neck nor the
// document is touched.
void CKivra01View::BuildPlayList()
{
    m_selection.BuildPlayList();
    m_play.HandOverPlayList();
}

void CKivra01View::ShowSelection()
{
    const FormState& s = State();
    m_controls.Key()->setCurrentIndex(s.nKey);
    // The minor, pentatonic and blues types keep no mode of their own: their
    // mark (8) shows as Ionian, which the list offers again for Major.
    m_controls.Mode()->setCurrentIndex(s.nMode >= 0 && s.nMode < kNumModes ? s.nMode : 0);
    m_controls.Mode()->setEnabled(s.nScaleType == kScaleMajor);
    m_controls.ScaleType()->setCurrentIndex(s.nScaleType);
    m_controls.Sound()->setCurrentIndex(s.nSound);
    FillPatternList();
    m_controls.Pattern()->setCurrentIndex(s.nPatternSel);
    // The range precedes the value, since a slider clamps its value to the range in force.
    m_controls.TempoSlider()->setRange(kMinTempo, kMaxTempo);
    m_controls.TempoSlider()->setValue(s.nBPM);
    m_controls.TempoEdit()->setMaxLength(3);
    m_controls.TempoEdit()->setText(QString::number(s.nBPM));
    m_controls.NonActive()->setText(tr("View non active scale notes"));
    emit showInactiveChanged(false);

    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    // Entries count from 1 but the stored range counts from 0: a pattern of 5 notes lists 1 to 5,
    // and nToNote 4 selects the last. Clearing drops the selection, so the index is set after
    // refilling.
    m_controls.To()->clear();
    for (int i = 1; i <= n; ++i)
        m_controls.To()->addItem(QString::number(i));
    m_controls.From()->setCurrentIndex(s.nFromNote);
    m_controls.To()->setCurrentIndex(s.nToNote);
}

// The change shown once, in the order the user sees it (patterns/Selection.h).
void CKivra01View::ShowChange(const SelectionChange& change)
{
    const FormState& s = State();
    // Stopping comes first because OnStop may put a training's starting tempo back into the slider
    // and edit, which ShowSelection then fills from the state.
    if (change.player == PlayerChange::Stop) {
        OnStop();
        m_play.Player().KillStepTimer();
    }
    if (change.bAllLists)
        ShowSelection();
    // Messages come before ShowListsSetBack, so a single list that has to be corrected changes
    // after the user has been told why.
    for (SelectionMessage message : change.messages)
        AfxMessageBox(SelectionMessageText(message), this);
    ShowListsSetBack(change);
    if (change.bRespell && LabelDisplay() == kShowNoteNames)
        m_neckView.Neck().SetNoteDisplay(kShowNoteNames, s.nKey, s.nScaleType);
    if (change.player == PlayerChange::RewindAndHalt)
        m_play.Player().RewindPlayList();
    // RewindAndHalt passes through both tests, rewinding first; Halt alone keeps the place in the
    // list.
    if (change.player == PlayerChange::RewindAndHalt || change.player == PlayerChange::Halt)
        m_play.Halt();
    if (change.bPlayListBuilt)
        m_play.HandOverPlayList();
    if (change.bRedraw)
        RefreshNeck();
    if (change.bAllNotesSwitched) {
        m_controls.NonActive()->setText(s.bShowInactive ? tr("Hide non active scale notes") : tr("View non active scale notes"));
        emit showInactiveChanged(s.bShowInactive);
    }
    // SaveSelection marks the document as modified, so a change without bSave leaves that flag
    // alone.
    if (change.bSave)
        SaveSelection();
    if (change.bScaleInfo)
        m_scaleInfo.Update();
}

void CKivra01View::ShowListsSetBack(const SelectionChange& change)
{
    const FormState& s = State();
    if (change.bKeyShown)
        m_controls.Key()->setCurrentIndex(s.nKey);
    if (change.bScaleTypeShown)
        m_controls.ScaleType()->setCurrentIndex(s.nScaleType);
    if (change.bPatternShown)
        m_controls.Pattern()->setCurrentIndex(s.nPatternSel);
    if (change.bPatternsRelisted) {
        m_controls.Mode()->setEnabled(s.nScaleType == kScaleMajor);
        // The pattern index refers to the new entries, so the list is refilled before it is set.
        FillPatternList();
        m_controls.Pattern()->setCurrentIndex(s.nPatternSel);
    }
    if (change.bRangeReset) {
        m_controls.From()->setCurrentIndex(s.nFromNote);
        m_controls.To()->clear();
        // nToNote is the last index, hence one more entry than its value: 7 gives 1 to 8 with 8
        // selected. The list ends there, so a reset range has to reach the pattern's last note or
        // later notes could not be picked.
        for (int i = 1; i <= s.nToNote + 1; ++i)
            m_controls.To()->addItem(QString::number(i));
        m_controls.To()->setCurrentIndex(s.nToNote);
    }
    // Tests whether an index is present, not its value, as 0 is a valid first entry. Coming last,
    // these two override what a range reset has just shown.
    if (change.fromShown)
        m_controls.From()->setCurrentIndex(*change.fromShown);
    if (change.toShown)
        m_controls.To()->setCurrentIndex(*change.toShown);
}

// Runs when the dialogs report a chord; the signal passes on whether one is now marked.
void CKivra01View::AfterChordChosen()
{
    m_scaleInfo.Update();
    emit chordChosen(HasChord(State()));
}

void CKivra01View::ShowLooks(const NeckLooks& looks)
{
    // LabelDisplay reads the document, not the looks passed in, so the document must hold the new
    // looks by now. The redraw comes last, to use both labels and looks.
    m_neckView.Neck().SetNoteDisplay(NeckDisplayFor(LabelDisplay()), State().nKey, State().nScaleType);
    ApplyLooks(m_neckView.Neck(), looks);
    RefreshNeck();
}
