// Printing: the neck on screen, or every pattern of the current kind, on one
// page. The page is drawn by a second neck of its own, set up in page pixels
// and drawn with the same DrawNeck as the screen.
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/Preferences.h"
#include "document/Kivra01Doc.h"
#include "ui/Kivra01View.h"
#include "ui/PrintLayout.h"

namespace {
constexpr int kShowLabels = 8;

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

// The document's looks, in the order the setters were always called.
void TakeDocumentLooks(CGuitarNeck& neck, const CKivra01Doc& doc)
{
    neck.SetNonKeyBackColor(doc.m_crNonKeyBack);
    neck.SetKeyBackColor(doc.m_crKeyBack);
    neck.SetNonKeyTextColor(doc.m_crNonKeyText);
    neck.SetKeyTextColor(doc.m_crKeyText);
    neck.SetKeyShape(doc.m_nKeyShape);
    neck.SetNonKeyShape(doc.m_nNonKeyShape);
    neck.SetNeckBackColor(doc.m_crNeckBack);
    neck.SetBorderColor(doc.m_crBorder);
    neck.SetNumFrets(doc.m_nNumFrets);
    neck.SetStringColor(doc.m_crString);
    neck.SetFretColor(doc.m_crFret);
    neck.SetFretMarkers(doc.m_bFretMarkers);
}

// Black ink on white paper; only the marker switch is the document's.
void TakeBlackAndWhiteLooks(CGuitarNeck& neck, const CKivra01Doc& doc)
{
    neck.SetNonKeyBackColor(0x000000);
    neck.SetKeyBackColor(0x000000);
    neck.SetNonKeyTextColor(0x000000);
    neck.SetKeyTextColor(0x000000);
    neck.SetKeyShape(0);
    neck.SetNonKeyShape(0);
    neck.SetNeckBackColor(0xFFFFFF);
    neck.SetBorderColor(0x000000);
    neck.SetStringColor(0x000000);
    neck.SetFretColor(0x000000);
    neck.SetFretMarkers(doc.m_bFretMarkers);
    neck.SetMarkerFillColor(0x000000);
    neck.SetMarkerLineColor(0x000000);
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
}  // namespace

void CKivra01View::OnFilePrint()
{
    // The print job takes the document's title: "Modora" for every job.
    const QString title = m_pDoc->GetTitle();
    m_pDoc->SetTitle(QStringLiteral("Modora"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_pDoc->GetTitle());
    if (OnPreparePrinting(printer))
        PrintPage(printer);
    m_pDoc->SetTitle(title);
}

bool CKivra01View::OnPreparePrinting(QPrinter& printer)
{
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void CKivra01View::OnFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Modora"));
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintPage(*pPrinter); });
    preview.exec();
}

void CKivra01View::PrintPage(QPaintDevice& device)
{
    // A printer's and a PDF writer's width and height are those of the
    // printable area.
    QPainter painter(&device);
    if (painter.isActive())
        OnPrint(painter, device.width(), device.height());
}

void CKivra01View::OnPrint(QPainter& painter, int H, int V)
{
    // Without headings the necks are all there is; a heading goes into the
    // strip above its neck's fret numbers, so no neck moves for it. The
    // print neck has no window, so the screen needs no repaint afterwards.
    CDrawSurface dc(&painter);
    const bool bHeadings = m_pPrefs && m_pPrefs->bPrintHeadings;
    const PrintLayout layout = ComputePrintLayout(H, V, m_nPrintMode, m_nPatternKind, m_nScaleType);
    ForEachPrintNeck(H, V, [&](CGuitarNeck& neck, const PrintedNeck& printed) {
        neck.DrawNeck(dc);
        if (bHeadings)
            DrawHeading(painter, HeadingBand(layout, printed.nSlot),
                        PatternHeading(printed.nKey, printed.nScaleType, printed.nMode, printed.nKind,
                                       printed.nIndex),
                        neck.m_crMarkerLine);
    });
}

void CKivra01View::PreparePrintNecks(int H, int V, const std::function<void(CGuitarNeck&)>& onNeck) const
{
    ForEachPrintNeck(H, V, [&onNeck](CGuitarNeck& neck, const PrintedNeck&) { onNeck(neck); });
}

