/*
 * Moves a focus cell over the drawn neck and turns it, the selection and the sounding note into
 * words for Qt's accessibility. Keys and focus changes go through SetFocusCell, which clamps the
 * cell, stores its text through Say and repaints the outline's old and new places. Say keeps the
 * text in one string, which the accessible object reads back as name and value, so the last thing
 * said wins. The strings are child interfaces without a widget, made on first request and held by
 * id until the panel goes.
 */
#include "ui/NeckPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "ui/NeckSpeech.h"

// One string of the neck for a screen reader: its marked notes as its name.
class CNeckStringAccessible : public QAccessibleInterface {
public:
    CNeckStringAccessible(CNeckPanel* pPanel, int nRow) : m_pPanel(pPanel), m_nRow(nRow) {}
    // The interface stays registered when the guitar changes, so its row may no longer exist: on a
    // neck cut from six strings to four, rows 4 and 5 become invalid. The guarded pointer turns
    // null once the panel is destroyed.
    bool isValid() const override { return m_pPanel && m_nRow < m_pPanel->Neck().StringCount(); }
    // No QObject stands behind a string, so Qt cannot find or drop this interface through one; the
    // panel keeps its id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pPanel ? m_pPanel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pPanel.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return NeckStringText(m_pPanel->Neck(), m_pPanel->State(), m_nRow);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The string's row of cells, on the screen.
        const CGuitarNeck& neck = m_pPanel->Neck();
        QRect row;
        for (int f = 1; f <= neck.DrawnFrets(); ++f) {
            const CRect rc = m_pPanel->CellRect(m_nRow, f);
            row |= QRect(rc.left, rc.top, rc.Width(), rc.Height());
        }
        QWidget* pView = m_pPanel->parentWidget();
        // CellRect answers in the form's coordinates, not the panel's, so the parent does the
        // mapping to the screen.
        return row.translated(pView ? pView->mapToGlobal(QPoint(0, 0)) : QPoint());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.readOnly = true;
        st.invisible = !m_pPanel || !m_pPanel->isVisible();
        return st;
    }

private:
    QPointer<CNeckPanel> m_pPanel;
    int m_nRow;
};

