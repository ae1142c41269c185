#include "listening/AudioCapture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstring>

CAudioCapture::CAudioCapture(QObject* pParent) : QObject(pParent) {}

CAudioCapture::~CAudioCapture()
{
    Stop();
}

QList<QPair<QByteArray, QString>> CAudioCapture::Devices()
{
    QList<QPair<QByteArray, QString>> list;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        list.append({d.id(), d.description()});
    return list;
}

bool CAudioCapture::Start(const QByteArray& deviceId, QString* pWhy)
{
    Stop();
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (!deviceId.isEmpty() && d.id() == deviceId)
            device = d;
    if (device.isNull()) {
        if (pWhy)
            *pWhy = QCoreApplication::translate("AudioCapture", "No capture device (microphone or line in) found.");
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Int16);
    m_pSource = new QAudioSource(device, format, this);
    m_pSource->setBufferSize(kRate / 10 * format.bytesPerFrame());
    m_pDevice = m_pSource->start();
    if (!m_pDevice) {
        if (pWhy)
            *pWhy = QCoreApplication::translate("AudioCapture", "The capture device %1 cannot be opened.")
                        .arg(device.description());
        delete m_pSource;
        m_pSource = nullptr;
        return false;
    }
    connect(m_pDevice, &QIODevice::readyRead, this, &CAudioCapture::Read);
    return true;
}

void CAudioCapture::Stop()
{
    if (!m_pSource)
        return;
    m_pSource->stop();
    delete m_pSource;
    m_pSource = nullptr;
    m_pDevice = nullptr;
}

void CAudioCapture::Read()
{
    if (!m_pDevice)
        return;
    const QByteArray bytes = m_pDevice->readAll();
    const QAudioFormat format = m_pSource->format();
    std::vector<float> samples;
    if (format.sampleFormat() == QAudioFormat::Float) {
        samples.resize(std::size_t(bytes.size()) / sizeof(float));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    } else {
        samples.resize(std::size_t(bytes.size()) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::int16_t v;
            std::memcpy(&v, bytes.constData() + 2 * i, 2);
            samples[i] = float(v) / 32768.f;
        }
    }
    if (samples.empty())
        return;
    float peak = 0.f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    emit levelChanged(std::min(1.f, peak));
    emit samplesArrived(samples);
}
