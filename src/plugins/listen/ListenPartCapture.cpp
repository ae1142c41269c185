// The capture device through Qt Multimedia: mono floats at kCaptureRate
// from the default device or one chosen by its id.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "listening/ListenParts.h"

namespace {
class CQtCapture final : public ICaptureSource {
public:
    explicit CQtCapture(CaptureSinks sinks) : m_sinks(std::move(sinks)) {}
    ~CQtCapture() override { Stop(); }
    CQtCapture(const CQtCapture&) = delete;
    CQtCapture& operator=(const CQtCapture&) = delete;

    bool Start(const QByteArray& deviceId, QString* pWhy) override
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
        format.setSampleRate(kCaptureRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Float);
        if (!device.isFormatSupported(format))
            format.setSampleFormat(QAudioFormat::Int16);
        m_pSource = std::make_unique<QAudioSource>(device, format);
        m_pSource->setBufferSize(kCaptureRate / 10 * format.bytesPerFrame());
        m_pDevice = m_pSource->start();
        if (!m_pDevice) {
            if (pWhy)
                *pWhy = QCoreApplication::translate("AudioCapture", "The capture device %1 cannot be opened.")
                            .arg(device.description());
            m_pSource.reset();
            return false;
        }
        QObject::connect(m_pDevice, &QIODevice::readyRead, m_pSource.get(), [this] { Read(); });
        Watch(device);
        return true;
    }

    void Stop() override
    {
        m_pDevices.reset();  // a loss noticed and not yet told is not told
        if (!m_pSource)
            return;
        m_pSource->stop();
        m_pSource.reset();
        m_pDevice = nullptr;
    }

    bool IsRunning() const override { return m_pSource != nullptr; }

private:
    // A device that goes away is not always an error of the stream: the
    // sound server may move the recording to another source (even the
    // program's own output), which would then be heard as the player. So
    // the device list is watched as well as the stream's state: on its
    // change signal, and twice a second, since not every backend signals
    // the instances it has (Qt 6.4's PulseAudio one updates the list but
    // says nothing).
    void Watch(const QAudioDevice& device)
    {
        m_pDevices = std::make_unique<QMediaDevices>();
        QObject* pContext = m_pDevices.get();
        const QByteArray id = device.id();
        const QString description = device.description();
        auto check = [this, id, description] {
            const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
            if (std::none_of(inputs.begin(), inputs.end(), [&](const QAudioDevice& d) { return d.id() == id; }))
                Lose(description);
        };
        QObject::connect(m_pDevices.get(), &QMediaDevices::audioInputsChanged, pContext, check);
        auto* pTimer = new QTimer(pContext);
        QObject::connect(pTimer, &QTimer::timeout, pContext, check);
        pTimer->start(kWatchMs);
        QObject::connect(m_pSource.get(), &QAudioSource::stateChanged, pContext, [this, description](QAudio::State state) {
            if (state == QAudio::StoppedState && m_pSource && m_pSource->error() != QAudio::NoError)
                Lose(description);
        });
    }
    static constexpr int kWatchMs = 500;

    // Told after the signal that noticed it has returned: the source is
    // not destroyed inside its own signal.
    void Lose(const QString& description)
    {
        QMetaObject::invokeMethod(
            m_pDevices.get(),
            [this, description] {
                Stop();
                if (m_sinks.lost)
                    m_sinks.lost(description);
            },
            Qt::QueuedConnection);
    }

    void Read()
    {
        if (!m_pDevice)
            return;
        const QByteArray bytes = m_pDevice->readAll();
        if (bytes.isEmpty())
            return;  // a wake-up with nothing to read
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
        if (m_sinks.level)
            m_sinks.level(std::min(1.f, peak));
        if (m_sinks.samples)
            m_sinks.samples(samples);
    }

    CaptureSinks m_sinks;
    std::unique_ptr<QMediaDevices> m_pDevices;  // watched while capturing
    std::unique_ptr<QAudioSource> m_pSource;
    QIODevice* m_pDevice = nullptr;
};
}  // namespace

ICaptureSource* ListenPartCreateCapture(const CaptureSinks& sinks)
{
    return new CQtCapture(sinks);
}

QList<QPair<QByteArray, QString>> ListenPartCaptureDevices()
{
    QList<QPair<QByteArray, QString>> list;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        list.append({d.id(), d.description()});
    return list;
}
