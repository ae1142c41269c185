/*
 * Turns the form's state into a run's subject and passes runs, passes and verdicts on to the
 * practice log, if there is one. Verdicts may arrive before or after their pass is logged:
 * PassHeard writes them at once or leaves them in m_pendingVerdicts for LogPass to take.
 */
#include "ui/PracticeRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <utility>

#include "patterns/FormState.h"
#include "patterns/Placement.h"
#include "theory/NoteNames.h"
#include "ui/PrintLayout.h"

RunSubject PracticeSubjectOf(const FormState& s)
{
    RunSubject subject;
    subject.key = QString::fromLatin1(g_strKeyNames[s.nKey]);
    subject.scaleType = QString::fromLatin1(g_strScaleTypeNames[s.nScaleType]);
    subject.mode = ModeName(s.nScaleType, s.nMode);
    subject.pattern = QString::fromLatin1(PatternListText(s.nScaleType, ShownListPos(s)));
    if (!s.tuning.IsStandard())
        subject.tuning = QString::fromStdString(s.tuning.Text());
    // Capo 2 gives "capo 2" alone in standard tuning, and follows the tuning's text after a comma
    // otherwise.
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

void CPracticeRun::Start(const RunSubject& subject)
{
    CPracticeRecorder* pLog = Log();
    if (!pLog)
        return;
    // Play again while playing: the run so far ends, a new one starts with
    // what the form shows now.
    if (pLog->InRun())
        pLog->EndRun(QDateTime::currentDateTimeUtc());
    pLog->StartRun(subject, QDateTime::currentDateTimeUtc());
}

void CPracticeRun::End(const QDateTime& ended)
{
    // Does nothing outside a run; a default QDateTime is invalid and so means now.
    if (CPracticeRecorder* pLog = Log(); pLog && pLog->InRun())
        pLog->EndRun(ended.isValid() ? ended : QDateTime::currentDateTimeUtc());
}

void CPracticeRun::LogPass(int nBpm)
{
    // The exchange empties the pending counts, so they go with one pass only.
    if (CPracticeRecorder* pLog = Log(); pLog && pLog->InRun())
        pLog->AddPass(nBpm, QDateTime::currentDateTimeUtc(), std::exchange(m_pendingVerdicts, std::nullopt));
}

void CPracticeRun::PassHeard(const VerdictCounts& counts, int nPass)
{
    // With two passes logged, counts for pass 3 wait; once three are logged they are written
    // directly. Newer waiting counts replace older ones.
    if (CPracticeRecorder* pLog = Log(); pLog && pLog->InRun() && pLog->PassesInRun() >= nPass)
        pLog->RecordPassVerdicts(counts);
    else
        m_pendingVerdicts = counts;
}

bool CPracticeRun::RecordPassVerdicts(const VerdictCounts& counts)
{
    CPracticeRecorder* pLog = Log();
    // Unlike PassHeard, keeps nothing for later: counts not recorded now are the caller's to
    // handle.
    return pLog && pLog->InRun() && pLog->RecordPassVerdicts(counts);
}
