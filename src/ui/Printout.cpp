#include "ui/Printout.h"

#include <QFontMetrics>
#include <QPainter>

#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "ui/PrintLayout.h"

namespace {
void ApplyStyle(CGuitarNeck& neck, const PrintNeckStyle& style)
{
    neck.SetStringMargin(style.nStringMargin);
    neck.SetNumberRaise(style.nNumberRaise);
    neck.SetNumberRaiseBottom(style.nNumberRaiseBottom);
    neck.SetInset(0);
    neck.SetPenThin(style.nPenThin);
    neck.SetPenMedium(style.nPenMedium);
    neck.SetPenThick(style.nPenThick);
    neck.SetPenBorder(style.nPenBorder);
    neck.SetFontSize(style.nFontSize);
}

// The heading in the page's text colour (the fret numbers'), as large as
// its band allows, centred over the neck.
void DrawHeading(QPainter& painter, const QRect& band, const QString& text, COLORREF crText)
{
    if (band.height() < 2 || text.isEmpty())
        return;
    painter.save();
    // The face the fret numbers are drawn in.
    QFont font(QStringLiteral("Liberation Sans"));
    auto fits = [&](int nPixels) {
        font.setPixelSize(nPixels);
        const QFontMetrics metrics(font, painter.device());
        return metrics.height() <= band.height() && metrics.horizontalAdvance(text) <= band.width();
    };
    int size = band.height();
    while (size > 1 && !fits(size))
        --size;
    painter.setFont(font);
    painter.setPen(ToQColor(crText));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
    painter.restore();
}

// A group sheet is spelled in G unless it is placed in the form's key, and
// its notes carry names; shapes are the document's even in black and white.
void MarkGroupPattern(CGuitarNeck& neck, const FormSource& source, const PrintedNeck& p, const MarkColours& colours)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(p.nScaleType, p.nKind, p.nIndex, notes);
    neck.ClearNotes();
    neck.SetNoteDisplay(kShowGroupLabels, p.nKey, source.state.nScaleType);
    MarkPattern(neck, nullptr, source.doc, colours, notes, n, p.nStartFret, p.nMode,
                LabelDisplayFor(source.doc, source.prefs.bIntervalLabels));
}
}  // namespace

void DrawPrintout(QPainter& painter, int H, int V, const FormSource& source)
{
    // Without headings the necks are all there is; a heading goes into the
    // strip above its neck's fret numbers, so no neck moves for it. The
    // print neck has no window, so the screen needs no repaint afterwards.
    CDrawSurface dc(&painter);
    const FormState& s = source.state;
    const PrintLayout layout = ComputePrintLayout(H, V, s.nPrintMode, s.nPatternKind, s.nScaleType);
    ForEachPrintNeck(H, V, source, [&](CGuitarNeck& neck, const PrintedNeck& printed) {
        neck.DrawNeck(dc);
        if (source.prefs.bPrintHeadings)
            DrawHeading(painter, HeadingBand(layout, printed.nSlot),
                        PatternHeading(printed.nKey, printed.nScaleType, printed.nMode, printed.nKind,
                                       printed.nIndex),
                        neck.MarkerLineColor());
    });
}

void PrintPage(QPaintDevice& device, const FormSource& source)
{
    // A printer's and a PDF writer's width and height are those of the
    // printable area.
    QPainter painter(&device);
    if (painter.isActive())
        DrawPrintout(painter, device.width(), device.height(), source);
}

void ForEachPrintNeck(int H, int V, const FormSource& source,
                      const std::function<void(CGuitarNeck&, const PrintedNeck&)>& onNeck)
{
    const CKivra01Doc& doc = source.doc;
    const FormState& s = source.state;
    const PrintLayout layout = ComputePrintLayout(H, V, s.nPrintMode, s.nPatternKind, s.nScaleType);
    const std::vector<PrintedNeck> printed =
        PrintedNecks(layout,
                     {s.nKey, s.nScaleType, s.nMode, layout.bGroup ? s.nPatternKind : ShownPatternKind(s),
                      s.nPatternIndex, s.nFretOffset, s.bLowestPosition},
                     source.prefs.bGroupSheetInCurrentKey);
    CGuitarNeck neck;
    ApplyPracticeAids(neck, source.prefs, s);
    ApplyStyle(neck, layout.style);
    neck.SetBoardWidth(layout.nRight - layout.nLeft);

    if (!layout.bGroup) {
        // The pattern the screen shows, on one neck across the middle, with
        // the screen's label mode, so the other scale notes carry names on
        // paper exactly where they carry them on screen.
        neck.SetNeckRect(layout.nLeft, layout.aTops[0], layout.nRight, layout.aTops[0] + layout.nNeckHeight);
        neck.SetBoardHeight(layout.nNeckHeight);
        ApplyDocumentLooks(neck, doc);
        const int d = LabelDisplayFor(doc, source.prefs.bIntervalLabels);
        neck.SetNoteDisplay(d, s.nKey, s.nScaleType);
        MarkSelection(neck, nullptr, doc, s, d);
        onNeck(neck, printed.front());
        return;
    }
    // The group sheets show the catalogue's patterns, on the standard guitar.
    ApplyGuitar(neck, FormState{});

    const bool bw = layout.bBlackAndWhite;
    if (bw)
        ApplyBlackAndWhiteLooks(neck, doc);
    else
        ApplyDocumentLooks(neck, doc);
    neck.SetNumFrets(layout.nNumFrets);
    for (const PrintedNeck& p : printed) {
        const int top = layout.aTops[p.nSlot];
        neck.SetNeckRect(layout.nLeft, top, layout.nRight, top + layout.nNeckHeight);
        neck.SetBoardHeight(layout.nNeckHeight);
        MarkGroupPattern(neck, source, p, bw ? BlackAndWhiteColours() : DocumentColours(doc));
        onNeck(neck, p);
    }
}
