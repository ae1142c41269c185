#include "ui/Kivra01View.h"
#include "ui/FormWidgets.h"
#include "ui/ListTexts.h"
#include "ui/FormList.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "neck/NeckPicture.h"
#include "platform/MessageBox.h"
#include "playback/Clock.h"
#include "playback/SoundList.h"
#include "theory/NoteNames.h"
#include "ui/ListAccessible.h"
#include "ui/NeckPanel.h"

namespace {
// The form's template: its size and its margins, in dialog units.
constexpr int kFormWidthDlu = 408;
constexpr int kFormHeightDlu = 222;
constexpr int kFormMarginDlu = 7;
// The gap between the play controls and the neck.
constexpr int kNeckGapDlu = 4;
}  // namespace

CKivra01View::CKivra01View(QWidget* pParent)
    : QWidget(pParent),
      m_play(m_selection, this),
      m_neckView(this, m_selection, [this](int nRow, int nFret) { m_play.PlayCellNote(nRow, nFret); },
                 [this]() -> const std::vector<VerdictMark>& { return m_check.Marks(); }),
      m_check(m_selection, m_play, this),
      m_printing([this] { return Source(); }, [this](int nPrintMode) { m_selection.SetPrintMode(nPrintMode); },
                 this),
      m_scaleInfo(m_selection, this),
      m_dialogs(m_selection, [this](const SelectionChange& change) { ShowChange(change); }, this)
{
    // Before any control exists: a screen reader may ask for a control's
    // accessible object as soon as it is made, and that object is kept.
    InstallListAccessibleFactory();
    CNeckPanel::InstallAccessibleFactory();
    // The view paints its own ground around the neck (paintEvent).
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    LayOutForm();
    resize(minimumSize());
    LayOutNeck();
    ConnectRooms();
}

CKivra01View::~CKivra01View() = default;

void CKivra01View::CreateSelectionControls()
{
    CDialogLayout& l = m_layout;
    MakeGroup(l, this, tr("Scale Display Info"), 136, 9, 265, 56, QStringLiteral("scaleDisplayInfo"));
    MakeStatic(l, this, tr("Key:"), 163, 25, 18, 8, QStringLiteral("keyLabel"));
    m_cbKey = MakeList(l, this, 185, 23, 85, 64, QStringLiteral("key"));
    for (const char* text : g_strKeyListTexts)
        m_cbKey->addItem(ShownListText(text));
    MakeStatic(l, this, tr("Pattern:"), 279, 24, 27, 8, QStringLiteral("patternLabel"));
    m_cbPattern = MakeList(l, this, 307, 23, 90, 126, QStringLiteral("pattern"));
    for (int i = 1; i <= 5; ++i)
        m_cbPattern->addItem(QString::number(i));
    MakeStatic(l, this, tr("Scale Type:"), 144, 47, 38, 8, QStringLiteral("scaleTypeLabel"));
    m_cbScaleType = MakeList(l, this, 186, 45, 84, 77, QStringLiteral("scaleType"));
    for (const char* text : g_strScaleTypeNames)
        m_cbScaleType->addItem(ShownListText(text));
    MakeStatic(l, this, tr("Mode:"), 283, 48, 23, 8, QStringLiteral("modeLabel"));
    m_cbMode = MakeList(l, this, 307, 46, 90, 76, QStringLiteral("mode"));
    for (const char* text : g_strModeNames)
        m_cbMode->addItem(ShownListText(text));
    m_btnNonActive = MakeButton(l, this, tr("View non active scale notes"), 17, 50, 104, 16,
                                QStringLiteral("nonActive"));
    m_btnNonActive->hide();
}

