/*
 * Edits a tuning as one text line per string, with a preset list and a string count that act on
 * those lines. ShowTuning writes a tuning into the lines, and ReadTuning joins the lines in use
 * and parses them again, so the text is what counts and not the chosen preset. accept then checks
 * the notes the tuning can reach against the MIDI range. Only a tuning that passes is stored in
 * m_result, which until then holds the one given at opening.
 */
#include "ui/DlgTuning.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

CDlgTuning::CDlgTuning(const Tuning& tuning, QWidget* pParent, int nCapo)
    : QDialog(pParent), m_cbPreset(new QComboBox(this)), m_spStrings(new QSpinBox(this)),
      m_lblError(new QLabel(this)), m_result(tuning), m_nCapo(nCapo)
{
    setWindowTitle(tr("Tuning"));
    m_cbPreset->setObjectName(QStringLiteral("preset"));
    m_spStrings->setObjectName(QStringLiteral("strings"));
    m_lblError->setObjectName(QStringLiteral("error"));
    m_cbPreset->addItem(tr("(as written below)"));
    // The names are added untranslated, because the chosen row's text is later handed to
    // FindTuningPreset as the key.
    for (const TuningPreset& preset : g_aTuningPresets)
        m_cbPreset->addItem(QString::fromLatin1(preset.strName));
    m_cbPreset->setWhatsThis(
        tr("A tuning to start from: Standard, drop and open tunings, half and whole step down, 7- and "
                       "8-string guitars, 4- and 5-string basses, baritone. Its notes fill the lines below, where "
                       "any string can be changed."));
    m_spStrings->setRange(kMinTuningStrings, kMaxTuningStrings);
    m_spStrings->setWhatsThis(tr("How many strings the instrument has, 4 to 8."));

    auto* form = new QFormLayout;
    form->addRow(tr("&Preset:"), m_cbPreset);
    form->addRow(tr("&Strings:"), m_spStrings);
    // A line is made for each string the dialog allows, and the unused ones are disabled later.
    // Changing the count thus creates or deletes nothing, and an index below the spin box's
    // maximum is valid in m_aLines.
    for (int i = 0; i < kMaxTuningStrings; ++i) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QStringLiteral("string%1").arg(i + 1));
        line->setWhatsThis(
            tr("The open note of this string with its octave, such as E2, F#1 or Eb4. The lines go from "
                           "the lowest string (the thickest) up to the highest."));
        m_aLines.push_back(line);
        form->addRow(i == 0 ? tr("Lowest:") : tr("String %1 up:").arg(i + 1), line);
    }
    m_lblError->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_lblError);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgTuning::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ShowTuning(tuning);
    const std::string preset = TuningPresetName(tuning);
    // Row 0 stands for a tuning that is no preset. An empty name selects it, and so does a name
    // that is not in the list, where findText gives -1 and max turns that into 0.
    m_cbPreset->setCurrentIndex(preset.empty() ? 0 : std::max(0, m_cbPreset->findText(QString::fromStdString(preset))));
    // activated comes from the user's choice only, so the setCurrentIndex above would not refill
    // the lines even if it came later. Choosing row 0 leaves the lines as they are.
    connect(m_cbPreset, &QComboBox::activated, this, [this](int i) {
        Tuning t;
        if (i > 0 && FindTuningPreset(m_cbPreset->itemText(i).toStdString(), t))
            ShowTuning(t);
    });
    connect(m_spStrings, &QSpinBox::valueChanged, this, [this](int n) { ShowStringCount(n); });
}

void CDlgTuning::ShowTuning(const Tuning& tuning)
{
    const std::vector<OpenString>& strings = tuning.LowToHigh();
    for (size_t i = 0; i < m_aLines.size(); ++i)
        m_aLines[i]->setText(i < strings.size() ? QString::fromStdString(strings[i].strName) : QString());
    m_spStrings->setValue(tuning.StringCount());
    // Called directly because setValue sends no signal when the count stays the same, and because
    // the constructor calls this method before valueChanged is connected.
    ShowStringCount(tuning.StringCount());
}

// Lines past the count are disabled but keep their text: going from 6 strings to 5 and back to 6
// brings the sixth note back.
void CDlgTuning::ShowStringCount(int nStrings)
{
    for (int i = 0; i < int(m_aLines.size()); ++i)
        m_aLines[size_t(i)]->setEnabled(i < nStrings);
}

// Reads only the lines in use, lowest first, and joins them with spaces into one text such as "E2
// A2 D3 G3 B3 E4" for ParseTuning. Text left in disabled lines is ignored.
bool CDlgTuning::ReadTuning(Tuning& out, std::string& strError) const
{
    QStringList notes;
    for (int i = 0; i < m_spStrings->value(); ++i)
        notes << m_aLines[size_t(i)]->text().trimmed();
    return ParseTuning(notes.join(QLatin1Char(' ')).toStdString(), out, strError);
}

void CDlgTuning::accept()
{
    std::string why;
    Tuning t;
    if (!ReadTuning(t, why)) {
        m_lblError->setText(QString::fromStdString(why));
        return;
    }
    // The tuning outlives the file: it must fit the longest neck a file can
    // give, whatever the neck shows now.
    const SoundingRange range = TuningSoundingRange(t, kLongestNeckFrets, m_nCapo);
    // Note 127 itself is still accepted; 128 is the first one refused.
    if (range.nHighest > kHighestMidiNote) {
        // The two-string arg call fills %1 and %2 together, and each later call fills the lowest
        // marker left, so the order of the calls matters. The fret count replaces both places of
        // %4. Taking the frets off the highest note gives the open note of the string that reaches
        // it.
        m_lblError->setText(tr("%1 goes above G9, the highest MIDI note (127): its highest string, %2, reaches MIDI "
                               "note %3 at fret %4. On %4 frets the highest string can be at most %5.")
                                .arg(QString::fromStdString(t.Text()),
                                     QString::fromStdString(MidiNoteName(range.nHighest - kLongestNeckFrets)))
                                .arg(range.nHighest)
                                .arg(kLongestNeckFrets)
                                .arg(QString::fromStdString(MidiNoteName(HighestOpenNote(kLongestNeckFrets)))));
        return;
    }
    if (range.nLowest < kLowestMidiNote) {
        m_lblError->setText(tr("%1 goes below C-1, the lowest MIDI note (0).").arg(QString::fromStdString(t.Text())));
        return;
    }
    m_result = t;
    QDialog::accept();
}
