#pragma once
// Where the printout puts its necks on a page whose printable area is H x V
// device pixels, and how thick it draws them. Everything scales with the
// page, so a preview, a 300-dpi printer and a 1200-dpi PDF show one picture.
#include <QRect>
#include <QString>
#include <array>
#include <vector>

// A page holds one neck (active screen) or up to seven (a pattern group).
constexpr int kMaxPrintNecks = 7;

// The neck measures that follow the page size.
struct PrintNeckStyle {
    int nPenThin = 0;
    int nPenMedium = 0;
    int nPenThick = 0;
    int nPenBorder = 0;
    int nFontSize = 0;  // tenths of a point, converted at 96 pixels per inch
    int nStringMargin = 0;
    int nNumberRaise = 0;
    int nNumberRaiseBottom = 0;
};

struct PrintLayout {
    bool bGroup = false;           // every pattern of the kind, stacked
    bool bBlackAndWhite = false;   // group in black and white
    int nLeft = 0;                 // all necks share the horizontal extent
    int nRight = 0;
    PrintNeckStyle style;
    int nCount = 0;                // necks on the page
    int nSlot = 0;                 // group: from one neck's top to the next
    int nNeckHeight = 0;
    std::array<int, kMaxPrintNecks> aTops{};
    int nNumFrets = 0;             // group: frets of every neck; 0 keeps the document's
    std::array<int, kMaxPrintNecks> aStartFrets{};  // group: fret added to pattern i
};

// The page of print mode nPrintMode (0 active screen, 4 group black and
// white, any other group colour) for the current pattern kind and scale type.
PrintLayout ComputePrintLayout(int H, int V, int nPrintMode, int nPatternKind, int nScaleType);

// One neck of a page: its place, the pattern it shows and where, and the key
// it is spelled in.
struct PrintedNeck {
    int nSlot = 0;  // index into PrintLayout::aTops
    int nKey = 0;
    int nScaleType = 0;
    int nMode = 0;
    int nKind = 0;
    int nIndex = 0;
    int nStartFret = 0;  // fret added to the pattern's frets
};

// What the view shows, as far as a page needs it.
struct PrintSelection {
    int nKey = 0;
    int nScaleType = 0;
    int nMode = 0;
    int nKind = 0;
    int nIndex = 0;
    int nFretOffset = 0;
    // Placed in the view's key, each pattern at its lowest octave (View >
    // Lowest Position).
    bool bLowestPosition = false;
};

// The necks of a page. Active screen: the view's pattern at the view's fret
// offset. Group: every pattern of the kind, spelled in G at the sheet's own
// start frets; or, bInCurrentKey, placed in the view's key as the form places
// a pattern (the key position, fitted to the sheet's frets, else an octave
// lower; with bLowestPosition its lowest octave from fret 1). A pattern that
// cannot be placed in that key is left out; the others keep their slots.
std::vector<PrintedNeck> PrintedNecks(const PrintLayout& layout, const PrintSelection& selection,
                                      bool bInCurrentKey);

// The church name of a mode of the major scale ("Ionian", "Dorian" ...);
// empty for the other scale types, which have no modes.
QString ModeName(int nScaleType, int nMode);

// The heading of a neck: "E Major (Ionian), CAGED 3"; a scale type other
// than Major has no mode: "A Natural Minor, 3 per string 2".
QString PatternHeading(int nKey, int nScaleType, int nMode, int nKind, int nIndex);

// Where the heading of a slot goes: the strip above the neck's fret numbers
// and panel, below whatever the neck above it draws. Nothing of the necks
// lies in it.
QRect HeadingBand(const PrintLayout& layout, int nSlot);
