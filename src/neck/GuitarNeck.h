#pragma once
// The model of the drawn fretboard: six strings of 25 note cells (frets 0 to
// 24), each knowing its note, its label and how it is drawn, with the display
// settings the view copies in. The picture always comes from DrawNeck over
// this model; an operation that changes what is visible asks the neck's
// window to repaint.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/DrawSurface.h"
#include "theory/NoteNames.h"

// The window a neck belongs to. The view implements it with update().
class INeckWindow {
public:
    virtual ~INeckWindow() = default;
    virtual void RedrawNeck() = 0;
};

// The standard guitar's strings, and the most a tuning has: the model
// holds rows for kMaxNeckStrings, the picture draws StringCount() of them.
constexpr int kNeckStrings = 6;
constexpr int kMaxNeckStrings = 8;
constexpr int kNeckCells = 25;  // frets 0..24
constexpr int kMaxNeckFrets = 24;

struct NeckCell {
    int m_bShown = 0;
    std::string m_strLabel;
    std::int16_t m_nDisplay = 3;
    std::int16_t m_nShape = 1;
    COLORREF m_crBack = 0xFFFFFF;
    CRect m_rcCell;
    std::int16_t m_nNote = 0;
    COLORREF m_crText = 0x000000;
    // The note the player sounds now: drawn with a ring as well as in the
    // highlight colours, so that colour is not its only sign.
    bool m_bSounding = false;
    bool operator==(const NeckCell&) const = default;
};

// Widths of the first nFrets frets of a board nBoardWidth wide, from the nut
// towards the body: they shrink and add up to the board width exactly.
// aWidths must hold nFrets entries.
void ComputeFretWidths(int nBoardWidth, int nFrets, std::span<int> aWidths);

class CGuitarNeck {
public:
    CGuitarNeck();
    ~CGuitarNeck();
    CGuitarNeck(const CGuitarNeck&) = delete;
    CGuitarNeck& operator=(const CGuitarNeck&) = delete;

    void SetOwner(INeckWindow* pWnd) { m_pWnd = pWnd; }
    INeckWindow* GetOwner() const { return m_pWnd; }

    void ClearNotes();
    void AllNotesOn();
    void LabelCells(int nKey, int nScaleType);
    void SetNoteDisplay(int nDisplay, int nKey, int nScaleType);
    void ShowScaleNotes(int nKey, int nScaleType, int nMode);
    void SetNumFrets(int n);
    void SetNonKeyShape(int n);
    void SetNonKeyBackColor(COLORREF c);
    void SetNonKeyTextColor(COLORREF c);
    void SetNeckBackColor(COLORREF c);
    void SetBorderColor(COLORREF c);
    void SetFretColor(COLORREF c);
    void SetStringColor(COLORREF c);
    void SetFretMarkers(int b);
    void SetBoardHeight(int n);
    void SetBoardWidth(int n);
    void SetKeyShape(int n) { m_nKeyShape = std::int16_t(n); }
    void SetKeyBackColor(COLORREF c) { m_crKeyBack = c; }
    void SetKeyTextColor(COLORREF c) { m_crKeyText = c; }
    void SetNeckRect(int left, int top, int right, int bottom) { m_rcNeck = {left, top, right, bottom}; }
    void SetFontSize(int n) { m_nFontSize = n; }
    void SetMarkerFillColor(COLORREF c) { m_crMarkerFill = c; }
    void SetMarkerLineColor(COLORREF c) { m_crMarkerLine = c; }
    void SetNumberRaise(int n) { m_nNumberRaise = n; }
    void SetNumberRaiseBottom(int n) { m_nNumberRaiseBottom = n; }
    void SetInset(int n) { m_nInset = n; }
    void SetBoardDrop(int n) { m_nBoardDrop = n; }
    void SetStringMargin(int n) { m_nStringMargin = n; }
    void SetPenThin(int n) { m_nPenThin = n; }
    void SetPenMedium(int n) { m_nPenMedium = n; }
    void SetPenThick(int n) { m_nPenThick = n; }
    void SetPenBorder(int n) { m_nPenBorder = n; }
    // Puts back the board size a drawing wrote (see DrawNeck), without asking
    // for a repaint.
    void RestoreBoardSize(int nWidth, int nHeight)
    {
        m_nBoardWidth = std::int16_t(nWidth);
        m_nBoardHeight = std::int16_t(nHeight);
    }
    // The neck seen by a left-handed player: nut on the right, frets, markers
    // and notes mirrored left to right, strings and text as they are.
    void SetLeftHanded(bool b);
    // The label mode beside the note display: each cell's label is its
    // interval above the key note of mode nMode (the scale's tonic for the
    // other scale types). Takes effect with the next LabelCells.
    void SetIntervalLabels(bool bOn, int nMode);
    // Note names as German writes them, H for B and B for B flat (see
    // GermanNoteName), on the notes and at the nut. Takes effect with the
    // next LabelCells.
    void SetGermanNoteNames(bool bOn) { m_bGermanNoteNames = bOn; }
    bool GermanNoteNames() const { return m_bGermanNoteNames; }
    // A note name as this neck writes it.
    std::string ShownNoteName(const std::string& strName) const
    {
        return m_bGermanNoteNames ? GermanNoteName(strName) : strName;
    }
    // The tones of a chosen chord by semitone (0 = A): "R", "b3", "5" ...,
    // empty for the notes outside it. A chord tone's cell is labelled with
    // its tone in place of its name or interval. Takes effect with the next
    // LabelCells.
    using ChordTones = std::array<std::string, 12>;
    void SetChordTones(const ChordTones& aTones) { m_aChordTones = aTones; }
    const ChordTones& GetChordTones() const { return m_aChordTones; }

