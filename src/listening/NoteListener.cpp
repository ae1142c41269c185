#include "listening/NoteListener.h"

#include <algorithm>
#include <cmath>

#include "listening/AudioCapture.h"
#include "listening/MidiInput.h"
#include "listening/NoteDetector.h"
#include "listening/NoteSpectrum.h"
#include "theory/Pitch.h"

namespace {
// How much of a note is heard before its pitch is read, in samples at
// 44.1 kHz: as much as the check's judge looks at.
constexpr std::int64_t kLook = 3072;
}  // namespace

CNoteListener::CNoteListener(QObject* pParent) : QObject(pParent) {}

CNoteListener::~CNoteListener()
{
    Stop();
}

bool CNoteListener::Available(const QString& midiPort)
{
    if (!ListenModule())
        return false;
    return !midiPort.isEmpty() || !CAudioCapture::Devices().isEmpty();
}

bool CNoteListener::Start(const QByteArray& captureDevice, const QString& midiPort, QString* pWhy, QString* pNote)
{
    Stop();
    if (!midiPort.isEmpty()) {
        m_pMidi = new CMidiInput(this);
        QString why;
        if (!m_pMidi->Open(&why) || !m_pMidi->Connect(midiPort)) {
            if (pWhy)
                *pWhy = !why.isEmpty() ? why
                                       : tr("The MIDI input port %1 cannot be listened to; choose another under "
                                            "Configure > Preferences, Input.")
                                             .arg(midiPort);
            Stop();
            return false;
        }
        connect(m_pMidi, &CMidiInput::noteEvent, this, &CNoteListener::FeedMidi);
    } else {
        m_pCapture = new CAudioCapture(this);
        m_pDetector = std::make_unique<CNoteDetector>();
        m_nLastOnset = -1;
        connect(m_pCapture, &CAudioCapture::samplesArrived, this, &CNoteListener::Feed);
        if (!m_pCapture->Start(captureDevice, pWhy, pNote)) {
            Stop();
            return false;
        }
    }
    m_bListening = true;
    return true;
}

void CNoteListener::Stop()
{
    m_bListening = false;
    m_nLastOnset = -1;
    if (m_pCapture) {
        m_pCapture->Stop();
        m_pCapture->deleteLater();
        m_pCapture = nullptr;
    }
    if (m_pMidi) {
        m_pMidi->disconnect(this);
        m_pMidi->deleteLater();  // closes the sequencer port
        m_pMidi = nullptr;
    }
    m_pDetector.reset();
}

void CNoteListener::FeedMidi(const MidiNoteEvent& event)
{
    if (event.nVelocity > 0)
        emit noteHeard(event.nNote);
}

void CNoteListener::Feed(const std::vector<float>& samples)
{
    if (!m_pDetector)
        m_pDetector = std::make_unique<CNoteDetector>();
    m_pDetector->Feed(samples);
    m_pDetector->Forget(10.0);
    const std::vector<std::int64_t>& onsets = m_pDetector->Onsets();
    const std::int64_t nSeen = m_pDetector->SamplesSeen();
    const int nRate = m_pDetector->SampleRate();
    const std::int64_t nLook = kLook * nRate / 44100;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        const std::int64_t nOnset = onsets[k];
        if (nOnset <= m_nLastOnset)
            continue;
        // The note is read up to the next onset or for the look, whichever
        // comes first; until that much is heard (and the detector's window
        // past it) it waits.
        std::int64_t nEnd = nOnset + nLook;
        if (k + 1 < onsets.size())
            nEnd = std::min(nEnd, onsets[k + 1]);
        if (nEnd + CNoteDetector::kWindow / 2 > nSeen)
            break;
        m_nLastOnset = nOnset;
        // The detector's pitch over the hops whose window lies mostly after
        // the onset: the median of the confident ones. None: a knock, no note.
        std::vector<float> pitches;
        for (const CNoteDetector::PitchFrame& f : m_pDetector->Pitches())
            if (f.nEnd >= nOnset + CNoteDetector::kWindow / 2 && f.nEnd <= nEnd + CNoteDetector::kWindow / 2 &&
                f.fMidi > 0.f && f.fConfidence > 0.7f)
                pitches.push_back(f.fMidi);
        if (pitches.empty())
            continue;
        std::nth_element(pitches.begin(), pitches.begin() + std::ptrdiff_t(pitches.size() / 2), pitches.end());
        const double detected = pitches[pitches.size() / 2];
        int nHeard = int(std::lround(detected));
        const std::vector<float> x =
            m_expected ? m_pDetector->Samples(nOnset + 128, nEnd) : std::vector<float>();
        if (x.size() >= 512) {
            nHeard = HeardNote(x, nRate, *m_expected, detected);
            // The note asked for is a place on the neck: the same note an
            // octave off is another place, so its octave counts. The
            // detector's reading stands when it names the very note; one in
            // another octave may be its slip, and the spectrum tells which
            // octave sounded.
            const int nRead = int(std::lround(detected));
            if (nHeard == *m_expected && nRead != nHeard && SamePitchClass(nRead, nHeard))
                nHeard = OctaveHeard(x, nRate, nHeard, nRead);
        }
        emit noteHeard(nHeard);
    }
}
