#include "ui/Kivra01View.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "document/Kivra01Doc.h"
#include "playback/Clock.h"
#include "playback/SoundList.h"
#include "theory/NoteNames.h"

int DluX(int x)
{
    return int(std::lround(x * 1.5));
}

int DluY(int y)
{
    return int(std::lround(y * 1.625));
}

QRect DluRect(int x, int y, int w, int h)
{
    return QRect(DluX(x), DluY(y), DluX(w), DluY(h));
}

namespace {
// Height of a closed drop-down list, whatever the template gives for the
// opened list.
constexpr int kComboHeightDlu = 12;

// Calls the view back when the user lets go of the tempo slider, after a drag
// or a click on its track; keyboard moves do not count.
class SliderReleaseFilter : public QObject {
public:
    SliderReleaseFilter(QObject* pParent, std::function<void()> onRelease)
        : QObject(pParent), m_onRelease(std::move(onRelease))
    {
    }

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
            // Let the slider finish its own handling first.
            QSlider* pSlider = static_cast<QSlider*>(pObj);
            pSlider->event(pEvent);
            m_onRelease();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onRelease;
};

QLabel* MakeStatic(QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pLabel = new QLabel(text, pParent);
    // Our face runs a little wider than the dialog font the layout was made
    // for: give the text room to the right rather than clip it.
    pLabel->setGeometry(DluRect(x, y, w + 4, h + 2));
    return pLabel;
}

QComboBox* MakeList(QWidget* pParent, int x, int y, int w, int h, const QString& name)
{
    auto* pList = new QComboBox(pParent);
    pList->setObjectName(name);
    pList->setGeometry(DluRect(x, y, w, kComboHeightDlu + 2));
    pList->setMaxVisibleItems(std::max(4, (h - kComboHeightDlu) / 8));
    return pList;
}

QGroupBox* MakeGroup(QWidget* pParent, const QString& text, int x, int y, int w, int h)
{
    auto* pGroup = new QGroupBox(text, pParent);
    pGroup->setGeometry(DluRect(x, y, w, h));
    pGroup->setFocusPolicy(Qt::NoFocus);
    return pGroup;
}

QPushButton* MakeButton(QWidget* pParent, const QString& text, int x, int y, int w, int h,
                        const QString& name)
{
    auto* pButton = new QPushButton(text, pParent);
    pButton->setObjectName(name);
    pButton->setGeometry(DluRect(x, y, w, h));
    return pButton;
}
}  // namespace

