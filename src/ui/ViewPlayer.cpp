// The player: it steps through the play list up and back down at the tempo
// of the slider, sounding each note and drawing it in the highlight colours
// while it sounds. A 10-ms poll compares the clock with the step length, and
// a single-shot timer armed for the due time lets a step run on time rather
// than up to a poll late. Lateness is not made up later.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <cctype>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "playback/Clock.h"
#include "playback/SoundList.h"
#include "ui/Kivra01View.h"

namespace {
// The edit's text read as a decimal number: leading blanks skipped, an
// optional sign, digits up to the first other character; no digits gives 0.
int ReadDecimal(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    int i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        negative = bytes[i++] == '-';
    long value = 0;
    while (i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i])) && value < 100000)
        value = value * 10 + (bytes[i++] - '0');
    return int(negative ? -value : value);
}
}  // namespace

bool CKivra01View::SetStepTimer()
{
    m_pTimer->start();
    return m_pTimer->isActive();
}

void CKivra01View::KillStepTimer()
{
    m_pTimer->stop();
    m_pDueTimer->stop();
}

void CKivra01View::ArmDueTimer()
{
    if (!m_pTimer->isActive())
        return;
    const std::uint64_t due = m_ftLastStep + std::uint32_t(m_nStepMs * 10000u);
    const std::uint64_t now = m_pClock->NowFileTime();
    const std::uint64_t remaining = due > now ? due - now : 0;
    m_pDueTimer->start(int((remaining + 9999) / 10000));
}

void CKivra01View::RestartStepClock()
{
    const int b = m_slTempo->value();
    m_nStepMs = std::uint32_t(60.0 / b * 1000.0);
    m_ftLastStep = m_pClock->NowFileTime();
    if (!SetStepTimer()) {
        AfxMessageBox(QStringLiteral("Error: Can't create timer"), this);
        QCoreApplication::exit(1);
        return;
    }
    ArmDueTimer();
}

void CKivra01View::DrawPlayNote(const PatternNote& e, bool bHighlight)
{
    const CKivra01Doc& doc = *m_pDoc;
    const bool key = e.nDegree == m_nMode;
    const COLORREF back = bHighlight ? doc.m_crHiliteBack : (key ? doc.m_crKeyBack : doc.m_crNonKeyBack);
    const COLORREF text = bHighlight ? doc.m_crHiliteText : (key ? doc.m_crKeyText : doc.m_crNonKeyText);
    m_Neck.DrawNote(this, std::int16_t(e.nString), std::int16_t(e.nFret + m_nFretOffset),
                    std::int16_t(key ? doc.m_nKeyShape : doc.m_nNonKeyShape), back, text, 0,
                    std::int16_t(LabelDisplay()));
}

void CKivra01View::OnPlay()
{
    // An empty play list (To before From) neither sounds nor draws.
    if (m_nPlayCount <= 0)
        return;
    update();
    KillStepTimer();
    m_edTempo->setText(QString::number(m_slTempo->value()));
    m_bPlaying = 1;
    m_Neck.RetryMidiOut();
    RefreshNeck();
    RestartStepClock();
}

void CKivra01View::OnStop()
{
    KillStepTimer();
    m_bPlaying = 0;
    m_Neck.AllNotesOff();
}

void CKivra01View::OnTimer()
{
    if (m_nPlayCount <= 0)
        return;
    const std::uint64_t now = m_pClock->NowFileTime();
    if (now < m_ftLastStep + std::uint32_t(m_nStepMs * 10000u)) {
        ArmDueTimer();
        return;
    }
    m_ftLastStep = now;
    if (m_nPlayIndex < 0 || m_nPlayIndex >= m_nPlayCount)
        m_nPlayIndex = std::int16_t(m_nPlayCount - 1);
    const PatternNote& last = m_aPlayNotes[m_nPlayIndex];
    DrawPlayNote(last, false);
    m_Neck.NoteOff(std::int16_t(last.nString), std::int16_t(last.nFret + m_nFretOffset));
    m_nPlayIndex = std::int16_t(m_nPlayIndex + 1);
    if (m_nPlayIndex > m_nPlayCount - 1)
        m_nPlayIndex = 0;
    const PatternNote& next = m_aPlayNotes[m_nPlayIndex];
    m_Neck.NoteOn(std::int16_t(next.nString), std::int16_t(next.nFret + m_nFretOffset));
    DrawPlayNote(next, true);
    ArmDueTimer();
}

// A new key, mode or scale type, or the non-active notes shown or hidden:
// the player waits for a new tempo. A sustaining sound would ring on at full
// level until Stop, so the note it started is ended; the other notes are
// already off, so one note-off does it rather than Stop's 128.
void CKivra01View::HaltPlayer()
{
    KillStepTimer();
    m_Neck.ReleaseSoundingNotes();
}

// A file opened or a New while playing stops the steps; the note that was
// sounding is ended too, for the same reason as at a halt.
void CKivra01View::OnUpdate()
{
    HaltPlayer();
}

void CKivra01View::OnReleasedCaptureTempo()
{
    if (m_bPlaying)
        RestartStepClock();
    m_edTempo->setText(QString::number(m_slTempo->value()));
    SaveSelection();
}

void CKivra01View::OnChangeTempo()
{
    int v = ReadDecimal(m_edTempo->text());
    if (v < 40)
        return;
    if (v > 600) {
        m_edTempo->setText(QStringLiteral("600"));
        v = 600;
    }
    m_slTempo->setValue(v);
    SaveSelection();
    if (m_bPlaying)
        RestartStepClock();
}

void CKivra01View::OnSelendokSound()
{
    m_Neck.SetInstrument(SoundProgramByte(m_cbSound->currentIndex()));
    SaveSelection();
}
