#pragma once
// Reading a printed page back: how many necks it shows, and how many pages a
// PDF file holds.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdint>
#include <string>

#include "neck/GuitarNeck.h"
#include "patterns/Patterns.h"

namespace pagetest {

inline bool IsInk(QRgb c)
{
    return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
}

// The leftmost ink of a page is the left edge of its necks, which nothing
// else reaches: each run of ink down that edge is one neck.
inline int CountNecks(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    int x0 = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < x0; ++x)
            if (IsInk(image.pixel(x, y)))
                x0 = x;
    if (x0 == image.width())
        return 0;
    const int x1 = qMin(x0 + 1, image.width() - 1);
    int nNecks = 0;
    bool bInRun = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool bInk = IsInk(image.pixel(x0, y)) || IsInk(image.pixel(x1, y));
        nNecks += bInk && !bInRun ? 1 : 0;
        bInRun = bInk;
    }
    return nNecks;
}

// First row holding ink, or -1 for a blank page.
inline int FirstInkRow(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y)))
                return y;
    return -1;
}

// Page objects of a PDF file ("/Type /Page", not the "/Pages" tree).
inline int CountPdfPages(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

// The neck's marked cells as text, "string:fret" for every shown cell.
inline std::string ShownCells(const CGuitarNeck& neck)
{
    std::string out;
    for (int row = 5; row >= 0; --row)
        for (int f = 1; f <= kMaxNeckFrets; ++f)
            if (neck.Cell(row, f).m_bShown)
                out += (out.empty() ? "" : " ") + std::to_string(row + 1) + ":" + std::to_string(f);
    return out;
}

// The cells a pattern covers when its relative fret 0 lands on nStartFret.
inline std::string PlacedCells(int nScaleType, int nKind, int nIndex, int nStartFret)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(nScaleType, nKind, nIndex, notes);
    CGuitarNeck neck;
    neck.SetNumFrets(kMaxNeckFrets);
    for (int i = 0; i < n; ++i)
        neck.DrawNote(nullptr, std::int16_t(notes[i].nString), std::int16_t(notes[i].nFret + nStartFret), 0, 0, 0,
                      0, 0);
    return ShownCells(neck);
}

// The form's printout on a white page of H x V pixels.
template <typename View>
QImage RenderPage(View& v, int H, int V)
{
    QImage page(H, V, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    v.Printing().OnPrint(painter, H, V);
    painter.end();
    return page;
}

}  // namespace pagetest