void CKivra01View::CreatePlayControls()
{
    CDialogLayout& l = m_layout;
    MakeGroup(l, this, tr("Play Control"), 7, 71, 394, 48, QStringLiteral("playControl"));
    m_btnPlay = MakeButton(l, this, tr("Play"), 15, 84, 35, 14, QStringLiteral("play"));
    m_btnStop = MakeButton(l, this, tr("Stop"), 15, 102, 35, 14, QStringLiteral("stop"));
    MakeStatic(l, this, tr("Slow"), 68, 97, 16, 8, QStringLiteral("slowLabel"));
    m_slTempo = new QSlider(Qt::Horizontal, this);
    m_slTempo->setObjectName(QStringLiteral("tempo"));
    l.Add(m_slTempo, 84, 94, 86, 15);
    m_slTempo->setTickPosition(QSlider::NoTicks);
    m_slTempo->setRange(kMinTempo, kMaxTempo);
    MakeStatic(l, this, tr("Fast"), 172, 97, 14, 8, QStringLiteral("fastLabel"));
    MakeStatic(l, this, tr("BPM"), 195, 85, 17, 8, QStringLiteral("bpmLabel"));
    m_edTempo = new CTempoEdit(this);
    m_edTempo->setObjectName(QStringLiteral("bpm"));
    m_edTempo->setMaxLength(3);
    l.Add(m_edTempo, 190, 95, 26, 12);
    MakeStatic(l, this, tr("From"), 243, 85, 16, 8, QStringLiteral("fromLabel"));
    m_cbFrom = MakeList(l, this, 236, 95, 36, 88, QStringLiteral("from"));
    for (int i = 1; i <= kFromListLength; ++i)
        m_cbFrom->addItem(QString::number(i));
    MakeStatic(l, this, tr("To"), 286, 85, 10, 8, QStringLiteral("toLabel"));
    m_cbTo = MakeList(l, this, 275, 95, 36, 89, QStringLiteral("to"));
    for (int i = 1; i <= 17; ++i)
        m_cbTo->addItem(QString::number(i));
    MakeStatic(l, this, tr("Sound"), 340, 85, 23, 8, QStringLiteral("soundLabel"));
    m_cbSound = MakeList(l, this, 319, 95, 73, 50, QStringLiteral("sound"));
    for (const char* text : g_strSoundNames)
        m_cbSound->addItem(ShownListText(text));

    m_btnAllNotesOff = MakeButton(l, this, tr("All Notes Off"), 14, 145, 52, 14,
                                  QStringLiteral("allNotesOff"));
    m_btnAllNotesOff->hide();
    m_btnAllNotesOn = MakeButton(l, this, tr("All Notes On"), 70, 145, 52, 15,
                                 QStringLiteral("allNotesOn"));
    m_btnAllNotesOn->hide();
    MakeStatic(l, this, QStringLiteral("G\tA\tB\tCbb\tD\tEb\tF#"), 20, 174, 184, 8, QStringLiteral("notes"))->hide();
    MakeStatic(l, this, QStringLiteral("1\t2\tb3\t4\t5\tb6\t7"), 20, 188, 179, 8, QStringLiteral("intervals"))->hide();
}

void CKivra01View::CreateControls()
{
    // Created in the form's tab order; a group box comes before what it holds.
    CreateSelectionControls();
    CreatePlayControls();
    m_neckView.CreatePanel();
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
    setWhatsThis(tr("The guitar neck: key notes in the key-note shape and colours, the other notes of "
                                "the pattern in the non-key shape and colours. View > Left-Handed Neck "
                                "mirrors it, the nut on the right."));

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
    connect(m_btnNonActive, &QPushButton::clicked, this, &CKivra01View::OnViewAllScaleNotes);
    connect(m_btnAllNotesOff, &QPushButton::clicked, this, [this] { m_neckView.Neck().ClearNotes(); });
    connect(m_btnAllNotesOn, &QPushButton::clicked, this, [this] { m_neckView.Neck().AllNotesOn(); });
    connect(m_edTempo, &QLineEdit::textEdited, this, &CKivra01View::OnChangeTempo);
    connect(m_edTempo, &QLineEdit::editingFinished, this, &CKivra01View::OnTempoEditFinished);
    // The slider and the sound list keep the state whichever way they move.
    connect(m_slTempo, &QSlider::valueChanged, this, [this](int nBPM) { m_selection.SetTempo(nBPM); });
    connect(m_cbSound, &QComboBox::currentIndexChanged, this, [this](int nSound) { m_selection.SetSound(nSound); });
    m_slTempo->installEventFilter(new SliderReleaseFilter(this, [this] { OnReleasedCaptureTempo(); }));
}

