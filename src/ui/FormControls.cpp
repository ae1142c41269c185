/*
 * Builds the scale form's controls on a given widget and gives them their help and accessibility
 * texts. CreateSelectionControls makes the lists that choose the scale, CreatePlayControls the
 * buttons, tempo controls and lists for playing; both place their controls through the same layout
 * and give them object names. Describe must come after both, since it uses the controls they made
 * and finds the labels by those names. Nothing is connected or preselected here, so that is left
 * to the owner of the form.
 */
#include "ui/FormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <utility>

#include "patterns/Selection.h"
#include "playback/SoundList.h"
#include "ui/DialogUnits.h"
#include "ui/FormWidgets.h"
#include "ui/ListTexts.h"
#include "theory/NoteNames.h"

// Only takes note of the form and the layout; the controls come with the two Create calls.
CFormControls::CFormControls(QWidget* pForm, CDialogLayout& layout) : m_pForm(pForm), m_layout(layout) {}

void CFormControls::CreateSelectionControls()
{
    CDialogLayout& l = m_layout;
    QWidget* const form = m_pForm;
    // The numbers are left, top, width and height. This group ends at 136 + 265 = 401, and so does
    // the play group below at 7 + 394, so a change to one right edge needs the same change to the
    // other.
    MakeGroup(l, form, tr("Scale Display Info"), 136, 9, 265, 56, QStringLiteral("scaleDisplayInfo"));
    MakeStatic(l, form, tr("Key:"), 163, 25, 18, 8, QStringLiteral("keyLabel"));
    // The height of a list is more than its closed box: 23 + 64 = 87 would run over the scale type
    // list, which starts at 45.
    m_cbKey = MakeList(l, form, 185, 23, 85, 64, QStringLiteral("key"));
    // Rows are added in the order of the table. ShownListText may show a text other than the
    // table's, so a row is better identified by its position than by what it reads.
    for (const char* text : g_strKeyListTexts)
        m_cbKey->addItem(ShownListText(text));
    MakeStatic(l, form, tr("Pattern:"), 279, 24, 27, 8, QStringLiteral("patternLabel"));
    m_cbPattern = MakeList(l, form, 307, 23, 90, 126, QStringLiteral("pattern"));
    for (int i = 1; i <= 5; ++i)
        m_cbPattern->addItem(QString::number(i));
    MakeStatic(l, form, tr("Scale Type:"), 144, 47, 38, 8, QStringLiteral("scaleTypeLabel"));
    m_cbScaleType = MakeList(l, form, 186, 45, 84, 77, QStringLiteral("scaleType"));
    for (const char* text : g_strScaleTypeNames)
        m_cbScaleType->addItem(ShownListText(text));
    MakeStatic(l, form, tr("Mode:"), 283, 48, 23, 8, QStringLiteral("modeLabel"));
    m_cbMode = MakeList(l, form, 307, 46, 90, 76, QStringLiteral("mode"));
    for (const char* text : g_strModeNames)
        m_cbMode->addItem(ShownListText(text));
    m_btnNonActive = MakeButton(l, form, tr("View non active scale notes"), 17, 50, 104, 16,
                                QStringLiteral("nonActive"));
    // The explicit hide is needed: a child that was merely never shown would appear together with
    // the form.
    m_btnNonActive->hide();
}

void CFormControls::CreatePlayControls()
{
    CDialogLayout& l = m_layout;
    QWidget* const form = m_pForm;
    MakeGroup(l, form, tr("Play Control"), 7, 71, 394, 48, QStringLiteral("playControl"));
    m_btnPlay = MakeButton(l, form, tr("Play"), 15, 84, 35, 14, QStringLiteral("play"));
    m_btnStop = MakeButton(l, form, tr("Stop"), 15, 102, 35, 14, QStringLiteral("stop"));
    MakeStatic(l, form, tr("Slow"), 68, 97, 16, 8, QStringLiteral("slowLabel"));
    m_slTempo = new QSlider(Qt::Horizontal, form);
    m_slTempo->setObjectName(QStringLiteral("tempo"));
    l.Add(m_slTempo, 84, 94, 86, 15);
    m_slTempo->setTickPosition(QSlider::NoTicks);
    // The slider's values are beats per minute themselves, within the same limits the Speed
    // Trainer dialog uses, so no conversion is needed between the two.
    m_slTempo->setRange(kMinTempo, kMaxTempo);
    MakeStatic(l, form, tr("Fast"), 172, 97, 14, 8, QStringLiteral("fastLabel"));
    MakeStatic(l, form, tr("BPM"), 195, 85, 17, 8, QStringLiteral("bpmLabel"));
    m_edTempo = new CTempoEdit(form);
    m_edTempo->setObjectName(QStringLiteral("bpm"));
    // Three characters are enough for the highest tempo, 600, but they also let 999 through. The
    // length is therefore no substitute for a check of the range.
    m_edTempo->setMaxLength(3);
    l.Add(m_edTempo, 190, 95, 26, 12);
    MakeStatic(l, form, tr("From"), 243, 85, 16, 8, QStringLiteral("fromLabel"));
    m_cbFrom = MakeList(l, form, 236, 95, 36, 88, QStringLiteral("from"));
    // The rows read from 1 while list indexes start at 0: the row at index 4 reads "5". The same
    // holds for the To list below.
    for (int i = 1; i <= kFromListLength; ++i)
        m_cbFrom->addItem(QString::number(i));
    MakeStatic(l, form, tr("To"), 286, 85, 10, 8, QStringLiteral("toLabel"));
    m_cbTo = MakeList(l, form, 275, 95, 36, 89, QStringLiteral("to"));
    for (int i = 1; i <= 17; ++i)
        m_cbTo->addItem(QString::number(i));
    MakeStatic(l, form, tr("Sound"), 340, 85, 23, 8, QStringLiteral("soundLabel"));
    m_cbSound = MakeList(l, form, 319, 95, 73, 50, QStringLiteral("sound"));
    for (const char* text : g_strSoundNames)
        m_cbSound->addItem(ShownListText(text));

    m_btnAllNotesOff = MakeButton(l, form, tr("All Notes Off"), 14, 145, 52, 14,
                                  QStringLiteral("allNotesOff"));
    m_btnAllNotesOff->hide();
    m_btnAllNotesOn = MakeButton(l, form, tr("All Notes On"), 70, 145, 52, 15,
                                 QStringLiteral("allNotesOn"));
    m_btnAllNotesOn->hide();
    // These two lines of seven tab-separated entries are hidden as soon as they are made. No
    // member keeps them, so they can be reached only by their object names "notes" and
    // "intervals".
    MakeStatic(l, form, QStringLiteral("G\tA\tB\tCbb\tD\tEb\tF#"), 20, 174, 184, 8, QStringLiteral("notes"))->hide();
    MakeStatic(l, form, QStringLiteral("1\t2\tb3\t4\t5\tb6\t7"), 20, 188, 179, 8, QStringLiteral("intervals"))->hide();
}

