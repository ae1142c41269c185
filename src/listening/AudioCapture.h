#pragma once
// The capture device, through Qt Multimedia: mono floats at 44.1 kHz from
// the default device or one chosen by its id, and the input level. Made on
// first use, never at start-up; the device is reached through the listening
// module.
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "listening/ListenModule.h"

class CAudioCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = kCaptureRate;

    explicit CAudioCapture(QObject* pParent = nullptr);
    ~CAudioCapture() override;

    // The capture devices the desktop offers: their ids and descriptions
    // (none without the listening module).
    static QList<QPair<QByteArray, QString>> Devices();

    // Starts capturing from the device with that id (empty: the default).
    // False with *pWhy set when no device can be opened or there is no
    // listening module. A chosen device that is no longer there (unplugged)
    // gives way to the default one, with a line saying so in *pNote.
    bool Start(const QByteArray& deviceId, QString* pWhy, QString* pNote = nullptr);
    void Stop();
    bool IsRunning() const { return m_pSource && m_pSource->IsRunning(); }

signals:
    // Samples as they arrive, in order.
    void samplesArrived(const std::vector<float>& samples);
    // The loudest sample of the last block, 0 to 1.
    void levelChanged(float fLevel);
    // The device went away while capturing (unplugged, removed from the
    // sound server, failing); capturing has stopped. Its description.
    void deviceLost(const QString& strDevice);

private:
    std::unique_ptr<ICaptureSource> m_pSource;
};
