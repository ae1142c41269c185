#pragma once
// Configure > Preferences, the Input page: the capture device Check My
// Playing listens to, with a level meter, the MIDI input port, and the
// speed ladder that listens.
#include "ui/DlgPreferences.h"

class CAudioCapture;
class QCheckBox;
class QComboBox;
class QProgressBar;

class CInputPage : public CPreferencesPage {
    Q_OBJECT
public:
    explicit CInputPage(QWidget* pParent = nullptr);
    void Load(const Preferences& prefs) override;
    bool Store(Preferences& prefs, QString& strError) const override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // Named "captureDevice", "inputLevel", "midiInputPort", "raiseAfterCleanPass"
    // and "lowerAfterMistakes".
    QComboBox* m_cbDevice;
    QProgressBar* m_pLevel;
    QComboBox* m_cbMidiPort;
    QCheckBox* m_chkRaiseClean;
    QCheckBox* m_chkLowerMistakes;
    // Listens to the device chosen while the page shows, for the meter.
    void Listen();
    CAudioCapture* m_pCapture = nullptr;
};
