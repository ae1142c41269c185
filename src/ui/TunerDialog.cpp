/*
 * Shows how far a heard note lies from its target, as text and on a drawn needle, and lets the
 * user choose the string and the reference pitch. SetGuitar and the controls send targets, pitch
 * and choice to the controller through Restart or directly. Listen starts the capture, and each
 * reading then arrives in ShowReading, which updates the labels, the needle and the accessibility
 * texts together. Hiding or destroying the dialog stops the capture.
 */
#include "ui/TunerDialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "document/Preferences.h"
#include "ui/TunerController.h"

namespace {
// The deviation at either end of the scale; ticks and needle are both placed by it.
constexpr double kNeedleCents = 50.0;
// Shared by the needle's colour and the verdict's wording, so that the two agree.
constexpr double kInTuneCents = 2.0;
}  // namespace

// The needle: -50 to +50 cents, the middle marked; green within 2 cents.
class CTunerNeedle : public QWidget {
public:
    explicit CTunerNeedle(QWidget* pParent) : QWidget(pParent) { setMinimumSize(260, 70); }

    // Without a value only the scale is drawn, with no needle.
    void SetCents(std::optional<double> cents)
    {
        m_cents = cents;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(8, 8, -8, -8);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
        // One tick every 10 cents, a quarter of the height, and the middle one the full height. At
        // the minimum width of 260 the scale is 244 pixels wide, so 10 cents are 10 / 50 * 122 =
        // 24.4 pixels.
        for (int c = -50; c <= 50; c += 10) {
            const double x = r.center().x() + c / kNeedleCents * r.width() / 2.0;
            p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() - (c == 0 ? r.height() : r.height() / 4)));
        }
        if (!m_cents)
            return;
        // A note further off than the scale reaches rests at its end: 80 cents is drawn at 50. The
        // label still gives the real number.
        const double c = std::clamp(*m_cents, -kNeedleCents, kNeedleCents);
        const bool bInTune = std::abs(*m_cents) <= kInTuneCents;
        p.setPen(QPen(bInTune ? QColor(0, 160, 0) : QColor(200, 60, 0), 4));
        const double x = r.center().x() + c / kNeedleCents * r.width() / 2.0;
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.top()));
    }

private:
    std::optional<double> m_cents;
};

CTunerDialog::CTunerDialog(QWidget* pParent)
    : QDialog(pParent), m_pController(new CTunerController(this)), m_cbString(new QComboBox(this)),
      m_spReference(new QSpinBox(this)), m_pNeedle(new CTunerNeedle(this)), m_stNote(new QLabel(this)),
      m_stCents(new QLabel(this)), m_stVerdict(new QLabel(this))
{
    setWindowTitle(tr("Tuner"));
    setObjectName(QStringLiteral("tuner"));
    setWhatsThis(tr("Tuner: play one open string at a time. Modora finds the string from the note it hears (or "
                    "tunes the one chosen), shows how far it is from its note on a needle of 50 cents either way "
                    "and as a number, and turns green within 2 cents. The reading steadies as the string rings. "
                    "The strings are those of the tuning chosen in View > Tuning, with the capo; the capture "
                    "device is the one of the Input page."));
    m_cbString->setAccessibleName(tr("String to tune"));
    m_cbString->setWhatsThis(tr("String to tune: found from the note heard, or one string chosen, whose note "
                                "the needle then measures against whatever is heard."));
    m_spReference->setRange(Preferences::kMinReferenceA4, Preferences::kMaxReferenceA4);
    m_spReference->setSuffix(tr(" Hz"));
    // Set before valueChanged is connected below, so building the dialog neither restarts the
    // tuner nor reports a changed reference.
    m_spReference->setValue(440);
    m_spReference->setAccessibleName(tr("Reference pitch A4"));
    m_spReference->setWhatsThis(tr("Reference pitch: the frequency of A4 that every note is measured from, 415 "
                                   "to 466 Hz (440 Hz unless the band tunes otherwise). Kept in the program's "
                                   "preferences."));
    m_pNeedle->setAccessibleName(tr("Tuning needle"));
    m_stNote->setAccessibleName(tr("Note heard"));
    m_stCents->setAccessibleName(tr("Cents from the note"));
    m_stVerdict->setAccessibleName(tr("Tuner reading"));
    QFont big = m_stNote->font();
    big.setPointSizeF(big.pointSizeF() * 2.0);
    m_stNote->setFont(big);
    m_stNote->setAlignment(Qt::AlignCenter);
    m_stCents->setAlignment(Qt::AlignCenter);
    m_stVerdict->setAlignment(Qt::AlignCenter);
    auto* form = new QFormLayout;
    form->addRow(tr("&String:"), m_cbString);
    form->addRow(tr("&Reference A4:"), m_spReference);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_stNote);
    layout->addWidget(m_pNeedle);
    layout->addWidget(m_stCents);
    layout->addWidget(m_stVerdict);
    // The entry's index is the string number, as entry 0 is "Found from the note". The activated
    // signal comes from the user's choice only, not from SetGuitar refilling the list.
    connect(m_cbString, &QComboBox::activated, this, [this](int i) { m_pController->ChooseString(i); });
    // Runs for a value set by SetReference as well as for one the user enters, so referenceChanged
    // is emitted in both cases.
    connect(m_spReference, &QSpinBox::valueChanged, this, [this](int n) {
        Restart();
        emit referenceChanged(n);
    });
    connect(m_pController, &CTunerController::readingChanged, this, &CTunerDialog::ShowReading);
    ShowReading({});
}