void CKivra01View::NameControls()
{
    // A list says what it chooses: the name of its label, which is also
    // its buddy (Alt and the label's letter).
    const std::pair<QComboBox*, const char*> lists[] = {
        {m_cbKey, "keyLabel"},   {m_cbPattern, "patternLabel"}, {m_cbScaleType, "scaleTypeLabel"},
        {m_cbMode, "modeLabel"}, {m_cbFrom, "fromLabel"},       {m_cbTo, "toLabel"},
        {m_cbSound, "soundLabel"}};
    for (const auto& [pList, label] : lists)
        if (auto* pLabel = findChild<QLabel*>(QLatin1String(label))) {
            pLabel->setBuddy(pList);
            pList->setAccessibleName(pLabel->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        }
    m_cbKey->setAccessibleDescription(tr("The key the scale and the neck's notes are spelled in"));
    m_cbPattern->setAccessibleDescription(tr("The fingering pattern shown on the neck"));
    m_cbScaleType->setAccessibleDescription(tr("The scale type"));
    m_cbMode->setAccessibleDescription(tr("The mode: which note of the scale is the key note"));
    m_cbFrom->setAccessibleDescription(tr("The first note of the pattern to play"));
    m_cbTo->setAccessibleDescription(tr("The last note of the pattern to play"));
    m_cbSound->setAccessibleDescription(tr("The guitar sound to play with"));
    m_slTempo->setAccessibleName(tr("Tempo"));
    m_slTempo->setAccessibleDescription(tr("The tempo, from slow to fast, 40 to 600 beats per minute"));
    m_edTempo->setAccessibleName(tr("Beats per minute"));
    m_edTempo->setAccessibleDescription(tr("The tempo in beats per minute, 40 to 600"));
    m_btnPlay->setAccessibleDescription(tr("Plays the notes from From to To up and back down"));
    m_btnStop->setAccessibleDescription(tr("Stops playing"));
    setAccessibleName(tr("Scale form"));
}

namespace {
// The title's font; the painter keeps it for what is drawn after the title.
const CFontSpec kTitleFont{QStringLiteral("Arial"), 200};
}  // namespace

void CKivra01View::LayOutForm()
{
    const CDialogUnits units(font());
    m_szForm = m_layout.Apply(units, kFormWidthDlu, kFormHeightDlu);
    m_nNeckTop = m_layout.Bottom() + units.Y(kNeckGapDlu);
    const CRect& own = m_neckView.Neck().NeckRect();
    const int nMargin = units.X(kFormMarginDlu);
    setMinimumSize(std::max(m_szForm.width(), own.Width() + 2 * nMargin),
                   std::max(m_szForm.height(), m_nNeckTop + own.Height() + units.Y(kFormMarginDlu)));
    LayOutNeck();
    FollowParent();
}

void CKivra01View::LayOutNeck()
{
    const CDialogUnits units(font());
    const CRect& own = m_neckView.Neck().NeckRect();
    const int nMargin = units.X(kFormMarginDlu);
    const int nWidth = std::max(own.Width(), width() - 2 * nMargin);
    const int nRoom = std::max(own.Height(), height() - m_nNeckTop - units.Y(kFormMarginDlu));
    const int nHeight = std::clamp(int(std::lround(double(nWidth) * own.Height() / own.Width())), own.Height(), nRoom);
    m_neckView.SetPanelRect({nMargin, m_nNeckTop, nMargin + nWidth, m_nNeckTop + nHeight});
}

void CKivra01View::FollowParent()
{
    if (m_pWatched)
        resize(m_pWatched->size().expandedTo(minimumSize()));
    // A hidden form gets its resize event only when shown.
    LayOutNeck();
}

void CKivra01View::resizeEvent(QResizeEvent*)
{
    LayOutNeck();
}

void CKivra01View::changeEvent(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        LayOutForm();
        update();
        break;
    case QEvent::ParentChange:
        // The form fills the area that shows it: a scroll area's viewport
        // or a window.
        if (m_pWatched)
            m_pWatched->removeEventFilter(this);
        m_pWatched = parentWidget();
        if (m_pWatched)
            m_pWatched->installEventFilter(this);
        FollowParent();
        break;
    default:
        break;
    }
    QWidget::changeEvent(pEvent);
}

