#include "listening/AudioCapture.h"

CAudioCapture::CAudioCapture(QObject* pParent) : QObject(pParent) {}

CAudioCapture::~CAudioCapture()
{
    Stop();
}

QList<QPair<QByteArray, QString>> CAudioCapture::Devices()
{
    QList<QPair<QByteArray, QString>> list;
    if (const ListenModuleEntries* pModule = ListenModule())
        pModule->captureDevices(&list);
    return list;
}

bool CAudioCapture::Start(const QByteArray& deviceId, QString* pWhy)
{
    if (!m_pSource) {
        const ListenModuleEntries* pModule = ListenModule(pWhy);
        if (!pModule)
            return false;
        CaptureSinks sinks;
        sinks.samples = [this](const std::vector<float>& samples) { emit samplesArrived(samples); };
        sinks.level = [this](float fLevel) { emit levelChanged(fLevel); };
        m_pSource.reset(pModule->createCapture(&sinks));
        if (!m_pSource)
            return false;
    }
    return m_pSource->Start(deviceId, pWhy);
}

void CAudioCapture::Stop()
{
    if (m_pSource)
        m_pSource->Stop();
}
