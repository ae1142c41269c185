// The form's side of the chords of the key: the chord whose tones the
// pattern marks, Arpeggio Only, the drone and the strummed chord.
#include <QTimer>

#include "document/Preferences.h"
#include "playback/MidiOut.h"
#include "ui/DlgChords.h"
#include "ui/Kivra01View.h"

namespace {
// The strum: a string every 35 ms, the chord ringing two seconds.
constexpr std::uint64_t kStrumGapMs = 35;
constexpr std::uint64_t kStrumRingMs = 2000;
constexpr std::uint64_t kUnitsPerMs = 10000;
constexpr std::uint32_t kStrumVelocity = 100;
}  // namespace

void CKivra01View::OnViewChords()
{
    const FormState& s = State();
    CDlgChords dlg(s.nKey, s.nScaleType, s.nMode, s.nChordDegree, s.bChordSeventh, window());
    if (dlg.exec() == QDialog::Accepted)
        ChooseChord(dlg.Degree(), dlg.Seventh());
}

void CKivra01View::ChooseChord(int nDegree, bool bSeventh)
{
    Carry(m_selection.ChooseChord(nDegree, bSeventh));
    UpdateScaleInfo();
    emit chordChosen(HasChord(State()));
}

void CKivra01View::SetArpeggioOnly(bool bOn)
{
    Carry(m_selection.ChooseArpeggioOnly(bOn));
}

void CKivra01View::UpdateDrone()
{
    m_Player.UpdateDrone();
}

void CKivra01View::OnPlayChord()
{
    const std::vector<int> notes = StrumNotes(State());
    IMidiOut* pOut = m_midiOut.Get();
    if (notes.empty() || !pOut)
        return;
    const std::optional<std::uint64_t> ftNow = pOut->Now();
    for (size_t i = 0; i < notes.size(); ++i) {
        const std::uint32_t on = 0x90u | std::uint32_t(notes[i]) << 8 | kStrumVelocity << 16;
        const std::uint32_t off = 0x80u | std::uint32_t(notes[i]) << 8;
        if (ftNow) {
            pOut->ShortMsgAt(on, *ftNow + i * kStrumGapMs * kUnitsPerMs);
            pOut->ShortMsgAt(off, *ftNow + kStrumRingMs * kUnitsPerMs);
        } else {
            pOut->ShortMsg(on);
            QTimer::singleShot(int(kStrumRingMs), this, [this, off] {
                if (IMidiOut* p = m_midiOut.Get())
                    p->ShortMsg(off);
            });
        }
    }
}
