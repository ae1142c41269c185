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

void CKivra01View::CreateControls()
{
    // Created in the form's tab order; a group box comes before what it holds.
    m_controls.CreateSelectionControls();
    m_controls.CreatePlayControls();
    m_neckView.CreatePanel();
    m_controls.Describe();

    // Only the user's confirmed choice reaches the handlers; a selection the
    // program sets raises nothing.
    connect(m_controls.Key(), &QComboBox::activated, this, &CKivra01View::OnSelendokKey);
    connect(m_controls.Mode(), &QComboBox::activated, this, &CKivra01View::OnSelendokMode);
    connect(m_controls.ScaleType(), &QComboBox::activated, this, &CKivra01View::OnSelendokScaleType);
    connect(m_controls.Pattern(), &QComboBox::activated, this, &CKivra01View::OnSelendokPattern);
    connect(m_controls.From(), &QComboBox::activated, this, &CKivra01View::OnSelendokFrom);
    connect(m_controls.To(), &QComboBox::activated, this, &CKivra01View::OnSelendokTo);
    connect(m_controls.Sound(), &QComboBox::activated, this, &CKivra01View::OnSelendokSound);
    connect(m_controls.PlayButton(), &QPushButton::clicked, this, &CKivra01View::OnPlay);
    connect(m_controls.StopButton(), &QPushButton::clicked, this, &CKivra01View::OnStop);
    connect(m_controls.NonActive(), &QPushButton::clicked, this, &CKivra01View::OnViewAllScaleNotes);
    connect(m_controls.AllNotesOff(), &QPushButton::clicked, this, [this] { m_neckView.Neck().ClearNotes(); });
    connect(m_controls.AllNotesOn(), &QPushButton::clicked, this, [this] { m_neckView.Neck().AllNotesOn(); });
    connect(m_controls.TempoEdit(), &QLineEdit::textEdited, this, &CKivra01View::OnChangeTempo);
    connect(m_controls.TempoEdit(), &QLineEdit::editingFinished, this, &CKivra01View::OnTempoEditFinished);
    // The slider and the sound list keep the state whichever way they move.
    connect(m_controls.TempoSlider(), &QSlider::valueChanged, this, [this](int nBPM) { m_selection.SetTempo(nBPM); });
    connect(m_controls.Sound(), &QComboBox::currentIndexChanged, this, [this](int nSound) { m_selection.SetSound(nSound); });
    m_controls.TempoSlider()->installEventFilter(new SliderReleaseFilter(this, [this] { OnReleasedCaptureTempo(); }));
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
    m_controls.Pattern()->clear();
    for (int pos = 0; pos < PatternListLength(State()); ++pos)
        m_controls.Pattern()->addItem(ShownListText(PatternListText(State().nScaleType, pos)));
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
