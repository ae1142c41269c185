/*
 * Joins a capture device on the owner's thread to a worker that judges the chord on a second
 * thread. Expect arms the worker, Feed passes it sample blocks, and its verdict returns as a
 * queued signal that also stops the device.
 */
#include "ui/ChordListener.h"

#include <QMetaObject>

#include "listening/AudioCapture.h"

CChordListener::CChordListener(QObject* pParent) : QObject(pParent), m_pWorker(new CChordWorker)
{
    // Queued signals store copies of their arguments, which needs both types known to the
    // meta-object system.
    qRegisterMetaType<ChordVerdict>();
    qRegisterMetaType<std::vector<float>>();
    m_pWorker->moveToThread(&m_thread);
    // The worker has no parent, because an object with one cannot change threads; the end of the
    // thread deletes it instead.
    connect(&m_thread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(m_pWorker, &CChordWorker::chordJudged, this, &CChordListener::chordJudged, Qt::QueuedConnection);
    // Connected before any outside receiver can be, so the device is already stopped when others
    // learn of the verdict.
    connect(this, &CChordListener::chordJudged, this, &CChordListener::Stop);
    m_thread.start();
}

CChordListener::~CChordListener()
{
    Stop();
    m_thread.quit();
    // Destroying a QThread that still runs ends the program, so the destructor waits for it.
    m_thread.wait();
}

bool CChordListener::Start(const QByteArray& deviceId, const std::vector<ChordString>& voicing, bool bLenient,
                           QString* pWhy)
{
    if (!m_pCapture) {
        m_pCapture = new CAudioCapture(this);
        connect(m_pCapture, &CAudioCapture::samplesArrived, this, &CChordListener::Feed);
    }
    // Queued ahead of the device's first block, so the worker has dropped old samples and knows
    // the voicing before new ones reach it.
    Expect(voicing, bLenient);
    return m_pCapture->IsRunning() || m_pCapture->Start(deviceId, pWhy);
}

void CChordListener::Stop()
{
    if (m_pCapture)
        m_pCapture->Stop();
}

void CChordListener::Expect(const std::vector<ChordString>& voicing, bool bLenient)
{
    // The lambda runs later on the worker's thread, so it holds its own copy of the voicing.
    QMetaObject::invokeMethod(m_pWorker, [w = m_pWorker, voicing, bLenient] { w->Expect(voicing, bLenient); });
}

void CChordListener::Feed(const std::vector<float>& samples)
{
    QMetaObject::invokeMethod(m_pWorker, [w = m_pWorker, samples] { w->Feed(samples); });
}

