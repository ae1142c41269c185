#pragma once
// Check My Chord's controller: the capture device while it listens, the
// samples gathered on a thread of their own until a strum has rung long
// enough, the chord judged there and the verdict sent back as a queued
// signal. Fed a recording as well as the device.
#include <QObject>
#include <QThread>
#include <optional>
#include <vector>

#include "listening/ChordCheck.h"
#include "listening/ListenModule.h"

class CAudioCapture;

Q_DECLARE_METATYPE(ChordVerdict)

// The listener's side on its thread: the samples gathered until a strum has
// rung long enough, then the chord judged.
class CChordWorker : public QObject {
    Q_OBJECT
public:
    void Expect(const std::vector<ChordString>& voicing, bool bLenient)
    {
        m_voicing = voicing;
        m_leniency = bLenient ? ChordLeniency::SixtyPercent : ChordLeniency::AllStrings;
        m_samples.clear();
        m_bWaiting = !voicing.empty();
    }
    // Gathers until the strum and the window after it are in; then judges.
    void Feed(const std::vector<float>& samples)
    {
        if (!m_bWaiting)
            return;
        m_samples.insert(m_samples.end(), samples.begin(), samples.end());
        const std::optional<std::size_t> onset = StrumOnset(m_samples, kCaptureRate);
        if (!onset) {
            // Nothing yet: keep the last half second, where a strum may begin.
            if (m_samples.size() > std::size_t(kCaptureRate))
                m_samples.erase(m_samples.begin(), m_samples.end() - kCaptureRate / 2);
            return;
        }
        if (m_samples.size() < ChordWindowStart(*onset, m_voicing.size(), kCaptureRate) + kChordWindow)
            return;
        m_bWaiting = false;
        emit chordJudged(CheckChord(m_samples, kCaptureRate, *onset, m_voicing, m_leniency));
    }

signals:
    void chordJudged(const ChordVerdict& verdict);

private:
    std::vector<ChordString> m_voicing;
    ChordLeniency m_leniency = ChordLeniency::AllStrings;
    std::vector<float> m_samples;
    bool m_bWaiting = false;
};



class CChordListener : public QObject {
    Q_OBJECT
public:
    explicit CChordListener(QObject* pParent = nullptr);
    ~CChordListener() override;

    // Listens for one strum of the voicing; false with *pWhy without a device.
    bool Start(const QByteArray& deviceId, const std::vector<ChordString>& voicing, bool bLenient, QString* pWhy);
    void Stop();
    // Samples from elsewhere (a recording), gathered as the device's are.
    void Expect(const std::vector<ChordString>& voicing, bool bLenient);
    void Feed(const std::vector<float>& samples);

signals:
    void chordJudged(const ChordVerdict& verdict);

private:
    QThread m_thread;
    CChordWorker* m_pWorker;
    CAudioCapture* m_pCapture = nullptr;
};