// Needs the controls of both Create methods, because their pointers are used without a check. It
// only sets texts and buddies, so calling it again replaces the earlier texts and adds nothing
// twice.
void CFormControls::Describe()
{
    NameControls();

    m_cbKey->setWhatsThis(tr("The key: one of the fifteen major key signatures. Every note on the "
                                         "neck is spelled as this key spells it."));
    m_cbPattern->setWhatsThis(tr("The fingering pattern to show: five CAGED, the 3 per string and "
                                             "two Horizontal patterns. It is placed where it sounds the key."));
    m_cbScaleType->setWhatsThis(tr("The scale type. The mode list works with Major only."));
    m_cbMode->setWhatsThis(tr("The mode of the major scale: which note of the scale is drawn as the "
                                          "key note. The notes themselves stay the same. Scale Info shows a "
                                          "mode other than Ionian from its own key note too, and View > "
                                          "Interval Labels counts the intervals from it."));
    m_btnPlay->setWhatsThis(tr("Plays the notes from From to To up and back down, over and over, "
                                           "highlighting each note as it sounds."));
    m_btnStop->setWhatsThis(tr("Stops playing and silences every note."));
    m_slTempo->setWhatsThis(tr("The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes "
                                           "effect when you let go of the slider."));
    m_edTempo->setWhatsThis(tr("The tempo in beats per minute, 40 to 600: type a number."));
    m_cbFrom->setWhatsThis(tr("The first note of the pattern to play, counted from the lowest."));
    m_cbTo->setWhatsThis(tr("The last note of the pattern to play."));
    m_cbSound->setWhatsThis(tr("The guitar sound to play with; it applies from the next note."));
    m_pForm->setWhatsThis(tr("The guitar neck: key notes in the key-note shape and colours, the other notes of "
                                "the pattern in the non-key shape and colours. View > Left-Handed Neck "
                                "mirrors it, the nut on the right."));
}

void CFormControls::NameControls()
{
    // A list says what it chooses: the name of its label, which is also
    // its buddy (Alt and the label's letter).
    const std::pair<QComboBox*, const char*> lists[] = {
        {m_cbKey, "keyLabel"},   {m_cbPattern, "patternLabel"}, {m_cbScaleType, "scaleTypeLabel"},
        {m_cbMode, "modeLabel"}, {m_cbFrom, "fromLabel"},       {m_cbTo, "toLabel"},
        {m_cbSound, "soundLabel"}};
    // The names in the table must match the object names given to the labels in the Create
    // methods. A label that is not found is skipped without a message, and its list then gets
    // neither a buddy nor an accessible name from here.
    for (const auto& [pList, label] : lists)
        if (auto* pLabel = m_pForm->findChild<QLabel*>(QLatin1String(label))) {
            pLabel->setBuddy(pList);
            // Screen readers get the label without its mnemonic sign and colon: both "Scale Type:"
            // and "Scale &Type:" give "Scale Type". text() returns a copy, so the label itself
            // stays unchanged. The name is taken at this moment, and a label changed later does
            // not pass its new text on.
            pList->setAccessibleName(pLabel->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        }
    m_cbKey->setAccessibleDescription(tr("The key the scale and the neck's notes are spelled in"));
    m_cbPattern->setAccessibleDescription(tr("The fingering pattern shown on the neck"));
    m_cbScaleType->setAccessibleDescription(tr("The scale type"));
    m_cbMode->setAccessibleDescription(tr("The mode: which note of the scale is the key note"));
    m_cbFrom->setAccessibleDescription(tr("The first note of the pattern to play"));
    m_cbTo->setAccessibleDescription(tr("The last note of the pattern to play"));
    m_cbSound->setAccessibleDescription(tr("The guitar sound to play with"));
    // The slider and the BPM box are named by hand: the slider stands between two labels, "Slow"
    // and "Fast", neither of which says what it sets, and "BPM" is only an abbreviation.
    m_slTempo->setAccessibleName(tr("Tempo"));
    m_slTempo->setAccessibleDescription(tr("The tempo, from slow to fast, 40 to 600 beats per minute"));
    m_edTempo->setAccessibleName(tr("Beats per minute"));
    m_edTempo->setAccessibleDescription(tr("The tempo in beats per minute, 40 to 600"));
    m_btnPlay->setAccessibleDescription(tr("Plays the notes from From to To up and back down"));
    m_btnStop->setAccessibleDescription(tr("Stops playing"));
    m_pForm->setAccessibleName(tr("Scale form"));
}
