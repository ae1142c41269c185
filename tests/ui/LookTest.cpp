// How the form and its dialogs look: laid out in units of their font with
// every control wide enough for its text, the neck's panel following the
// window, the keyboard focus shown, the print modes as one set of choices.
#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "support/ViewFixture.h"

#include "app/MainFrame.h"
#include "ui/DlgConfig.h"
#include "ui/NeckPanel.h"
#include "ui/ScaleInfoDialog.h"
#include "support/FormControls.h"

namespace {

// The application's font, enlarged for the life of the object.
class CFontScale {
public:
    explicit CFontScale(double factor) : m_old(QApplication::font())
    {
        QFont font = m_old;
        font.setPointSizeF(m_old.pointSizeF() * factor);
        QApplication::setFont(font);
    }
    ~CFontScale() { QApplication::setFont(m_old); }
    CFontScale(const CFontScale&) = delete;
    CFontScale& operator=(const CFontScale&) = delete;

private:
    QFont m_old;
};

std::string Describe(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    return (QString::fromLatin1(w->metaObject()->className()) + " \"" + text + "\" " + w->objectName()).toStdString();
}

// The widest item of a drop-down list fits the field that shows it, with the
// pixel the style keeps free on either side.
void ExpectItemsFit(const QComboBox* pList)
{
    QStyleOptionComboBox opt;
    opt.initFrom(pList);
    opt.editable = pList->isEditable();
    const QRect field =
        pList->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, pList);
    const QFontMetrics fm(pList->font());
    for (int i = 0; i < pList->count(); ++i)
        EXPECT_LE(fm.horizontalAdvance(pList->itemText(i)) + 2, field.width()) << pList->itemText(i).toStdString();
}

// Every visible control of the window is as large as it asks to be, no two
// overlap, and each lies inside the window and inside the group box it stands
// in; a group box is wide enough for its title.
void ExpectEverythingFits(const QWidget* pWindow)
{
    std::vector<const QWidget*> controls;
    std::vector<const QGroupBox*> groups;
    for (const QWidget* w : pWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            groups.push_back(g);
        else
            controls.push_back(w);
    }
    ASSERT_FALSE(controls.empty());
    for (const QGroupBox* g : groups) {
        SCOPED_TRACE(Describe(g));
        EXPECT_GE(g->width(), g->minimumSizeHint().width());
        EXPECT_TRUE(pWindow->rect().contains(g->geometry()));
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        SCOPED_TRACE(Describe(w));
        const QSize hint = w->sizeHint();
        if (hint.isValid()) {
            EXPECT_GE(w->width(), hint.width());
            EXPECT_GE(w->height(), hint.height());
        }
        if (const auto* pList = qobject_cast<const QComboBox*>(w))
            ExpectItemsFit(pList);
        EXPECT_TRUE(pWindow->rect().contains(w->geometry()));
        for (const QGroupBox* g : groups)
            if (g->geometry().contains(w->geometry().center()))
                EXPECT_TRUE(g->geometry().contains(w->geometry())) << Describe(g);
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(w->geometry().intersects(controls[j]->geometry())) << Describe(controls[j]);
    }
}

class Look : public ViewFixture {
protected:
    void ExpectFormAndDialogsFit()
    {
        {
            SCOPED_TRACE("form");
            CKivra01View& v = Start();
            ExpectEverythingFits(&v);
            EXPECT_GE(v.width(), v.FormSize().width());
        }
        {
            SCOPED_TRACE("Configuration");
            NeckLooks looks;
            looks.nNumFrets = 12;
            CDlgConfig dlg(looks, 12);
            dlg.OnInitDialog();
            ExpectEverythingFits(&dlg);
        }
        {
            SCOPED_TRACE("Scale Info");
            CScaleInfoDialog dlg(nullptr);
            ExpectEverythingFits(&dlg);
            // The drawn lines start right of their labels and end inside.
            QImage scratch(1, 1, QImage::Format_RGB32);
            QPainter painter(&scratch);
            CDrawSurface dc(&painter);
            dc.SelectFont(CScaleInfoDialog::LineFont());
            const QFontMetrics fm(MakeQFont(CScaleInfoDialog::LineFont()));
            const QString longest = QStringLiteral("C#\tD#\tE#\tF#\tG#\tA#\tB#\tC#");
            const int nRight = dc.TabColumns(0, longest).back() + fm.horizontalAdvance(QStringLiteral("C#"));
            int nLabelsRight = 0;
            for (const QLabel* l : dlg.findChildren<QLabel*>())
                nLabelsRight = std::max(nLabelsRight, l->geometry().right());
            const CDialogUnits units(dlg.font());
            for (size_t i = 0; i < 3; ++i) {
                const QPoint at = CScaleInfoDialog::LineOrigin(units, i);
                EXPECT_GT(at.x(), nLabelsRight);
                EXPECT_LT(at.x() + nRight, dlg.width());
                EXPECT_LT(at.y() + fm.height(), dlg.height());
            }
        }
    }
};
}  // namespace