// The controller, a child, goes after this dialog's own members; stopping
// its capture delivers what is still queued, which must not reach them.
CTunerDialog::~CTunerDialog()
{
    disconnect(m_pController, nullptr, this, nullptr);
    m_pController->Stop();
}

// Refilling the list puts the choice back to "Found from the note", which Restart then passes on.
// The capo raises every string by its semitones: an open string of MIDI note 64 with the capo at 2
// is listed, and tuned, as 66.
void CTunerDialog::SetGuitar(const Tuning& tuning, int nCapo)
{
    m_tuning = tuning;
    m_nCapo = nCapo;
    m_cbString->clear();
    m_cbString->addItem(tr("Found from the note"));
    for (int s = 1; s <= tuning.StringCount(); ++s)
        m_cbString->addItem(tr("String %1: %2").arg(s).arg(QString::fromStdString(MidiNoteName(tuning.OpenMidi(s) + nCapo))));
    Restart();
}

void CTunerDialog::SetReference(int nA4)
{
    // The spin box signals only a value that differs from its own; the Restart below also covers
    // an equal one.
    m_spReference->setValue(std::clamp(nA4, Preferences::kMinReferenceA4, Preferences::kMaxReferenceA4));
    Restart();
}

int CTunerDialog::Reference() const
{
    return m_spReference->value();
}

// Sends the whole setup anew: the sounding notes, string 1 first, the reference pitch and the
// chosen string. Every change of tuning, capo or reference has to come through here, because the
// tuner keeps its own copy of them.
void CTunerDialog::Restart()
{
    std::vector<int> targets;
    for (int s = 1; s <= m_tuning.StringCount(); ++s)
        targets.push_back(m_tuning.OpenMidi(s) + m_nCapo);
    m_pController->SetStrings(targets, m_spReference->value());
    // A box without entries has index -1, which becomes 0, the string found from the note.
    m_pController->ChooseString(std::max(0, m_cbString->currentIndex()));
}

bool CTunerDialog::Listen(const QByteArray& deviceId)
{
    QString why;
    if (m_pController->Start(deviceId, &why))
        return true;
    // The reason takes the verdict's place, so ReadingText returns it too, until a reading
    // overwrites it.
    m_stVerdict->setText(why);
    return false;
}

QString CTunerDialog::ReadingText() const
{
    return m_stVerdict->text();
}

void CTunerDialog::hideEvent(QHideEvent* pEvent)
{
    // A hidden window must not go on listening; Listen has to be called to start the capture
    // again.
    m_pController->Stop();
    QDialog::hideEvent(pEvent);
}

void CTunerDialog::ShowReading(const TunerReading& reading)
{
    // No note heard: the labels return to their waiting state and the needle disappears.
    if (reading.nMidi <= 0) {
        m_stNote->setText(QStringLiteral("-"));
        m_stCents->clear();
        m_stVerdict->setText(tr("Play one string"));
        m_pNeedle->SetCents(std::nullopt);
        return;
    }
    const QString note = QString::fromStdString(MidiNoteName(reading.nMidi));
    // String number 0 means that no string is named, so the note stands alone.
    m_stNote->setText(reading.nString > 0 ? tr("String %1: %2").arg(reading.nString).arg(note) : note);
    m_stCents->setText(tr("%1 cents").arg(QString::number(reading.fCents, 'f', 1)));
    m_pNeedle->SetCents(reading.fCents);
    // The limit is tested on the exact deviation and only the wording is rounded: -12.6 cents
    // reads "flat by 13 cents" beside a label of -12.6, while 1.9 counts as in tune.
    QString verdict;
    if (std::abs(reading.fCents) <= kInTuneCents)
        verdict = tr("%1 in tune").arg(note);
    else if (reading.fCents < 0)
        verdict = tr("%1 flat by %2 cents").arg(note).arg(std::lround(-reading.fCents));
    else
        verdict = tr("%1 sharp by %2 cents").arg(note).arg(std::lround(reading.fCents));
    m_stVerdict->setText(verdict);
    m_pNeedle->setAccessibleDescription(verdict);
    // A screen reader hears the steady reading when it changes, not every
    // window's.
    if (reading.bSteady && verdict != m_strLastVerdict) {
        // Kept only for announced verdicts, so an unsteady reading in between does not make the
        // same verdict be announced again.
        m_strLastVerdict = verdict;
        QAccessibleEvent event(m_stVerdict, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleValueChangeEvent value(m_pNeedle, reading.fCents);
        QAccessible::updateAccessibility(&value);
    }
    m_stVerdict->setAccessibleName(tr("Tuner reading: %1").arg(verdict));
}
