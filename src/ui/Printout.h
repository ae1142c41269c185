#pragma once
// The printed page: the neck on screen, or every pattern of the current kind,
// on one page, drawn by a neck of its own set up in page pixels with the same
// DrawNeck as the screen. It needs no widget: the document, the form's state
// and the preferences say everything.
#include <functional>

#include "patterns/FormState.h"

class CGuitarNeck;
class QPainter;
class QPaintDevice;
struct PrintedNeck;

// Draws the page of the state's print mode on a page of H x V pixels.
void DrawPrintout(QPainter& painter, int H, int V, const FormSource& source);
// The page on a printer or PDF writer: its printable area, origin at the
// area's top-left corner.
void PrintPage(QPaintDevice& device, const FormSource& source);
// Sets up the print neck for each neck of that page in turn and hands it to
// onNeck; the neck has no window and paints only where onNeck draws.
void ForEachPrintNeck(int H, int V, const FormSource& source,
                      const std::function<void(CGuitarNeck&, const PrintedNeck&)>& onNeck);
