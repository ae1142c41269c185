// A change of the form repaints only the neck's cells it touched: what the
// window then shows equals, pixel for pixel, the same window painted whole
// in the new state, and a key change asks for far less than the panel.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <functional>

#include "support/ViewFixture.h"
#include "ui/NeckPanel.h"

namespace {
// Every region the form was asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(pEvent)->region();
        return QObject::eventFilter(pObj, pEvent);
    }
};

qint64 Area(const QRegion& region)
{
    qint64 n = 0;
    for (const QRect& r : region)
        n += qint64(r.width()) * r.height();
    return n;
}

// What the neck shows before the change, besides the first update.
enum class Before { Nothing, Playing, Marked, Focused };

struct NeckChange {
    const char* name;
    std::function<void(CKivra01View&, CManualClock&)> apply;
    Before before = Before::Nothing;
    // The window's size, when not the fixture's: a maximised one.
    QSize size;
};

void PrintTo(const NeckChange& change, std::ostream* pOut)
{
    *pOut << change.name;
}

void Pick(CKivra01View& v, const char* list, int delta)
{
    QComboBox* pList = FormList(v, list);
    const int n = (pList->currentIndex() + delta + pList->count()) % pList->count();
    pList->setCurrentIndex(n);
    emit pList->activated(n);
}

void Step(CKivra01View& v, CManualClock& clock)
{
    clock.Advance(500);
    v.Play().Player().OnTimer();
}

VerdictMark Mark(int nString, int nFret, NeckVerdict verdict, const char* heard = "")
{
    VerdictMark mark;
    mark.nString = nString;
    mark.nFret = nFret;
    mark.verdict = verdict;
    mark.heard = QString::fromLatin1(heard);
    return mark;
}

const NeckChange kChanges[] = {
    {"key up", [](CKivra01View& v, CManualClock&) { Pick(v, "key", 1); }},
    {"key down", [](CKivra01View& v, CManualClock&) { Pick(v, "key", -1); }},
    {"key down by the keyboard",
     [](CKivra01View& v, CManualClock&) { QTest::keyClick(FormList(v, "key"), Qt::Key_Down); }},
    {"key down by the keyboard in a maximised window",
     [](CKivra01View& v, CManualClock&) { QTest::keyClick(FormList(v, "key"), Qt::Key_Down); }, Before::Nothing,
     QSize(1920, 1000)},
    {"the player's highlight moving in a maximised window", [](CKivra01View& v, CManualClock& clock) { Step(v, clock); },
     Before::Playing, QSize(1920, 1000)},
    {"pattern", [](CKivra01View& v, CManualClock&) { Pick(v, "pattern", 2); }},
    {"scale type", [](CKivra01View& v, CManualClock&) { Pick(v, "scaleType", 1); }},
    {"mode", [](CKivra01View& v, CManualClock&) { Pick(v, "mode", 3); }},
    {"the player's highlight moving", [](CKivra01View& v, CManualClock& clock) { Step(v, clock); },
     Before::Playing},
    {"a verdict appearing",
     [](CKivra01View& v, CManualClock&) { v.Check().ShowVerdictMark(Mark(5, 10, NeckVerdict::Wrong, "F#3")); }},
    {"a verdict beside another",
     [](CKivra01View& v, CManualClock&) { v.Check().ShowVerdictMark(Mark(6, 8, NeckVerdict::Late)); }, Before::Marked},
    {"a verdict replaced",
     [](CKivra01View& v, CManualClock&) { v.Check().ShowVerdictMark(Mark(5, 10, NeckVerdict::Right)); }, Before::Marked},
    {"the focus cell moving",
     [](CKivra01View& v, CManualClock&) { QTest::keyClick(v.NeckView().PanelWidget(), Qt::Key_Right); }, Before::Focused},
};

class NeckRepaint : public ViewFixture, public ::testing::WithParamInterface<NeckChange> {
protected:
    // What the window shows now in the neck's panel, as the screen has it.
    QImage OnScreen(CKivra01View& v) const
    {
        const CRect& rc = v.NeckView().PanelRect();
        return v.screen()->grabWindow(v.winId(), rc.left, rc.top, rc.Width(), rc.Height()).toImage();
    }
};
}  // namespace

// The window after the change shows what a whole repaint of the new state
// shows; the cells outside the change were left as they were.
TEST_P(NeckRepaint, ThePartialRepaintShowsWhatAWholeOneDoes)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "reads the window's pixels back from the offscreen platform";
    const NeckChange& change = GetParam();
    CKivra01View& v = StartShown();
    if (change.size.isValid()) {
        v.resize(change.size);
        Settle();
    }
    if (change.before == Before::Playing) {
        v.OnPlay();
        Step(v, m_clock);
    } else if (change.before == Before::Marked) {
        v.Check().ShowVerdictMark(Mark(5, 10, NeckVerdict::Wrong, "F#3"));
    } else if (change.before == Before::Focused) {
        v.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.NeckView().PanelWidget()->setFocus();
        ASSERT_TRUE(v.NeckView().PanelWidget()->hasFocus());
    }
    Settle();
    const QImage before = OnScreen(v);
    PaintRecorder recorder;
    v.installEventFilter(&recorder);
    change.apply(v, m_clock);
    Settle();
    v.removeEventFilter(&recorder);
    const QImage partial = OnScreen(v);
    ASSERT_NE(partial, before) << "the change shows nothing new";
    v.repaint();
    Settle();
    const QImage whole = OnScreen(v);
    ASSERT_EQ(partial.size(), whole.size());
    int nDiffer = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (partial.pixel(x, y) != whole.pixel(x, y) && nDiffer++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(nDiffer, 0) << "pixels left stale, the first at " << first.x() << "," << first.y()
                          << " of the panel";
    // Less than the panel was asked for.
    const CRect& rc = v.NeckView().PanelRect();
    const QRegion panel(rc.left, rc.top, rc.Width(), rc.Height());
    EXPECT_LT(Area(recorder.painted & panel), Area(panel)) << "the whole panel was repainted";
}

INSTANTIATE_TEST_SUITE_P(Changes, NeckRepaint, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<NeckChange>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A key change repaints the cells of the old and the new pattern: well
// under half the panel, the board's wood between them left alone.
TEST_F(NeckRepaint, AKeyChangeRepaintsWellUnderHalfThePanel)
{
    CKivra01View& v = StartShown();
    PaintRecorder recorder;
    v.installEventFilter(&recorder);
    Pick(v, "key", 1);
    Settle();
    v.removeEventFilter(&recorder);
    const CRect& rc = v.NeckView().PanelRect();
    const QRegion panel(rc.left, rc.top, rc.Width(), rc.Height());
    ASSERT_FALSE((recorder.painted & panel).isEmpty()) << "the neck was not repainted";
    EXPECT_LT(Area(recorder.painted & panel), Area(panel) / 2);
}

// Anything drawn outside the cells, here the capo and the strings' names
// of another tuning, repaints the whole panel.
TEST_F(NeckRepaint, AnotherGuitarRepaintsTheWholePanel)
{
    CKivra01View& v = StartShown();
    PaintRecorder recorder;
    v.installEventFilter(&recorder);
    v.SetGuitar(v.State().tuning, 3);
    Settle();
    v.removeEventFilter(&recorder);
    const CRect& rc = v.NeckView().PanelRect();
    const QRegion panel(rc.left, rc.top, rc.Width(), rc.Height());
    EXPECT_EQ(recorder.painted & panel, panel);
}
