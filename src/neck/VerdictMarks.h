#pragma once
// The verdicts of a checked pass, drawn over the neck's notes. Each differs
// in colour and in shape and text, so that none depends on colour alone:
// right a green ring with a tick, wrong a red square with the note heard,
// late an orange wedge pointing after the note and early one pointing
// before it, missed a grey dashed ring with a dash.
#include <QRect>
#include <QString>
#include <span>

#include "platform/DrawSurface.h"

class CGuitarNeck;
class QFont;
class QPaintDevice;
class QPainter;

enum class NeckVerdict { Right, Wrong, Late, Early, Missed };

struct VerdictMark {
    int nString = 1;  // 1 the highest
    int nFret = 0;    // on the neck
    NeckVerdict verdict = NeckVerdict::Right;
    QString heard;    // the note heard, for a wrong one
    bool operator==(const VerdictMark&) const = default;
};

// The mark's colour as 0xRRGGBB.
unsigned VerdictColour(NeckVerdict v);
// The short text the mark carries.
QString VerdictText(const VerdictMark& mark);
void DrawVerdictMarks(QPainter& painter, const CGuitarNeck& neck, std::span<const VerdictMark> marks);
// The part of the picture the mark of the cell rcCell covers, drawn on
// pDevice by a painter of font font: its shape and its text beside it.
QRect VerdictMarkArea(const QFont& font, const QPaintDevice* pDevice, const CRect& rcCell, const VerdictMark& mark);