TEST(DialogUnits, MapEachEdgeToTheNearestPixel)
{
    // The base units of the dialog font the layouts were made with.
    const CDialogUnits units(6, 13);
    EXPECT_EQ(units.X(408), 612);
    EXPECT_EQ(units.Y(222), 361);  // 360.75
    EXPECT_EQ(units.X(7), 11);     // 10.5 rounds up
    EXPECT_EQ(units.Y(4), 7);      // 6.5 rounds up
    // {17, 15, 114 x 34} has its edges at 25.5, 24.375, 196.5 and 79.625.
    EXPECT_EQ(units.Rect(17, 15, 114, 34), QRect(QPoint(26, 24), QPoint(196, 79)));
    // Rectangles that meet in units meet in pixels.
    EXPECT_EQ(units.Rect(15, 84, 35, 14).bottom() + 1, units.Rect(15, 98, 35, 4).top());
}

TEST(DialogUnits, FollowTheFontTheyAreTakenFrom)
{
    QFont font = QApplication::font();
    const CDialogUnits normal(font);
    font.setPointSizeF(font.pointSizeF() * 2);
    const CDialogUnits large(font);
    EXPECT_EQ(normal.BaseY(), QFontMetrics(QApplication::font()).height());
    EXPECT_NEAR(large.BaseX(), 2 * normal.BaseX(), 1);
    EXPECT_NEAR(large.BaseY(), 2 * normal.BaseY(), 2);
}

TEST_F(Look, EveryControlFitsItsTextInTheDesktopFont)
{
    ExpectFormAndDialogsFit();
}

TEST_F(Look, EveryControlFitsItsTextInAFontHalfAsLargeAgain)
{
    CFontScale larger(1.5);
    ExpectFormAndDialogsFit();
}

TEST_F(Look, TheNeckFillsTheWindowAndShrinksBackWithIt)
{
    CMainFrame frame;
    CKivra01View& v = *frame.GetActiveView();
    v.SetDocument(&m_doc);
    v.Play().SetClock(&m_clock);
    v.OnInitialUpdate();
    const CRect& own = v.NeckView().Neck().NeckRect();
    const int nMargin = CDialogUnits(v.font()).X(7);
    frame.resize(1280, 1000);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QApplication::processEvents();

    const CRect panel = v.NeckView().PanelRect();
    EXPECT_EQ(panel.left, nMargin);
    EXPECT_EQ(panel.right, v.width() - nMargin);
    EXPECT_GE(panel.Width(), 0.8 * frame.width());
    // As high as the picture's proportions ask, below the controls.
    EXPECT_NEAR(panel.Height(), panel.Width() * own.Height() / own.Width(), 1);
    for (const QWidget* w : v.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != v.NeckView().PanelWidget())
            EXPECT_LT(w->geometry().bottom(), panel.top) << Describe(w);
    // The window shows it: the board's border runs across the panel.
    const QImage image = v.grab().toImage();
    const int y = (panel.top + panel.bottom) / 2;
    int nLeft = image.width();
    int nRight = 0;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == ToQColor(m_doc.m_crBorder)) {
            nLeft = std::min(nLeft, x);
            nRight = x;
        }
    EXPECT_GE(nRight - nLeft, 0.8 * frame.width());
    // A wide, low window: the height left below the controls.
    frame.resize(1280, 560);
    QApplication::processEvents();
    EXPECT_EQ(v.NeckView().PanelRect().Width(), panel.Width());
    EXPECT_EQ(v.NeckView().PanelRect().bottom, v.height() - CDialogUnits(v.font()).Y(7));

    // Smaller than the form: the form keeps its size and the neck its least.
    frame.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(v.size(), v.minimumSize());
    EXPECT_EQ(v.NeckView().PanelRect().Width(), std::max(own.Width(), v.minimumWidth() - 2 * nMargin));
    EXPECT_GE(v.NeckView().PanelRect().Height(), own.Height());
    CKivra01View fresh;
    EXPECT_EQ(v.NeckView().PanelRect(), fresh.NeckView().PanelRect());
}