    // The strings' open notes as MIDI numbers, string 1 (the highest)
    // first, 4 to 8 of them, with their names; bNamesAtNut writes the names
    // at the nut. Takes effect with the next LabelCells.
    void SetStrings(const std::vector<int>& aOpenMidi, const std::vector<std::string>& aNames, bool bNamesAtNut);
    int StringCount() const { return m_nStrings; }
    bool NamesAtNut() const { return m_bNamesAtNut; }
    const std::string& OpenName(int nRow) const { return m_aOpenNames[size_t(nRow)]; }
    // A capo across the neck at fret n (1..12); 0 for none.
    void SetCapo(int n) { m_nCapo = n; }
    int Capo() const { return m_nCapo; }
    // The lowest position on a neck without a capo: notes on the open
    // strings (fret 0) are marked, and drawn just before the nut.
    void SetOpenStringNotes(bool bOn) { m_bOpenStringNotes = bOn; }
    bool OpenStringNotes() const { return m_bOpenStringNotes; }

    // Draws the whole neck; writes the board size and the cell rectangles.
    void DrawNeck(CDrawSurface& dc);
    // Records the look of one note in its cell (string 1..StringCount(), fret 0..24) and
    // asks pWnd to repaint. A finger other than 0 becomes the cell's label.
    // Fret 0, the open string, only while SetOpenStringNotes is on.
    int DrawNote(INeckWindow* pWnd, std::int16_t nString, std::int16_t nFret, std::int16_t nShape,
                 COLORREF crBack, COLORREF crText, std::int16_t nFinger, std::int16_t nDisplay);

    // Marks the note at string nString (1..StringCount()), fret nFret as
    // sounding or not, and asks for a repaint.
    void SetSounding(int nString, int nFret, bool bSounding);

    // The frets the picture shows: m_nNumFrets kept within 1..24.
    int DrawnFrets() const;

    using Cells = std::array<std::array<NeckCell, kNeckCells>, kMaxNeckStrings>;
    const Cells& AllCells() const { return m_Cells; }
    const NeckCell& Cell(int nRow, int nFret) const { return m_Cells[nRow][nFret]; }
    NeckCell& Cell(int nRow, int nFret) { return m_Cells[nRow][nFret]; }

