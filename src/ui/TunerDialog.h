#pragma once
// Play > Tuner...: a window beside the form that listens and shows, for the
// string heard (or the one chosen), a needle of +/-50 cents, the note's
// name and the cents as a number, green within 2 cents; the reading
// steadies as the string rings. Takes the guitar (its tuning and capo) and
// the reference pitch, and says when the reference changes; the listening
// is its controller's.
#include <QDialog>

#include "listening/Tuner.h"
#include "theory/Tuning.h"

class QComboBox;
class QLabel;
class QSpinBox;
class CTunerController;
class CTunerNeedle;

class CTunerDialog : public QDialog {
    Q_OBJECT
public:
    explicit CTunerDialog(QWidget* pParent = nullptr);
    ~CTunerDialog() override;

    void SetGuitar(const Tuning& tuning, int nCapo);
    void SetReference(int nA4);
    int Reference() const;
    // Listens from the capture device with that id; false with a line
    // saying why on the window when it cannot.
    bool Listen(const QByteArray& deviceId);
    // The controller, for a recording to be fed to it.
    CTunerController* Controller() const { return m_pController; }
    // What the window shows now, as a screen reader says it.
    QString ReadingText() const;

signals:
    void referenceChanged(int nA4);

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void ShowReading(const TunerReading& reading);
    void Restart();

    CTunerController* m_pController;
    QComboBox* m_cbString;
    QSpinBox* m_spReference;
    CTunerNeedle* m_pNeedle;
    QLabel* m_stNote;
    QLabel* m_stCents;
    QLabel* m_stVerdict;
    Tuning m_tuning;
    int m_nCapo = 0;
    QString m_strLastVerdict;
};
