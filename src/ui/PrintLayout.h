#pragma once
// Where the printout puts its necks on a page whose printable area is H x V
// device pixels, and how thick it draws them. Everything scales with the
// page, so a preview, a 300-dpi printer and a 1200-dpi PDF show one picture.
#include <array>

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
