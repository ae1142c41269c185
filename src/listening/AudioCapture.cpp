/*
 * Wraps the listening module's capture source in a Qt object and passes on what its sinks receive
 * as signals. The source is made by the first Start() that finds the module and is kept for later
 * ones; Stop() halts it without releasing it. The device is chosen afresh at each Start().
 */
#include "listening/AudioCapture.h"

#include <QCoreApplication>
#include <algorithm>

CAudioCapture::CAudioCapture(QObject* pParent) : QObject(pParent) {}

CAudioCapture::~CAudioCapture()
{
    // Halts capture while this object is still whole, since the sinks hold a plain pointer to it.
    Stop();
}

QList<QPair<QByteArray, QString>> CAudioCapture::Devices()
{
    QList<QPair<QByteArray, QString>> list;
    if (IListenModule* pModule = ListenModule())
        list = pModule->CaptureDevices();
    return list;
}

bool CAudioCapture::Start(const QByteArray& deviceId, QString* pWhy, QString* pNote)
{
    // Cleared first, so a note left from an earlier start cannot be taken for this one's.
    if (pNote)
        pNote->clear();
    if (!m_pSource) {
        IListenModule* pModule = ListenModule(pWhy);
        if (!pModule)
            return false;
        CaptureSinks sinks;
        sinks.samples = [this](const std::vector<float>& samples) { emit samplesArrived(samples); };
        sinks.level = [this](float fLevel) { emit levelChanged(fLevel); };
        sinks.lost = [this](const QString& strDevice) { emit deviceLost(strDevice); };
        m_pSource.reset(pModule->CreateCapture(sinks));
        if (!m_pSource)
            return false;
    }
    // A copy, because an id missing from the current list is emptied below, and an empty id asks
    // the source for the default device.
    QByteArray id = deviceId;
    if (!id.isEmpty()) {
        const QList<QPair<QByteArray, QString>> devices = Devices();
        if (std::none_of(devices.begin(), devices.end(), [&](const auto& d) { return d.first == id; })) {
            if (pNote)
                *pNote = QCoreApplication::translate("AudioCapture",
                                                     "The chosen capture device (%1) is not there; listening to the "
                                                     "default device.")
                             .arg(QString::fromUtf8(id));
            id.clear();
        }
    }
    return m_pSource->Start(id, pWhy);
}

void CAudioCapture::Stop()
{
    if (m_pSource)
        m_pSource->Stop();
}