// The neck panel for a screen reader.
class CNeckAccessible : public QAccessibleWidget {
public:
    explicit CNeckAccessible(CNeckPanel* pPanel) : QAccessibleWidget(pPanel, QAccessible::Canvas) {}
    CNeckPanel* Panel() const { return static_cast<CNeckPanel*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The note the focus cell is on, or the one sounding, as it
            // changes; the neck's own name before either.
            return Panel()->Spoken().isEmpty() ? Panel()->accessibleName() : Panel()->Spoken();
        case QAccessible::Description: return NeckSelectionText(Panel()->State());
        case QAccessible::Value: return Panel()->Spoken();
        case QAccessible::Help: return NeckNotesText(Panel()->Neck(), Panel()->State());
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return Panel()->Neck().StringCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // An id of 0 means this string was not asked for yet. Once registered, the same id gives
        // the same pointer each time, which the comparison in indexOfChild relies on.
        unsigned& id = Panel()->m_aStringIds[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CNeckStringAccessible(Panel(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == pChild)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

namespace {
QAccessibleInterface* NeckAccessibleFactory(const QString& className, QObject* pObject)
{
    // The class name is what makes the cast below valid. Null tells Qt that this factory does not
    // handle the object, so that others are tried.
    if (className == QLatin1String("CNeckPanel") && pObject && pObject->isWidgetType())
        return new CNeckAccessible(static_cast<CNeckPanel*>(pObject));
    return nullptr;
}
}  // namespace

void CNeckPanel::InstallAccessibleFactory()
{
    // Every panel's constructor comes through here; the static's initialiser runs on the first
    // call only.
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(NeckAccessibleFactory);
        return true;
    }();
    (void)s_bInstalled;
}

CNeckPanel::CNeckPanel(QWidget* pParent, Host host) : QWidget(pParent), m_host(std::move(host))
{
    InstallAccessibleFactory();
    setObjectName(QStringLiteral("neckPanel"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(tr("Guitar neck"));
    setWhatsThis(tr("The guitar neck. With the keyboard: Tab reaches it, the arrow keys move the focus cell over "
                    "the strings and frets, which says its note, whether it is in the scale and its interval; "
                    "Enter plays that note."));
}

CNeckPanel::~CNeckPanel()
{
    // Qt cannot tie these interfaces to the dying panel, as their object() is null, so they are
    // taken back by hand. Strings never asked for still have id 0.
    for (unsigned id : m_aStringIds)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void CNeckPanel::ClampFocusCell()
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the neck has no strings or frets.
    m_nRow = std::clamp(m_nRow, 0, std::max(0, Neck().StringCount() - 1));
    m_nFret = std::clamp(m_nFret, 1, std::max(1, Neck().DrawnFrets()));
}

QRect CNeckPanel::FocusOutline() const
{
    const CRect rc = CellRect(m_nRow, m_nFret);
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return {};
    // From the form's coordinates to the panel's, then drawn in from the cell's edges. A cell at
    // (100, 40) of 20 by 16 in a panel at (10, 30) gives an outline at (91, 11) of 17 by 13.
    return QRect(rc.left, rc.top, rc.Width(), rc.Height()).translated(-pos()).adjusted(1, 1, -2, -2);
}

void CNeckPanel::UpdateFocusOutline()
{
    // The outline and the pen's width around it; before the neck was first
    // drawn, the whole panel.
    const QRect outline = FocusOutline();
    if (outline.isEmpty())
        update();
    else
        update(outline.adjusted(-3, -3, 3, 3));
}

// Callers may pass a cell off the neck: Up on row 0 asks for row -1 and stays on row 0, with no
// wrapping round. The outline is updated before and after the move, since the first call must
// still see the old cell to erase it. The cell is said even if it did not change.
void CNeckPanel::SetFocusCell(int nRow, int nFret)
{
    UpdateFocusOutline();
    m_nRow = nRow;
    m_nFret = nFret;
    ClampFocusCell();
    Say(NeckCellText(Neck(), State(), m_nRow, m_nFret));
    UpdateFocusOutline();
}

// Takes the string's number from 1, not the row, and allows fret 0 for an open string, which the
// focus cell cannot reach. The focus cell stays where it is; a note outside the range is passed
// over in silence.
void CNeckPanel::AnnounceSounding(int nString, int nFret)
{
    const int nRow = nString - 1;
    if (nRow < 0 || nRow >= Neck().StringCount() || nFret < 0 || nFret > kMaxNeckFrets)
        return;
    Say(NeckSoundingText(Neck(), State(), nRow, nFret));
}

void CNeckPanel::SelectionChanged()
{
    // Done even with no screen reader running: the new neck may have fewer strings or frets, and
    // the keys and the outline use the cell too.
    ClampFocusCell();
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void CNeckPanel::Say(const QString& text)
{
    // Stored before the events go out, because a reader answering them asks for the name and gets
    // this string.
    m_strSpoken = text;
    // A screen reader speaks the focused object's new name; the value is
    // for those that follow values.
    if (QAccessible::isActive()) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleValueChangeEvent value(this, text);
        QAccessible::updateAccessibility(&value);
    }
    // Not on the window's status bar: a note a second would cover what it
    // has to say (why there is no sound), and a screen reader hears the
    // events above.
}

void CNeckPanel::keyPressEvent(QKeyEvent* pEvent)
{
    // Left and right as the user sees them: a left-handed neck has its nut
    // on the right.
    const int nRight = Neck().LeftHanded() ? -1 : 1;
    switch (pEvent->key()) {
    case Qt::Key_Up: SetFocusCell(m_nRow - 1, m_nFret); break;
    case Qt::Key_Down: SetFocusCell(m_nRow + 1, m_nFret); break;
    case Qt::Key_Right: SetFocusCell(m_nRow, m_nFret + nRight); break;
    case Qt::Key_Left: SetFocusCell(m_nRow, m_nFret - nRight); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Said again because a sounding note may have replaced the cell's text since the last
        // move.
        Say(NeckCellText(Neck(), State(), m_nRow, m_nFret));
        if (m_host.playNote)
            m_host.playNote(m_nRow, m_nFret);
        break;
    // Returns before accept() below, so that a key the base class ignores can go on to the parent.
    default: QWidget::keyPressEvent(pEvent); return;
    }
    pEvent->accept();
}

void CNeckPanel::focusInEvent(QFocusEvent* pEvent)
{
    QWidget::focusInEvent(pEvent);
    // Setting the cell to itself says it to the reader on arrival and draws the outline.
    SetFocusCell(m_nRow, m_nFret);
}

void CNeckPanel::focusOutEvent(QFocusEvent* pEvent)
{
    QWidget::focusOutEvent(pEvent);
    // The panel no longer has the focus when this repaint comes, so paintEvent draws nothing and
    // the outline disappears.
    UpdateFocusOutline();
}

void CNeckPanel::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    const QRect cell = FocusOutline();
    if (cell.isEmpty())
        return;
    // A black and a white outline, dashed over each other: seen on any
    // board, note or colour scheme.
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(cell);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(cell);
}
