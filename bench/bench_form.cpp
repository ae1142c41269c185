// The form: a key change through its handler with the repaint it causes,
// in real pixels, against a bare combo box changing its choice and
// repainting itself, measured alternately in the same run. Goal: at most
// 1.5 times the bare combo box.
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

// The form's key list, found by its name.
static QComboBox* KeyList(const CKivra01View& view)
{
    return view.findChild<QComboBox*>(QStringLiteral("key"));
}

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}
}  // namespace

static void BM_KeyChangeWithRepaint(benchmark::State& state)
{
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
    CKivra01Doc doc;
    CKivra01View view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    // What a key change repaints: the key list and the neck's panel.
    const CRect& rc = view.NeckView().PanelRect();
    QRegion region(rc.left, rc.top, rc.Width(), rc.Height());
    region += KeyList(view)->geometry();
    QImage image(view.size(), QImage::Format_RGB32);

    // The reference: a bare combo box of the same fifteen keys.
    QComboBox bare;
    for (int i = 0; i < KeyList(view)->count(); ++i)
        bare.addItem(KeyList(view)->itemText(i));
    bare.resize(KeyList(view)->size());
    QImage bareImage(bare.size(), QImage::Format_RGB32);

    std::vector<double> modora;
    std::vector<double> reference;
    int key = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        key = (key + 1) % 15;
        timer.start();
        bare.setCurrentIndex(key);
        bare.render(&bareImage);
        reference.push_back(double(timer.nsecsElapsed()) / 1000.0);

        timer.start();
        KeyList(view)->setCurrentIndex(key);
        view.OnSelendokKey();
        view.render(&image, QPoint(), region);
        const double us = double(timer.nsecsElapsed()) / 1000.0;
        modora.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    state.counters["modora_us_median"] = Median(modora);
    state.counters["bare_combo_us_median"] = Median(reference);
    state.counters["ratio_of_medians"] = Median(modora) / Median(reference);  // goal: <= 1.5
    SetMessageHandler({});
}
BENCHMARK(BM_KeyChangeWithRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// What the user waits for on a desktop: a key press in the key list until
// the repaint it causes has reached the X server, against the same key press
// in a bare combo box of the same fifteen keys, in turn, in one run. A grab
// of one pixel from the server ends each measure: the server answers it only
// after every drawing request sent before it. Needs an X server
// (QT_QPA_PLATFORM=xcb). Goal: at most 1.5 times the bare combo box.
static void BM_KeyPressReachingTheXServer(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run with QT_QPA_PLATFORM=xcb and a DISPLAY");
        return;
    }
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
    CKivra01Doc doc;
    CKivra01View view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.show();
    QComboBox bare;
    for (int i = 0; i < KeyList(view)->count(); ++i)
        bare.addItem(KeyList(view)->itemText(i));
    bare.move(view.width() + 40, 0);
    bare.show();
    if (!QTest::qWaitForWindowExposed(&view) || !QTest::qWaitForWindowExposed(&bare)) {
        state.SkipWithError("the windows were not shown");
        return;
    }
    QTest::qWait(200);
    const auto reachServer = [](QWidget& w) { w.screen()->grabWindow(w.winId(), 0, 0, 1, 1); };
    const auto press = [](QWidget* pWidget, int nIndex) {
        QTest::keyClick(pWidget, nIndex % 28 < 14 ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    std::vector<double> modora;
    std::vector<double> reference;
    QElapsedTimer timer;
    int n = 0;
    int nKeyChanges = 0;
    for (auto _ : state) {
        const int nKeyBefore = view.State().nKey;
        timer.start();
        press(&bare, n);
        reachServer(bare);
        reference.push_back(double(timer.nsecsElapsed()) / 1000.0);

        timer.start();
        press(KeyList(view), n);
        reachServer(view);
        const double us = double(timer.nsecsElapsed()) / 1000.0;
        modora.push_back(us);
        state.SetIterationTime(us / 1e6);
        nKeyChanges += view.State().nKey != nKeyBefore;
        ++n;
    }
    state.counters["modora_us_median"] = Median(modora);
    state.counters["bare_combo_us_median"] = Median(reference);
    state.counters["ratio_of_medians"] = Median(modora) / Median(reference);  // goal: <= 1.5
    // Every press changed the form's key: the measure is of a key change.
    state.counters["key_changes"] = nKeyChanges;
    SetMessageHandler({});
}
BENCHMARK(BM_KeyPressReachingTheXServer)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(150);
