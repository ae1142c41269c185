// The form: a key change through its handler, with the repaint it causes.
#include <QComboBox>
#include <QImage>
#include <benchmark/benchmark.h>

#include "document/Kivra01Doc.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

static void BM_KeyChangeWithRepaint(benchmark::State& state)
{
    SetMessageHandler([](const QString&, bool) { return MessageAnswer::Ok; });
    CKivra01Doc doc;
    CKivra01View view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    // The repaint a key change asks for: the neck's part of the form.
    const CRect& rc = view.m_Neck.m_rcNeck;
    const QRegion neck(rc.left, rc.top, rc.Width(), rc.Height());
    QImage image(view.size(), QImage::Format_RGB32);
    int key = 0;
    for (auto _ : state) {
        key = (key + 1) % 15;
        view.m_cbKey->setCurrentIndex(key);
        view.OnSelendokKey();
        view.render(&image, QPoint(), neck);
    }
    SetMessageHandler({});
}
BENCHMARK(BM_KeyChangeWithRepaint)->Unit(benchmark::kMicrosecond);
