#include "neck/NeckPicture.h"

#include <QPainter>
#include <cmath>

#include "neck/GuitarNeck.h"

void PaintNeckPicture(CGuitarNeck& neck, QPainter& painter)
{
    painter.save();
    painter.translate(-neck.m_rcNeck.left, -neck.m_rcNeck.top);
    {
        CDrawSurface dc(&painter);
        neck.DrawNeck(dc);
    }
    painter.restore();
}

QImage RenderNeckPicture(CGuitarNeck& neck, double scale)
{
    const int nWidth = qMax(1, int(std::lround(neck.m_rcNeck.Width() * scale)));
    const int nHeight = qMax(1, int(std::lround(neck.m_rcNeck.Height() * scale)));
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintNeckPicture(neck, painter);
    painter.end();
    return image;
}
