/*
 * Shows a chord's strings, hands them to a listener when the button is pressed, and writes the
 * listener's answer into the same list. SetChord stores the voicing, Listen redraws it and passes
 * it on with the device and the leniency, and ShowVerdict runs when the listener's chordJudged
 * signal arrives. The stored voicing is the link between these steps, so SetChord comes before
 * listening. The listener is stopped when the dialog is hidden or destroyed.
 */
#include "ui/ChordCheckDialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "theory/Tuning.h"
#include "ui/ChordListener.h"

namespace {
QString NoteName(int nMidi)
{
    return QString::fromStdString(MidiNoteName(nMidi));
}
}  // namespace

CChordCheckDialog::CChordCheckDialog(QWidget* pParent)
    : QDialog(pParent), m_pListener(new CChordListener(this)), m_stChord(new QLabel(this)),
      m_lbStrings(new QListWidget(this)), m_btListen(new QPushButton(tr("&Listen"), this)),
      m_chLenient(new QCheckBox(tr("Pass with &60 % of the strings"), this)), m_stVerdict(new QLabel(this))
{
    setWindowTitle(tr("Check My Chord"));
    setObjectName(QStringLiteral("checkMyChord"));
    setWhatsThis(tr("Check My Chord: press Listen and strum the chord shown, one note a string as Play the Chord "
                    "sounds it. Modora says for each string whether it rang right, is missing, or is wrong (and "
                    "which note it heard there), and whether the chord passed: with all its strings, or with at "
                    "least 60 % of them when the box is checked (kept in the preferences)."));
    m_lbStrings->setAccessibleName(tr("Strings of the chord"));
    m_btListen->setAccessibleName(tr("Listen for the chord"));
    m_chLenient->setWhatsThis(tr("Pass with 60 % of the strings: the chord passes when at least 60 % of its "
                                 "strings ring right; unchecked, every string must."));
    m_stVerdict->setAccessibleName(tr("Chord verdict"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stChord);
    layout->addWidget(m_lbStrings);
    layout->addWidget(m_chLenient);
    layout->addWidget(m_btListen);
    layout->addWidget(m_stVerdict);
    connect(m_btListen, &QPushButton::clicked, this, &CChordCheckDialog::Listen);
    // The box's signal goes straight out as the dialog's own, so SetLenient also sets off
    // lenientChanged when it alters the state; setting the state the box already has emits
    // nothing.
    connect(m_chLenient, &QCheckBox::toggled, this, &CChordCheckDialog::lenientChanged);
    connect(m_pListener, &CChordListener::chordJudged, this, &CChordCheckDialog::ShowVerdict);
}

// The listener, a child, goes after this dialog's own members; stopping it
// delivers what is still queued, which must not reach them.
CChordCheckDialog::~CChordCheckDialog()
{
    disconnect(m_pListener, nullptr, this, nullptr);
    m_pListener->Stop();
}

void CChordCheckDialog::SetChord(const QString& strName, const std::vector<ChordString>& voicing)
{
    m_voicing = voicing;
    m_stChord->setText(voicing.empty() ? tr("Choose a chord in View > Chords of the Key first.")
                                       : tr("Strum %1:").arg(strName));
    m_btListen->setEnabled(!voicing.empty());
    m_stVerdict->clear();
    ShowVoicing();
}

void CChordCheckDialog::SetLenient(bool bLenient)
{
    m_chLenient->setChecked(bLenient);
}

bool CChordCheckDialog::Lenient() const
{
    return m_chLenient->isChecked();
}

QString CChordCheckDialog::VerdictText() const
{
    return m_stVerdict->text();
}

// Closing a dialog normally just hides it, so the capture device is released here; left to the
// destructor, it could stay open while nobody sees the dialog.
void CChordCheckDialog::hideEvent(QHideEvent* pEvent)
{
    m_pListener->Stop();
    QDialog::hideEvent(pEvent);
}

void CChordCheckDialog::ShowVoicing()
{
    m_lbStrings->clear();
    for (const ChordString& s : m_voicing)
        m_lbStrings->addItem(tr("String %1, fret %2: %3").arg(s.nString).arg(s.nFret).arg(NoteName(s.nMidi)));
}

void CChordCheckDialog::Listen()
{
    // Puts the plain rows back, so that a second try does not show the results of the first.
    ShowVoicing();
    QString why;
    // The leniency is read at this moment and travels with the voicing; ticking the box later
    // counts from the next press of the button. When Start fails, its reason takes the place of
    // the verdict.
    if (m_pListener->Start(m_device, m_voicing, Lenient(), &why))
        m_stVerdict->setText(tr("Listening: strum the chord"));
    else
        m_stVerdict->setText(why);
}

void CChordCheckDialog::ShowVerdict(const ChordVerdict& verdict)
{
    m_lbStrings->clear();
    // The rows come from the strings the verdict carries, not from m_voicing, so each result
    // stands beside the string it was judged for.
    for (const StringCheck& c : verdict.strings) {
        const ChordString& s = c.expected;
        QString what;
        // The heard note is optional and is tested before it is read: a wrong string without one
        // says just "wrong". Whatever is neither Right nor Wrong counts as missing.
        if (c.verdict == StringVerdict::Right)
            what = tr("rang right");
        else if (c.verdict == StringVerdict::Wrong && c.heard)
            what = tr("wrong, heard %1").arg(NoteName(*c.heard));
        else if (c.verdict == StringVerdict::Wrong)
            what = tr("wrong");
        else
            what = tr("missing");
        // Giving the list as parent appends the row. The last two texts are filled in by one arg
        // call, so a percent sign in the first could not be taken for a place marker of the
        // second.
        auto* item = new QListWidgetItem(
            tr("String %1, fret %2: %3 %4").arg(s.nString).arg(s.nFret).arg(NoteName(s.nMidi), what), m_lbStrings);
        item->setForeground(c.verdict == StringVerdict::Right ? QColor(0, 130, 0) : QColor(190, 40, 0));
    }
    // bPassed picks the sentence and the counts only fill it in; the dialog does no arithmetic of
    // its own. Four of six strings with bPassed set reads "Passed: 4 of 6 strings rang right".
    m_stVerdict->setText((verdict.bPassed ? tr("Passed: %1 of %2 strings rang right")
                                          : tr("Not yet: %1 of %2 strings rang right"))
                             .arg(verdict.nRang)
                             .arg(verdict.nOf));
    // A screen reader is given the accessible name in place of the label's text, so the verdict
    // has to be part of that name.
    m_stVerdict->setAccessibleName(tr("Chord verdict: %1").arg(m_stVerdict->text()));
    QAccessibleEvent event(m_stVerdict, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
