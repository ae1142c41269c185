#pragma once
// Configure > Preferences > Sound: the audio driver and its device, the
// SoundFont (the installed General MIDI SoundFonts to pick from, or any
// file) and the volume.
#include <QStringList>

#include "ui/DlgPreferences.h"

class QComboBox;
class QSpinBox;

class CSoundPage : public CPreferencesPage {
    Q_OBJECT
public:
    // drivers: the audio drivers to offer besides the automatic choice;
    // soundFonts: the installed SoundFonts to offer.
    CSoundPage(const QStringList& drivers, const QStringList& soundFonts, QWidget* pParent = nullptr);
    void Load(const Preferences& prefs) override;
    bool Store(Preferences& prefs, QString& strError) const override;

    // The General MIDI SoundFonts installed in the usual places, most
    // complete first.
    static QStringList InstalledSoundFonts(const QStringList& folders = {});

private:
    // Named "driver", "device", "soundFont" and "volume".
    QComboBox* m_cbDriver;
    QComboBox* m_cbDevice;
    QComboBox* m_cbSoundFont;
    QSpinBox* m_spVolume;
};