void CKivra01View::ForEachPrintNeck(int H, int V,
                                    const std::function<void(CGuitarNeck&, const PrintedNeck&)>& onNeck) const
{
    const CKivra01Doc& doc = *m_pDoc;
    const PrintLayout layout = ComputePrintLayout(H, V, m_nPrintMode, m_nPatternKind, m_nScaleType);
    const bool bInCurrentKey = m_pPrefs && m_pPrefs->bGroupSheetInCurrentKey;
    const std::vector<PrintedNeck> printed =
        PrintedNecks(layout, {m_nKey, m_nScaleType, m_nMode, m_nPatternKind, m_nPatternIndex, m_nFretOffset},
                     bInCurrentKey);
    CGuitarNeck neck;
    neck.SetLeftHanded(m_Neck.m_bLeftHanded);
    neck.SetIntervalLabels(m_Neck.m_bIntervalLabels, IntervalRootMode());
    ApplyStyle(neck, layout.style);
    neck.SetBoardWidth(layout.nRight - layout.nLeft);

    if (!layout.bGroup) {
        // The pattern the screen shows, on one neck across the middle.
        neck.SetNeckRect(layout.nLeft, layout.aTops[0], layout.nRight, layout.aTops[0] + layout.nNeckHeight);
        neck.SetBoardHeight(layout.nNeckHeight);
        TakeDocumentLooks(neck, doc);
        PatternNote notes[kMaxPatternNotes];
        const int n = CModoraPatterns().GetPattern(m_nScaleType, m_nPatternKind, m_nPatternIndex, notes);
        neck.ClearNotes();
        neck.SetNonKeyBackColor(doc.m_crNonKeyBack);
        // The screen neck's label mode, so the other scale notes carry names
        // on paper exactly where they carry them on screen.
        neck.SetNoteDisplay(m_Neck.m_nNoteDisplay, m_nKey, m_nScaleType);
        if (m_bShowInactive)
            neck.ShowScaleNotes(m_nKey, m_nScaleType, m_nScaleType == 0 ? m_nMode : 0);
        for (int i = 0; i < n; ++i) {
            const PatternNote& e = notes[i];
            const bool key = e.nDegree == m_nMode;
            neck.DrawNote(nullptr, std::int16_t(e.nString), std::int16_t(e.nFret + m_nFretOffset),
                          std::int16_t(key ? doc.m_nKeyShape : doc.m_nNonKeyShape),
                          key ? doc.m_crKeyBack : doc.m_crNonKeyBack, key ? doc.m_crKeyText : doc.m_crNonKeyText,
                          std::int16_t(LabelDisplay() == 1 ? e.nFinger : 0), std::int16_t(LabelDisplay()));
        }
        onNeck(neck, printed.front());
        return;
    }

    if (layout.bBlackAndWhite)
        TakeBlackAndWhiteLooks(neck, doc);
    else
        TakeDocumentLooks(neck, doc);
    neck.SetNumFrets(layout.nNumFrets);
    const bool bw = layout.bBlackAndWhite;
    for (const PrintedNeck& p : printed) {
        const int top = layout.aTops[p.nSlot];
        neck.SetNeckRect(layout.nLeft, top, layout.nRight, top + layout.nNeckHeight);
        neck.SetBoardHeight(layout.nNeckHeight);
        MarkPrintPattern(neck, p.nScaleType, p.nKind, p.nIndex, p.nStartFret, p.nMode,
                         bw ? 0x000000 : doc.m_crKeyBack, bw ? 0xFFFFFF : doc.m_crKeyText,
                         bw ? 0x000000 : doc.m_crNonKeyBack, bw ? 0xFFFFFF : doc.m_crNonKeyText, p.nKey);
        onNeck(neck, p);
    }
}

void CKivra01View::MarkPrintPattern(CGuitarNeck& neck, int nScaleType, int nKind, int nIndex, int nStartFret,
                                    int nMode, COLORREF crKeyBack, COLORREF crKeyText, COLORREF crNonKeyBack,
                                    COLORREF crNonKeyText, int nKey) const
{
    const CKivra01Doc& doc = *m_pDoc;
    PatternNote notes[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(nScaleType, nKind, nIndex, notes);
    neck.ClearNotes();
    // A group sheet is spelled in G unless it is placed in the view's key.
    neck.SetNoteDisplay(kShowLabels, nKey, m_nScaleType);
    // Shapes are the document's even on a black-and-white sheet.
    for (int i = 0; i < n; ++i) {
        const PatternNote& e = notes[i];
        const bool key = e.nDegree == nMode;
        neck.DrawNote(nullptr, std::int16_t(e.nString), std::int16_t(e.nFret + nStartFret),
                      std::int16_t(key ? doc.m_nKeyShape : doc.m_nNonKeyShape), key ? crKeyBack : crNonKeyBack,
                      key ? crKeyText : crNonKeyText, std::int16_t(LabelDisplay() == 1 ? e.nFinger : 0),
                      std::int16_t(LabelDisplay()));
    }
}
