#pragma once
// The neck picture on its own, cropped to the neck's panel: for the README,
// PNG and SVG export.
#include <QImage>

class CGuitarNeck;
class QPainter;

// Draws the neck with the panel's top-left corner at the painter's origin.
void PaintNeckPicture(CGuitarNeck& neck, QPainter& painter);
// The neck as an image of its panel's size times scale (590 x 160 at the
// default size and scale 1).
QImage RenderNeckPicture(CGuitarNeck& neck, double scale = 1.0);
