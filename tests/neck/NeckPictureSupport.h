#pragma once
// Rendering a neck into an image and reading the pixels that matter.
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "neck/GuitarNeck.h"

namespace necktest {

// Colours far apart, so every part of the picture can be told by colour.
constexpr COLORREF kBoard = RGB(0, 0, 0);
constexpr COLORREF kBorder = 0x004080;
constexpr COLORREF kString = RGB(255, 0, 0);
constexpr COLORREF kFret = RGB(0, 255, 0);
constexpr COLORREF kMarkerFill = RGB(0, 0, 255);
constexpr COLORREF kMarkerLine = RGB(255, 0, 255);
constexpr COLORREF kNoteBack = RGB(255, 255, 0);
constexpr COLORREF kNoteText = RGB(0, 255, 255);
constexpr COLORREF kPanel = RGB(255, 255, 255);
constexpr QRgb kOutside = qRgb(128, 128, 128);

inline QRgb Rgb(COLORREF cr)
{
    return ToQColor(cr).rgb();
}

// A neck with no owner (it repaints nothing) and the test colours.
inline void UseTestColours(CGuitarNeck& neck)
{
    neck.SetNeckBackColor(kBoard);
    neck.SetBorderColor(kBorder);
    neck.SetStringColor(kString);
    neck.SetFretColor(kFret);
    neck.SetMarkerFillColor(kMarkerFill);
    neck.SetMarkerLineColor(kMarkerLine);
    neck.SetNonKeyBackColor(kNoteBack);
    neck.SetNonKeyTextColor(kNoteText);
}

inline QImage Render(CGuitarNeck& neck)
{
    QImage image(620, 380, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    {
        CDrawSurface dc(&painter);
        neck.DrawNeck(dc);
    }
    painter.end();
    return image;
}

inline int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Pixels of rc (right and bottom exclusive) nearer to ink than to the
// background: smoothed text still counts.
inline int CountInk(const QImage& image, CRect rc, QRgb ink, QRgb background)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (Distance(image.pixel(x, y), ink) < Distance(image.pixel(x, y), background))
                ++n;
    return n;
}

inline int CountExact(const QImage& image, CRect rc, QRgb colour)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (image.pixel(x, y) == colour)
                ++n;
    return n;
}

// Smallest rectangle (right and bottom exclusive) around the pixels of the
// window that match pred; empty when none does.
template <typename Pred>
CRect Bounds(const QImage& image, CRect window, Pred pred)
{
    CRect rc{window.right, window.bottom, window.left, window.top};
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            if (!pred(image.pixel(x, y)))
                continue;
            rc.left = std::min(rc.left, x);
            rc.top = std::min(rc.top, y);
            rc.right = std::max(rc.right, x + 1);
            rc.bottom = std::max(rc.bottom, y + 1);
        }
    }
    return rc.right > rc.left ? rc : CRect{};
}

}  // namespace necktest
