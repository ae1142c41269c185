/*
 * Passes captured samples to a tuner on a worker thread and brings its readings back to the
 * controller's thread. Each call to the worker is posted to its event loop with copies of its
 * arguments, so the tuner is touched by that thread alone and needs no lock. Calls made from one
 * thread run in the order they were posted.
 */
#include "ui/TunerController.h"

#include <QMetaObject>

#include "listening/AudioCapture.h"

// The tuner's side of the controller, on its thread.
class CTunerWorker : public QObject {
    Q_OBJECT
public:
    // A new strings list or pitch means a new tuner, so the chosen string is handed to it again.
    void Configure(const std::vector<int>& stringMidi, double fA4)
    {
        m_pTuner = std::make_unique<CTuner>(kCaptureRate, stringMidi, fA4);
        m_pTuner->ChooseString(m_nString);
    }
    void ChooseString(int nString)
    {
        // Remembered even without a tuner, for Configure to apply later.
        m_nString = nString;
        if (m_pTuner)
            m_pTuner->ChooseString(nString);
    }
    void Feed(const std::vector<float>& samples)
    {
        // Samples that arrive before the first Configure are dropped.
        if (!m_pTuner)
            return;
        const std::vector<TunerReading> readings = m_pTuner->Feed(samples);
        // The window shows the newest; the rest are already out of date.
        if (!readings.empty())
            emit readingChanged(readings.back());
    }

signals:
    void readingChanged(const TunerReading& reading);

private:
    std::unique_ptr<CTuner> m_pTuner;
    int m_nString = 0;
};

// The worker has no parent, since Qt does not move an object with a parent to another thread; the
// finished signal disposes of it instead.
CTunerController::CTunerController(QObject* pParent) : QObject(pParent), m_pWorker(new CTunerWorker)
{
    qRegisterMetaType<TunerReading>();
    qRegisterMetaType<std::vector<float>>();
    qRegisterMetaType<std::vector<int>>();
    m_pWorker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(m_pWorker, &CTunerWorker::readingChanged, this, &CTunerController::readingChanged,
            Qt::QueuedConnection);
    m_thread.start();
}

CTunerController::~CTunerController()
{
    // The order matters: first no new samples, then the event loop ends, then the wait, because a
    // QThread must not be destroyed while it runs.
    Stop();
    m_thread.quit();
    m_thread.wait();
}

void CTunerController::SetStrings(const std::vector<int>& stringMidi, double fA4)
{
    QMetaObject::invokeMethod(m_pWorker, [w = m_pWorker, stringMidi, fA4] { w->Configure(stringMidi, fA4); });
}

void CTunerController::ChooseString(int nString)
{
    QMetaObject::invokeMethod(m_pWorker, [w = m_pWorker, nString] { w->ChooseString(nString); });
}

bool CTunerController::Start(const QByteArray& deviceId, QString* pWhy)
{
    if (!m_pCapture) {
        m_pCapture = new CAudioCapture(this);
        connect(m_pCapture, &CAudioCapture::samplesArrived, this, &CTunerController::Feed);
    }
    // While the capture runs, deviceId is ignored; changing the device takes a Stop first.
    return m_pCapture->IsRunning() || m_pCapture->Start(deviceId, pWhy);
}

void CTunerController::Stop()
{
    if (m_pCapture)
        m_pCapture->Stop();
}

bool CTunerController::IsListening() const
{
    return m_pCapture && m_pCapture->IsRunning();
}

void CTunerController::Feed(const std::vector<float>& samples)
{
    QMetaObject::invokeMethod(m_pWorker, [w = m_pWorker, samples] { w->Feed(samples); });
}

#include "TunerController.moc"
