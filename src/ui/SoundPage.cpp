/*
 * Builds the sound settings form, fills it from the preferences and writes it back, and finds
 * SoundFont files on disk. An automatic choice is an empty string in the preferences and the empty
 * data of a list's first entry, so Load looks entries up by data and not by their translated
 * labels. Store checks the SoundFont before it changes any preference. The page offers the drivers
 * and SoundFonts its constructor is given and searches for none itself.
 */
#include "ui/SoundPage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

CSoundPage::CSoundPage(const QStringList& drivers, const QStringList& soundFonts, QWidget* pParent)
    : CPreferencesPage(pParent)
{
    auto* form = new QFormLayout(this);
    m_cbDriver = new QComboBox(this);
    m_cbDriver->setObjectName(QStringLiteral("driver"));
    m_cbDriver->addItem(tr("Automatic (as the desktop has it)"), QString());
    for (const QString& strDriver : drivers)
        m_cbDriver->addItem(strDriver, strDriver);
    m_cbDriver->setWhatsThis(tr("Audio driver: where the synthesiser's sound goes. Automatic tries the desktop's "
                                "sound server (PipeWire or PulseAudio) first, then PipeWire, then ALSA, and keeps "
                                "the one that works. The command line's --audio-driver wins over it."));
    form->addRow(tr("Audio &driver:"), m_cbDriver);
    m_cbDevice = new QComboBox(this);
    m_cbDevice->setObjectName(QStringLiteral("device"));
    // Editable because the list offers only "default"; another device has to be typed by its name.
    m_cbDevice->setEditable(true);
    m_cbDevice->addItem(QStringLiteral("default"));
    m_cbDevice->setWhatsThis(tr("Device: the driver's output device by its name; \"default\" is the one the "
                                "desktop chose."));
    form->addRow(tr("De&vice:"), m_cbDevice);
    m_cbSoundFont = new QComboBox(this);
    m_cbSoundFont->setObjectName(QStringLiteral("soundFont"));
    m_cbSoundFont->setEditable(true);
    m_cbSoundFont->addItem(tr("Automatic (the system's General MIDI SoundFont)"), QString());
    // The label is the file name without its last suffix, the data the full path: "/a/Big.GM.sf2"
    // is listed as "Big.GM".
    for (const QString& strFile : soundFonts)
        m_cbSoundFont->addItem(QFileInfo(strFile).completeBaseName(), strFile);
    m_cbSoundFont->setWhatsThis(tr("SoundFont: the General MIDI sounds the synthesiser plays with; the installed "
                                   "ones are listed, or type the path of another. The command line's --soundfont "
                                   "wins over it."));
    form->addRow(tr("Sound&Font:"), m_cbSoundFont);
    m_spVolume = new QSpinBox(this);
    m_spVolume->setObjectName(QStringLiteral("volume"));
    m_spVolume->setRange(0, Preferences::kMaxVolume);
    m_spVolume->setSuffix(QStringLiteral(" %"));
    m_spVolume->setWhatsThis(tr("Volume: the synthesiser's level, 100 % being its own."));
    form->addRow(tr("&Volume:"), m_spVolume);
}

void CSoundPage::Load(const Preferences& prefs)
{
    // A stored driver that is not on offer is added as an entry of its own, so that Store writes
    // it back unchanged instead of replacing it. With Automatic and two drivers in the list, it
    // becomes index 3.
    int i = m_cbDriver->findData(prefs.strAudioDriver);
    if (i < 0) {
        m_cbDriver->addItem(prefs.strAudioDriver, prefs.strAudioDriver);
        i = m_cbDriver->count() - 1;
    }
    m_cbDriver->setCurrentIndex(i);
    m_cbDevice->setCurrentText(prefs.strAudioDevice.isEmpty() ? QStringLiteral("default") : prefs.strAudioDevice);
    i = m_cbSoundFont->findData(prefs.strSoundFont);
    if (i < 0) {
        m_cbSoundFont->addItem(prefs.strSoundFont, prefs.strSoundFont);
        i = m_cbSoundFont->count() - 1;
    }
    m_cbSoundFont->setCurrentIndex(i);
    // The spin box limits the value to its range, so a volume outside it comes back from Store
    // limited.
    m_spVolume->setValue(prefs.nVolume);
}

bool CSoundPage::Store(Preferences& prefs, QString& strError) const
{
    // A path typed into the SoundFont box is taken as it stands.
    const bool bTyped = m_cbSoundFont->currentText() != m_cbSoundFont->itemText(m_cbSoundFont->currentIndex());
    const QString strFont = bTyped ? m_cbSoundFont->currentText().trimmed() : m_cbSoundFont->currentData().toString();
    // An empty path means Automatic and passes. Anything else must be an existing file, a folder
    // is refused too; returning here leaves prefs untouched.
    if (!strFont.isEmpty() && !QFileInfo(strFont).isFile()) {
        strError = tr("The SoundFont %1 does not exist.").arg(strFont);
        return false;
    }
    const QString strDevice = m_cbDevice->currentText().trimmed();
    prefs.strAudioDriver = m_cbDriver->currentData().toString();
    // The reverse of Load: "default" is stored as an empty string, and so is a box left blank. The
    // comparison minds case.
    prefs.strAudioDevice = strDevice == QLatin1String("default") ? QString() : strDevice;
    prefs.strSoundFont = strFont;
    prefs.nVolume = m_spVolume->value();
    return true;
}

// Folders given replace the usual places altogether. Files of equal size keep the order they were
// found in: by folder, then by name.
QStringList CSoundPage::InstalledSoundFonts(const QStringList& folders)
{
    const QStringList places = !folders.isEmpty()
                                   ? folders
                                   : QStringList{QStringLiteral("/usr/share/sounds/sf2"),
                                                 QStringLiteral("/usr/share/soundfonts"),
                                                 QStringLiteral("/usr/local/share/soundfonts")};
    QStringList files;
    for (const QString& strFolder : places)
        for (const QFileInfo& info : QDir(strFolder).entryInfoList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")},
                                                                   QDir::Files, QDir::Name)) {
            // The canonical path resolves symbolic links, so a file reached by several links is
            // listed once, under its real name. It is empty for a file that no longer exists.
            const QString strReal = info.canonicalFilePath();
            if (!strReal.isEmpty() && !files.contains(strReal))
                files.append(strReal);
        }
    // The larger file holds the more complete set of sounds.
    std::stable_sort(files.begin(), files.end(),
                     [](const QString& a, const QString& b) { return QFileInfo(a).size() > QFileInfo(b).size(); });
    return files;
}