    // The display settings, as the setters above left them.
    const CRect& NeckRect() const { return m_rcNeck; }
    std::int16_t BoardHeight() const { return m_nBoardHeight; }
    std::int16_t BoardWidth() const { return m_nBoardWidth; }
    std::int16_t NumFrets() const { return m_nNumFrets; }
    std::int16_t NoteDisplay() const { return m_nNoteDisplay; }
    std::int16_t NonKeyShape() const { return m_nNonKeyShape; }
    std::int16_t KeyShape() const { return m_nKeyShape; }
    COLORREF NeckBackColor() const { return m_crNeckBack; }
    COLORREF BorderColor() const { return m_crBorder; }
    int FretMarkers() const { return m_bFretMarkers; }
    COLORREF StringColor() const { return m_crString; }
    COLORREF FretColor() const { return m_crFret; }
    COLORREF NonKeyTextColor() const { return m_crNonKeyText; }
    COLORREF NonKeyBackColor() const { return m_crNonKeyBack; }
    COLORREF KeyTextColor() const { return m_crKeyText; }
    COLORREF KeyBackColor() const { return m_crKeyBack; }
    COLORREF MarkerLineColor() const { return m_crMarkerLine; }
    COLORREF MarkerFillColor() const { return m_crMarkerFill; }
    int PenThin() const { return m_nPenThin; }
    int PenMedium() const { return m_nPenMedium; }
    int PenThick() const { return m_nPenThick; }
    int PenBorder() const { return m_nPenBorder; }
    int FontSize() const { return m_nFontSize; }
    int Inset() const { return m_nInset; }
    int BoardDrop() const { return m_nBoardDrop; }
    int StringMargin() const { return m_nStringMargin; }
    int NumberRaise() const { return m_nNumberRaise; }
    int NumberRaiseBottom() const { return m_nNumberRaiseBottom; }
    bool LeftHanded() const { return m_bLeftHanded; }
    bool IntervalLabels() const { return m_bIntervalLabels; }
    int IntervalMode() const { return m_nIntervalMode; }

private:
    void Redraw();
    // Last fret the model operations touch: m_nNumFrets, never past 24.
    int LastModelFret() const;

    INeckWindow* m_pWnd = nullptr;
    CRect m_rcNeck{10, 200, 600, 360};
    std::int16_t m_nBoardHeight = 280;
    std::int16_t m_nBoardWidth = 600;
    std::int16_t m_nNumFrets = 12;
    std::int16_t m_nNoteDisplay = 0;
    std::int16_t m_nNonKeyShape = 0;
    std::int16_t m_nKeyShape = 0;
    COLORREF m_crNeckBack = 0x000000;
    COLORREF m_crBorder = 0x004080;
    int m_bFretMarkers = 1;
    COLORREF m_crString = 0xFFFFFF;
    COLORREF m_crFret = 0xFFFFFF;
    COLORREF m_crNonKeyText = 0x000000;
    COLORREF m_crNonKeyBack = 0x80FFFF;
    COLORREF m_crKeyText = 0x000000;
    COLORREF m_crKeyBack = 0x80FFFF;
    COLORREF m_crMarkerLine = 0x000000;
    COLORREF m_crMarkerFill = 0xFFFFFF;
    int m_nPenThin = 1;
    int m_nPenMedium = 2;
    int m_nPenThick = 3;
    int m_nPenBorder = 3;
    int m_nFontSize = 75;
    int m_nInset = 20;
    // How far the fingerboard sits below its inset place: the band above it
    // holds the fret numbers.
    int m_nBoardDrop = 10;
    int m_nStringMargin = 5;
    int m_nNumberRaise = 21;
    int m_nNumberRaiseBottom = 19;
    bool m_bLeftHanded = false;
    bool m_bIntervalLabels = false;
    int m_nIntervalMode = 0;
    int m_nStrings = kNeckStrings;
    // Open notes by row, in semitones from A.
    std::array<int, kMaxNeckStrings> m_aOpenNotes{7, 2, 10, 5, 0, 7, 2, 7};
    std::vector<std::string> m_aOpenNames{"E", "B", "G", "D", "A", "E"};
    bool m_bNamesAtNut = false;
    int m_nCapo = 0;
    bool m_bOpenStringNotes = false;
    bool m_bGermanNoteNames = false;
    ChordTones m_aChordTones;
    Cells m_Cells;
};