CKivra01View::CKivra01View(QWidget* pParent)
    : QWidget(pParent)
{
    QFont dialogFont(QStringLiteral("Liberation Sans"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    setMinimumSize(DluX(408), DluY(222));
    resize(DluX(408), DluY(222));
    CreateControls();
    ConnectPlayer();
}

CKivra01View::~CKivra01View() = default;

void CKivra01View::SetClock(IClock* pClock)
{
    m_Player.SetClock(pClock);
}

void CKivra01View::CreateControls()
{
    // Created in the form's tab order; a group box comes before what it holds.
    MakeGroup(this, QStringLiteral("Scale Display Info"), 136, 9, 265, 56);
    MakeStatic(this, QStringLiteral("Key:"), 163, 25, 18, 8);
    m_cbKey = MakeList(this, 185, 23, 85, 64, QStringLiteral("key"));
    for (const char* text : g_strKeyListTexts)
        m_cbKey->addItem(QString::fromLatin1(text));
    MakeStatic(this, QStringLiteral("Pattern:"), 279, 24, 27, 8);
    m_cbPattern = MakeList(this, 307, 23, 90, 126, QStringLiteral("pattern"));
    for (int i = 1; i <= 5; ++i)
        m_cbPattern->addItem(QString::number(i));
    MakeStatic(this, QStringLiteral("Scale Type:"), 144, 47, 38, 8);
    m_cbScaleType = MakeList(this, 186, 45, 84, 77, QStringLiteral("scaleType"));
    for (const char* text : g_strScaleTypeNames)
        m_cbScaleType->addItem(QString::fromLatin1(text));
    MakeStatic(this, QStringLiteral("Mode:"), 283, 48, 23, 8);
    m_cbMode = MakeList(this, 307, 46, 90, 76, QStringLiteral("mode"));
    for (const char* text : g_strModeNames)
        m_cbMode->addItem(QString::fromLatin1(text));
    m_btnNonActive = MakeButton(this, QStringLiteral("View non active scale notes"), 17, 50, 104, 16,
                                QStringLiteral("nonActive"));
    m_btnNonActive->hide();

    MakeGroup(this, QStringLiteral("Play Control"), 7, 71, 394, 48);
    m_btnPlay = MakeButton(this, QStringLiteral("Play"), 15, 84, 35, 14, QStringLiteral("play"));
    m_btnStop = MakeButton(this, QStringLiteral("Stop"), 15, 102, 35, 14, QStringLiteral("stop"));
    MakeStatic(this, QStringLiteral("Slow"), 68, 97, 16, 8);
    m_slTempo = new QSlider(Qt::Horizontal, this);
    m_slTempo->setObjectName(QStringLiteral("tempo"));
    m_slTempo->setGeometry(DluRect(84, 94, 86, 15));
    m_slTempo->setTickPosition(QSlider::NoTicks);
    m_slTempo->setRange(40, 600);
    MakeStatic(this, QStringLiteral("Fast"), 172, 97, 14, 8);
    MakeStatic(this, QStringLiteral("BPM"), 195, 85, 17, 8);
    m_edTempo = new QLineEdit(this);
    m_edTempo->setObjectName(QStringLiteral("bpm"));
    m_edTempo->setGeometry(DluRect(190, 95, 26, 12));
    m_edTempo->setMaxLength(3);
    MakeStatic(this, QStringLiteral("From"), 243, 85, 16, 8);
    m_cbFrom = MakeList(this, 236, 95, 36, 88, QStringLiteral("from"));
    for (int i = 1; i <= 16; ++i)
        m_cbFrom->addItem(QString::number(i));
    MakeStatic(this, QStringLiteral("To"), 286, 85, 10, 8);
    m_cbTo = MakeList(this, 275, 95, 36, 89, QStringLiteral("to"));
    for (int i = 1; i <= 17; ++i)
        m_cbTo->addItem(QString::number(i));
    MakeStatic(this, QStringLiteral("Sound"), 340, 85, 23, 8);
    m_cbSound = MakeList(this, 319, 95, 73, 50, QStringLiteral("sound"));
    for (const char* text : g_strSoundNames)
        m_cbSound->addItem(QString::fromLatin1(text));

    m_btnAllNotesOff = MakeButton(this, QStringLiteral("All Notes Off"), 14, 145, 52, 14,
                                  QStringLiteral("allNotesOff"));
    m_btnAllNotesOff->hide();
    m_btnAllNotesOn = MakeButton(this, QStringLiteral("All Notes On"), 70, 145, 52, 15,
                                 QStringLiteral("allNotesOn"));
    m_btnAllNotesOn->hide();
    MakeStatic(this, QStringLiteral("G\tA\tB\tCbb\tD\tEb\tF#"), 20, 174, 184, 8)->hide();
    MakeStatic(this, QStringLiteral("1\t2\tb3\t4\t5\tb6\t7"), 20, 188, 179, 8)->hide();

    m_cbKey->setWhatsThis(QStringLiteral("The key: one of the fifteen major key signatures. Every note on the "
                                         "neck is spelled as this key spells it."));
    m_cbPattern->setWhatsThis(QStringLiteral("The fingering pattern to show: five CAGED, the 3 per string and "
                                             "two Horizontal patterns. It is placed where it sounds the key."));
    m_cbScaleType->setWhatsThis(QStringLiteral("The scale type. The mode list works with Major only."));
    m_cbMode->setWhatsThis(QStringLiteral("The mode of the major scale: which note of the scale is drawn as the "
                                          "key note. The notes themselves stay the same."));
    m_btnPlay->setWhatsThis(QStringLiteral("Plays the notes from From to To up and back down, over and over, "
                                           "highlighting each note as it sounds."));
    m_btnStop->setWhatsThis(QStringLiteral("Stops playing and silences every note."));
    m_slTempo->setWhatsThis(QStringLiteral("The tempo, from 40 (Slow) to 600 (Fast) beats per minute. It takes "
                                           "effect when you let go of the slider."));
    m_edTempo->setWhatsThis(QStringLiteral("The tempo in beats per minute, 40 to 600: type a number."));
    m_cbFrom->setWhatsThis(QStringLiteral("The first note of the pattern to play, counted from the lowest."));
    m_cbTo->setWhatsThis(QStringLiteral("The last note of the pattern to play."));
    m_cbSound->setWhatsThis(QStringLiteral("The guitar sound to play with; it applies from the next note."));
    setWhatsThis(QStringLiteral("The guitar neck: key notes in the key-note shape and colours, the other notes of "
                                "the pattern in the non-key shape and colours."));

    // Only the user's confirmed choice reaches the handlers; a selection the
    // program sets raises nothing.
    connect(m_cbKey, &QComboBox::activated, this, &CKivra01View::OnSelendokKey);
    connect(m_cbMode, &QComboBox::activated, this, &CKivra01View::OnSelendokMode);
    connect(m_cbScaleType, &QComboBox::activated, this, &CKivra01View::OnSelendokScaleType);
    connect(m_cbPattern, &QComboBox::activated, this, &CKivra01View::OnSelendokPattern);
    connect(m_cbFrom, &QComboBox::activated, this, &CKivra01View::OnSelendokFrom);
    connect(m_cbTo, &QComboBox::activated, this, &CKivra01View::OnSelendokTo);
    connect(m_cbSound, &QComboBox::activated, this, &CKivra01View::OnSelendokSound);
    connect(m_btnPlay, &QPushButton::clicked, this, &CKivra01View::OnPlay);
    connect(m_btnStop, &QPushButton::clicked, this, &CKivra01View::OnStop);
    connect(m_btnNonActive, &QPushButton::clicked, this, &CKivra01View::OnNonActiveNotes);
    connect(m_btnAllNotesOff, &QPushButton::clicked, this, &CKivra01View::OnAllNotesOff);
    connect(m_btnAllNotesOn, &QPushButton::clicked, this, &CKivra01View::OnAllNotesOn);
    connect(m_edTempo, &QLineEdit::textEdited, this, &CKivra01View::OnChangeTempo);
    m_slTempo->installEventFilter(new SliderReleaseFilter(this, [this] { OnReleasedCaptureTempo(); }));
}

void CKivra01View::RedrawNeck()
{
    const CRect& rc = m_Neck.m_rcNeck;
    update(QRect(rc.left, rc.top, rc.Width(), rc.Height()));
}

void CKivra01View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void CKivra01View::OnDraw(QPainter& painter)
{
    CDrawSurface dc(&painter);
    const CFontSpec oldFont = dc.SelectFont(CFontSpec{QStringLiteral("Arial"), 200});
    dc.SetBkModeTransparent();
    const QRect shadow = DluRect(19, 15, 114, 34);
    const QRect title = DluRect(17, 15, 114, 34);
    dc.SetTextColor(0x000000);
    dc.DrawText(QStringLiteral("Modora"), {shadow.left(), shadow.top(), shadow.right() + 1, shadow.bottom() + 1},
                DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(0xFF0000);
    dc.DrawText(QStringLiteral("Modora"), {title.left(), title.top(), title.right() + 1, title.bottom() + 1},
                DT_VCENTER | DT_SINGLELINE);
    dc.SelectFont(oldFont);
    m_Neck.DrawNeck(dc);
}

int CKivra01View::NeckDisplayFor(int nNoteDisplay)
{
    return nNoteDisplay == 0 ? 0 : (nNoteDisplay == 2 ? 2 : 1);
}

void CKivra01View::FillPatternList()
{
    m_cbPattern->clear();
    for (int pos = 0; pos < PatternListLength(m_nScaleType); ++pos)
        m_cbPattern->addItem(QString::fromLatin1(PatternListText(m_nScaleType, pos)));
}

int CKivra01View::CurrentPattern(PatternNote* pOut) const
{
    return CModoraPatterns().GetPattern(m_nScaleType, m_nPatternKind, m_nPatternIndex, pOut);
}

void CKivra01View::OnInitialUpdate()
{
    OnUpdate();
    emit postOpenFirstRecentFile();

    CKivra01Doc& doc = *m_pDoc;
    m_Neck.SetOwner(this);
    m_nPrintMode = 0;

    m_cbKey->setCurrentIndex(doc.m_nKey);
    // The minor, pentatonic and blues types keep no mode of their own: their
    // mark (8) shows as Ionian, which the list offers again for Major.
    m_cbMode->setCurrentIndex(doc.m_nMode >= 0 && doc.m_nMode <= 6 ? doc.m_nMode : 0);
    m_cbFrom->setCurrentIndex(doc.m_nFromNote);
    m_cbTo->setCurrentIndex(doc.m_nToNote);
    m_cbScaleType->setCurrentIndex(doc.m_nScaleType);
    m_cbSound->setCurrentIndex(doc.m_nSound);
    m_nFromNote = doc.m_nFromNote;
    m_nToNote = doc.m_nToNote;

    m_Neck.SetNeckBackColor(doc.m_crNeckBack);
    m_Neck.SetBorderColor(doc.m_crBorder);
    m_Neck.SetNumFrets(doc.m_nNumFrets);
    m_Neck.SetStringColor(doc.m_crString);
    m_Neck.SetFretColor(doc.m_crFret);
    m_Neck.SetFretMarkers(doc.m_bFretMarkers);
    m_Neck.SetInstrument(SoundProgramByte(doc.m_nSound));

    m_nKey = doc.m_nKey;
    m_nFretOffset = doc.m_nFretOffset;
    m_nPatternSel = doc.m_nPatternSel;
    m_nMode = doc.m_nMode;
    m_nScaleType = doc.m_nScaleType;
    m_nPatternKind = doc.m_nPatternKind;
    int kind = 0;
    int index = 0;
    if (PatternFromListPos(m_nScaleType, m_nPatternSel, kind, index))
        m_nPatternIndex = std::int16_t(index);

    if (doc.m_nNoteDisplay >= 0 && doc.m_nNoteDisplay <= 2)
        m_Neck.SetNoteDisplay(doc.m_nNoteDisplay, m_nKey, m_nScaleType);
    m_cbMode->setEnabled(m_nScaleType == 0);
    FillPatternList();
    m_cbPattern->setCurrentIndex(doc.m_nPatternSel);

    m_slTempo->setRange(40, 600);
    m_bPlaying = 0;
    m_slTempo->setValue(doc.m_nBPM);  // a tempo outside the range goes to its nearest end
    m_edTempo->setMaxLength(3);
    m_edTempo->setText(QString::number(m_slTempo->value()));

    m_Neck.SetNonKeyBackColor(doc.m_crNonKeyBack);
    m_Neck.SetKeyBackColor(doc.m_crKeyBack);
    m_Neck.SetNonKeyTextColor(doc.m_crNonKeyText);
    m_Neck.SetKeyTextColor(doc.m_crKeyText);
    m_Neck.SetKeyShape(doc.m_nKeyShape);
    m_Neck.SetNonKeyShape(doc.m_nNonKeyShape);

    m_bShowInactive = false;
    m_btnNonActive->setText(QStringLiteral("View non active scale notes"));
    emit showInactiveChanged(false);

    ApplyPatternSelection();
    ResetPlayRange();
    RefreshNeck();

    // The stored play range, brought into the pattern (the From list offers
    // its first sixteen notes only).
    const int n = m_nPlayCount / 2;
    const int to = std::clamp(doc.m_nToNote, 0, std::max(0, n - 1));
    const int from = std::clamp(doc.m_nFromNote, 0, std::min(15, std::max(0, n - 1)));
    m_cbFrom->setCurrentIndex(from);
    m_cbTo->setCurrentIndex(to);
    m_nFromNote = from;
    m_nToNote = to;
    BuildPlayList();
}