bool CKivra01View::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (pObj == m_pWatched && pEvent->type() == QEvent::Resize)
        FollowParent();
    return QWidget::eventFilter(pObj, pEvent);
}

void CKivra01View::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    // The form's ground, where the neck's picture, which covers its whole
    // panel, does not lie: Qt would fill all of the region first.
    const CRect& panel = m_neckView.PanelRect();
    const QRegion ground = pEvent->region() - QRect(panel.left, panel.top, panel.Width(), panel.Height());
    const QBrush brush = palette().brush(backgroundRole());
    for (const QRect& rc : ground)
        painter.fillRect(rc, brush);
    // A repaint of some cells draws only what reaches into them.
    if (pEvent->region() != QRegion(rect()))
        painter.setClipRegion(pEvent->region());
    OnDraw(painter, pEvent->region());
}

void CKivra01View::MeasureTitle()
{
    if (!m_rcTitle.isNull() && m_fontTitleRects == font())
        return;
    const CDialogUnits units(font());
    m_rcTitleShadow = units.Rect(19, 15, 114, 34);
    m_rcTitle = units.Rect(17, 15, 114, 34);
    m_fontTitleRects = font();
}

void CKivra01View::OnDraw(QPainter& painter, const QRegion& region)
{
    CDrawSurface dc(&painter);
    const CFontSpec oldFont = dc.SelectFont(kTitleFont);
    dc.SetBkModeTransparent();
    // The title and its shadow two units to its right. A repaint of the
    // neck's cells leaves them alone: laying out their text would be much
    // of its time.
    MeasureTitle();
    const QRect shadow = m_rcTitleShadow;
    const QRect title = m_rcTitle;
    const QRect titleArea = (shadow | title).adjusted(-20, -20, 20, 20);
    if (!region.intersects(titleArea)) {
        // The font the title's text would have left with the painter, in
        // which the verdicts' marks are written.
        painter.setFont(MakeQFont(kTitleFont));
    } else {
        dc.SetTextColor(0x000000);
        dc.DrawText(QStringLiteral("Modora"), {shadow.left(), shadow.top(), shadow.right() + 1, shadow.bottom() + 1},
                    DT_VCENTER | DT_SINGLELINE);
        dc.SetTextColor(0xFF0000);
        dc.DrawText(QStringLiteral("Modora"), {title.left(), title.top(), title.right() + 1, title.bottom() + 1},
                    DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectFont(oldFont);
    m_neckView.Draw(dc, painter, region);
}


void CKivra01View::FillPatternList()
{
    m_cbPattern->clear();
    for (int pos = 0; pos < PatternListLength(State()); ++pos)
        m_cbPattern->addItem(ShownListText(PatternListText(State().nScaleType, pos)));
    // The list fits its longest name.
    LayOutForm();
}

void CKivra01View::OnInitialUpdate()
{
    OnUpdate();
    emit postOpenFirstRecentFile();

    CKivra01Doc& doc = *m_pDoc;
    m_neckView.Neck().SetOwner(&m_neckView);
    ApplyDocumentLooks(m_neckView.Neck(), doc);
    if (m_pPrefs) {
        m_selection.SetGuitar(m_pPrefs->tuning, m_pPrefs->nCapo);
        m_selection.SetLowestPosition(m_pPrefs->bLowestPosition);
    }
    ApplyGuitar(m_neckView.Neck(), State());
    m_play.SetInstrument(doc.m_nSound);
    if (const int d = LabelDisplay(); d >= kShowNoteNames && d <= kShowNoLabels)
        m_neckView.Neck().SetNoteDisplay(d, doc.m_nKey, doc.m_nScaleType);
    m_play.Player().SetPlaying(false);
    ShowChange(m_selection.PlaceAsFirstUpdate(doc));
}
