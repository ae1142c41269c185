#pragma once
// The tuner window's controller: the capture device, and the tuner on a
// thread of its own, so that reading the strings never holds up the window.
// Samples go to the tuner as they arrive; its readings come back as queued
// signals. The capture is reached through the listening module, opened on
// the first Start.
#include <QObject>
#include <QThread>
#include <memory>
#include <vector>

#include <QMetaType>

#include "listening/Tuner.h"

Q_DECLARE_METATYPE(TunerReading)

class CAudioCapture;
class CTunerWorker;

class CTunerController : public QObject {
    Q_OBJECT
public:
    explicit CTunerController(QObject* pParent = nullptr);
    ~CTunerController() override;

    // The strings' target notes, string 1 (the highest) first, as they
    // sound; the reference pitch; the string chosen (0: found from the note).
    void SetStrings(const std::vector<int>& stringMidi, double fA4);
    void ChooseString(int nString);

    // Listening from the capture device with that id (empty: the default);
    // false with *pWhy when there is none.
    bool Start(const QByteArray& deviceId, QString* pWhy);
    void Stop();
    bool IsListening() const;
    // Samples from elsewhere (a recording), read as the device's are.
    void Feed(const std::vector<float>& samples);

signals:
    void readingChanged(const TunerReading& reading);

private:
    QThread m_thread;
    CTunerWorker* m_pWorker = nullptr;  // lives on m_thread
    CAudioCapture* m_pCapture = nullptr;
};
