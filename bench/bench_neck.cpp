// How long the neck takes to draw, in real pixels: the full neck warm (every
// picture it keeps already made) and cold (just after a colour change, so
// that the board and the note pictures are made anew), in the form's panel
// and in a wide window's, and one note with the repaint it asks for.
// Goals: 0.5 ms warm, 2 ms after a colour change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "neck/GuitarNeck.h"
#include "neck/NeckPicture.h"

namespace {
// The neck as the document's default settings colour it, 24 frets, every
// cell shown and labelled.
void SetUpFullNeck(CGuitarNeck& neck)
{
    neck.SetNeckBackColor(0x000000);
    neck.SetBorderColor(0x004080);
    neck.SetFretColor(0xFFFFFF);
    neck.SetStringColor(0xFFFFFF);
    neck.SetNonKeyBackColor(0x80FFFF);
    neck.SetNonKeyTextColor(0x000000);
    neck.SetFretMarkers(1);
    neck.SetNumFrets(24);
    neck.LabelCells(0, 0);
    neck.AllNotesOn();
}

// The neck's panel in a form as wide as the panel plus its margins, below
// the form's controls, in the proportions of the form's own panel (590 x 160).
CRect PanelOfWidth(int nWidth)
{
    return {12, 215, 12 + nWidth, 215 + nWidth * 160 / 590};
}

QImage FormImageFor(const CRect& rc)
{
    return QImage(rc.right + 12, rc.bottom + 12, QImage::Format_RGB32);
}

void BM_DrawNeckFull(benchmark::State& state)
{
    CGuitarNeck neck;
    SetUpFullNeck(neck);
    QImage image(620, 380, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        CDrawSurface dc(&painter);
        neck.DrawNeck(dc);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DrawNeckFull)->Unit(benchmark::kMicrosecond);

// The neck as the window shows it: in the 590 x 160 panel the form always
// gave it, and in the panel of a window 1920 pixels wide (1896 x 514).
void BM_DrawNeckInWindow(benchmark::State& state)
{
    CGuitarNeck neck;
    SetUpFullNeck(neck);
    const CRect rc = PanelOfWidth(int(state.range(0)));
    QImage image = FormImageFor(rc);
    for (auto _ : state) {
        QPainter painter(&image);
        CDrawSurface dc(&painter);
        DrawNeckInPanel(neck, dc, rc);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DrawNeckInWindow)->Arg(590)->Arg(1896)->Unit(benchmark::kMicrosecond);

// The same redraw just after the user changed the colours: every iteration
// gives the notes and the frets colours never drawn before, as the
// configuration dialog's OK can, so no picture the neck keeps can serve.
void BM_DrawNeckAfterColourChange(benchmark::State& state)
{
    CGuitarNeck neck;
    SetUpFullNeck(neck);
    const CRect rc = PanelOfWidth(int(state.range(0)));
    QImage image = FormImageFor(rc);
    COLORREF cr = 0x800000;
    for (auto _ : state) {
        cr = cr + 1 > 0xFFFFFF ? 0x800000 : cr + 1;
        neck.SetNonKeyBackColor(cr);
        neck.SetFretColor(cr ^ 0x7F7F7F);
        neck.AllNotesOn();
        QPainter painter(&image);
        CDrawSurface dc(&painter);
        DrawNeckInPanel(neck, dc, rc);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DrawNeckAfterColourChange)->Arg(590)->Arg(1896)->Unit(benchmark::kMicrosecond);

// The note together with the repaint it asks for, as the view paints it.
class CImageWindow : public INeckWindow {
public:
    explicit CImageWindow(CGuitarNeck& neck) : m_neck(neck), m_image(620, 380, QImage::Format_RGB32) {}
    void RedrawNeck() override
    {
        QPainter painter(&m_image);
        CDrawSurface dc(&painter);
        m_neck.DrawNeck(dc);
    }

private:
    CGuitarNeck& m_neck;
    QImage m_image;
};

void BM_DrawNoteAndRepaint(benchmark::State& state)
{
    CGuitarNeck neck;
    SetUpFullNeck(neck);
    CImageWindow wnd(neck);
    int nFret = 1;
    for (auto _ : state) {
        neck.DrawNote(&wnd, 3, std::int16_t(nFret), 1, 0xFF0000, 0xFFFFFF, 0, 0);
        nFret = nFret % kMaxNeckFrets + 1;
    }
}
BENCHMARK(BM_DrawNoteAndRepaint)->Unit(benchmark::kMicrosecond);
}  // namespace
