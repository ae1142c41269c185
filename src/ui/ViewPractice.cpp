// The form's side of the practice log: a run from Play to Stop, its passes
// written as the player ends them.
#include <QCoreApplication>
#include <QDateTime>
#include <utility>

#include "patterns/Placement.h"
#include "platform/MessageBox.h"
#include "theory/NoteNames.h"
#include "ui/Kivra01View.h"
#include "ui/PrintLayout.h"

RunSubject CKivra01View::PracticeSubject() const
{
    const FormState& s = State();
    RunSubject subject;
    subject.key = QString::fromLatin1(g_strKeyNames[s.nKey]);
    subject.scaleType = QString::fromLatin1(g_strScaleTypeNames[s.nScaleType]);
    subject.mode = ModeName(s.nScaleType, s.nMode);
    subject.pattern = QString::fromLatin1(PatternListText(s.nScaleType, ShownListPos(s)));
    if (!s.tuning.IsStandard())
        subject.tuning = QString::fromStdString(s.tuning.Text());
    if (s.nCapo != 0)
        subject.tuning = (subject.tuning.isEmpty() ? QString() : subject.tuning + QStringLiteral(", ")) +
                         QCoreApplication::translate("CKivra01View", "capo %1").arg(s.nCapo);
    // A chord marked, or its arpeggio alone, is what was practised too.
    if (HasChord(s)) {
        const DiatonicChord chord = ChosenChord(s);
        subject.chord = QString::fromStdString(chord.strDegree + ' ' + chord.strName);
        subject.bArpeggio = ArpeggioOnly(s);
    }
    return subject;
}

void CKivra01View::StartPracticeRun()
{
    CPracticeRecorder* pLog = m_practiceLog ? m_practiceLog() : nullptr;
    if (!pLog)
        return;
    // Play again while playing: the run so far ends, a new one starts with
    // what the form shows now.
    if (pLog->InRun())
        pLog->EndRun(QDateTime::currentDateTimeUtc());
    pLog->StartRun(PracticeSubject(), QDateTime::currentDateTimeUtc());
}

void CKivra01View::EndPracticeRun(const QDateTime& ended)
{
    if (CPracticeRecorder* pLog = m_practiceLog ? m_practiceLog() : nullptr; pLog && pLog->InRun())
        pLog->EndRun(ended.isValid() ? ended : QDateTime::currentDateTimeUtc());
}

void CKivra01View::LogPass(int nBpm)
{
    if (CPracticeRecorder* pLog = m_practiceLog ? m_practiceLog() : nullptr; pLog && pLog->InRun())
        pLog->AddPass(nBpm, QDateTime::currentDateTimeUtc(), std::exchange(m_pendingVerdicts, std::nullopt));
}

bool CKivra01View::RecordPassVerdicts(const VerdictCounts& counts)
{
    CPracticeRecorder* pLog = m_practiceLog ? m_practiceLog() : nullptr;
    return pLog && pLog->InRun() && pLog->RecordPassVerdicts(counts);
}