TEST_F(Look, TabWalksTheFormInItsOrderAndShowsWhereTheFocusIs)
{
    CKivra01View& v = Start();
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    const std::vector<QWidget*> order = {FormList(v, "key"),   FormList(v, "pattern"), FormList(v, "scaleType"), FormList(v, "mode"),
                                         FormControl<QPushButton>(v, "play"), FormControl<QPushButton>(v, "stop"),   FormControl<QSlider>(v, "tempo"),     FormControl<QLineEdit>(v, "bpm"),
                                         FormList(v, "from"),  FormList(v, "to"),      FormList(v, "sound"), v.NeckView().PanelWidget()};
    v.setFocus();
    std::vector<QImage> unfocused;
    for (QWidget* w : order)
        unfocused.push_back(w->grab().toImage());
    for (size_t i = 0; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* pExpected = order[i % order.size()];
        ASSERT_EQ(QApplication::focusWidget(), pExpected) << i;
        if (i < order.size())
            EXPECT_NE(pExpected->grab().toImage(), unfocused[i]) << Describe(pExpected) << " shows no focus";
    }
}

TEST_F(Look, TheConfigurationDialogShowsWhereTheFocusIs)
{
    NeckLooks looks;
    looks.nNumFrets = 12;
    looks.nKeyShape = 0;
    looks.nNonKeyShape = 1;
    looks.nNoteDisplay = 0;
    CDlgConfig dlg(looks, 12);
    dlg.OnInitDialog();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.setFocus();
    std::map<QWidget*, QImage> unfocused;
    for (QWidget* w : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus)
            unfocused[w] = w->grab().toImage();
    std::set<QWidget*> seen;
    for (size_t i = 0; i < unfocused.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(unfocused.count(w));
        if (!seen.insert(w).second)
            break;
        EXPECT_NE(w->grab().toImage(), unfocused[w]) << Describe(w) << " shows no focus";
    }
    // Every control is reached, a set of radio buttons through one of them.
    for (const auto& [w, image] : unfocused)
        if (!qobject_cast<const QRadioButton*>(w))
            EXPECT_EQ(seen.count(w), 1u) << Describe(w);
    for (const char* group : {"keyShape", "nonKeyShape", "noteDisplay"}) {
        const auto* pGroup = dlg.findChild<QButtonGroup*>(group);
        const QList<QAbstractButton*> buttons = pGroup->buttons();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&seen](QAbstractButton* b) { return seen.count(b); }));
    }
}

TEST(LookFrame, ThePrintModesAreOneSetOfChoices)
{
    CMainFrame frame;
    const QList<QAction*> modes = {frame.Action("printActiveScreen"), frame.Action("printGroupBW"), frame.Action("printGroupColor")};
    QActionGroup* pGroup = frame.Action("printActiveScreen")->actionGroup();
    ASSERT_NE(pGroup, nullptr);
    // An exclusive group: menus draw its items as radio choices.
    EXPECT_EQ(pGroup->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(pGroup->actions(), modes);
    // Choosing the chosen mode again keeps it.
    frame.Action("printGroupBW")->trigger();
    frame.Action("printGroupBW")->trigger();
    EXPECT_EQ(pGroup->checkedAction(), frame.Action("printGroupBW"));
    EXPECT_EQ(frame.GetActiveView()->State().nPrintMode, 4);
}
