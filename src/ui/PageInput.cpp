/*
 * Builds the Input page, copies its choices to and from Preferences, and runs a capture for the
 * level meter while the page shows. The two lists keep the string to be stored as item data, so
 * Load finds a row by it and Store writes it back. Showing the page, or picking a device once a
 * capture exists, leads to Listen, whose capture feeds the bar until hideEvent stops it.
 */
#include "ui/PageInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QProgressBar>

#include "listening/AudioCapture.h"
#include "listening/MidiInput.h"

CInputPage::CInputPage(QWidget* pParent) : CPreferencesPage(pParent)
{
    setObjectName(QStringLiteral("inputPage"));
    m_cbDevice = new QComboBox(this);
    m_cbDevice->setObjectName(QStringLiteral("captureDevice"));
    m_cbDevice->setAccessibleName(tr("Capture device"));
    m_cbDevice->setWhatsThis(tr("Capture device: the microphone or guitar audio interface Check My Playing listens "
                                "to; the desktop's default one unless another is chosen. If the chosen one is not "
                                "there when listening starts, the default one is used, and a line says so."));
    // Must stay the first row: Load falls back to row 0 when the stored device is not in the list.
    m_cbDevice->addItem(tr("Default device"), QString());
    // The list is read once, here. The id is kept as a QString so that findData can match the
    // stored preference; Listen turns it back into UTF-8.
    for (const auto& [id, description] : CAudioCapture::Devices())
        m_cbDevice->addItem(description, QString::fromUtf8(id));
    m_pLevel = new QProgressBar(this);
    m_pLevel->setObjectName(QStringLiteral("inputLevel"));
    m_pLevel->setRange(0, 100);
    m_pLevel->setTextVisible(false);
    m_pLevel->setAccessibleName(tr("Input level"));
    m_pLevel->setWhatsThis(tr("Input level: how loud the chosen device hears you while this page is open; play a "
                              "note and the bar should rise well above the quiet level, without reaching the end."));
    m_cbMidiPort = new QComboBox(this);
    m_cbMidiPort->setObjectName(QStringLiteral("midiInputPort"));
    m_cbMidiPort->setAccessibleName(tr("MIDI input port"));
    m_cbMidiPort->setWhatsThis(tr("MIDI input port: a MIDI guitar or keyboard on the ALSA sequencer; its notes need "
                                  "no detection. With a port chosen, Check My Playing and the quiz's Play this note "
                                  "listen to it alone, on any channel, and the capture device stays closed; the port "
                                  "is opened only while they listen. None: listen to the capture device."));
    m_cbMidiPort->addItem(tr("None"), QString());
    // Needed just to list the ports, and gone when the constructor returns. If it cannot open,
    // None is the sole choice.
    CMidiInput midi;
    if (midi.Open(nullptr))
        for (const QString& port : midi.Ports())
            m_cbMidiPort->addItem(port, port);
    m_chkRaiseClean = new QCheckBox(tr("Raise the tempo only after a clean pass"), this);
    m_chkRaiseClean->setObjectName(QStringLiteral("raiseAfterCleanPass"));
    m_chkRaiseClean->setWhatsThis(tr("With the speed trainer on, a check raises the tempo by the trainer's step "
                                     "only after a pass with every note right."));
    m_chkLowerMistakes = new QCheckBox(tr("Lower it by a step after a pass with mistakes"), this);
    m_chkLowerMistakes->setObjectName(QStringLiteral("lowerAfterMistakes"));
    m_chkLowerMistakes->setWhatsThis(tr("With the speed trainer on, a check lowers the tempo by the trainer's step "
                                        "after a pass with a note wrong, late, early or missed."));
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Capture device:"), m_cbDevice);
    form->addRow(tr("Input level:"), m_pLevel);
    form->addRow(tr("&MIDI input:"), m_cbMidiPort);
    form->addRow(m_chkRaiseClean);
    form->addRow(m_chkLowerMistakes);
    // activated comes from the user's choice, not from setCurrentIndex, so Load starts no capture.
    // Before the page has first been shown there is no capture to move to the new device.
    connect(m_cbDevice, &QComboBox::activated, this, [this] {
        if (m_pCapture)
            Listen();
    });
}

void CInputPage::Load(const Preferences& prefs)
{
    // findData gives -1 for a device that is not listed, and max turns that into row 0; the port
    // below is treated alike.
    const int device = m_cbDevice->findData(prefs.captureDevice);
    m_cbDevice->setCurrentIndex(std::max(0, device));
    const int port = m_cbMidiPort->findData(prefs.midiInputPort);
    m_cbMidiPort->setCurrentIndex(std::max(0, port));
    m_chkRaiseClean->setChecked(prefs.bRaiseAfterCleanPass);
    m_chkLowerMistakes->setChecked(prefs.bLowerAfterMistakes);
}

// No choice here can be invalid, so it accepts them all and leaves the error string untouched.
bool CInputPage::Store(Preferences& prefs, QString&) const
{
    prefs.captureDevice = m_cbDevice->currentData().toString();
    prefs.midiInputPort = m_cbMidiPort->currentData().toString();
    prefs.bRaiseAfterCleanPass = m_chkRaiseClean->isChecked();
    prefs.bLowerAfterMistakes = m_chkLowerMistakes->isChecked();
    return true;
}

void CInputPage::showEvent(QShowEvent* pEvent)
{
    CPreferencesPage::showEvent(pEvent);
    Listen();
}

void CInputPage::hideEvent(QHideEvent* pEvent)
{
    // Null if the page was never shown. The object is kept, so the next show starts it again.
    if (m_pCapture)
        m_pCapture->Stop();
    CPreferencesPage::hideEvent(pEvent);
}

void CInputPage::Listen()
{
    // Made at the first show and connected just that once, so a later Listen does not deliver each
    // level twice.
    if (!m_pCapture) {
        m_pCapture = new CAudioCapture(this);
        // A level of 0.125 becomes 12 on the bar's 0 to 100; QProgressBar ignores a value outside
        // its range.
        connect(m_pCapture, &CAudioCapture::levelChanged, this,
                [this](float fLevel) { m_pLevel->setValue(int(fLevel * 100.f)); });
    }
    // A newly picked device comes here with no Stop before it, so Start must accept a capture
    // already running.
    m_pCapture->Start(m_cbDevice->currentData().toString().toUtf8(), nullptr);
}
