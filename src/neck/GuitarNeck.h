#pragma once
// The model of the drawn fretboard: six strings of 25 note cells (frets 0 to
// 24), each knowing its note, its label and how it is drawn, with the display
// settings the view copies in. The picture always comes from DrawNeck over
// this model; an operation that changes what is visible asks the neck's
// window to repaint.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/DrawSurface.h"

class IMidiOut;

// The window a neck belongs to. The view implements it with update().
class INeckWindow {
public:
    virtual ~INeckWindow() = default;
    virtual void RedrawNeck() = 0;
};

constexpr int kNeckStrings = 6;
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
    // The neck seen by a left-handed player: nut on the right, frets, markers
    // and notes mirrored left to right, strings and text as they are.
    void SetLeftHanded(bool b);
    // The label mode beside the note display: each cell's label is its
    // interval above the key note of mode nMode (the scale's tonic for the
    // other scale types). Takes effect with the next LabelCells.
    void SetIntervalLabels(bool bOn, int nMode);

    // Draws the whole neck; writes the board size and the cell rectangles.
    void DrawNeck(CDrawSurface& dc);
    // Records the look of one note in its cell (string 1..6, fret 1..24) and
    // asks pWnd to repaint. A finger other than 0 becomes the cell's label.
    int DrawNote(INeckWindow* pWnd, std::int16_t nString, std::int16_t nFret, std::int16_t nShape,
                 COLORREF crBack, COLORREF crText, std::int16_t nFinger, std::int16_t nDisplay);

    // MIDI: program change, note on, note off, 128 note-offs.
    int SetInstrument(int nProgram);
    int NoteOn(std::int16_t nString, std::int16_t nFret);
    int NoteOff(std::int16_t nString, std::int16_t nFret);
    int AllNotesOff();
    // Note-offs for the notes started by NoteOn and not yet stopped (by
    // NoteOff or AllNotesOff); normally the one note the player sounds.
    int ReleaseSoundingNotes();
    // The output the neck's notes go to, handed in by whoever plays; it
    // gives null while there is none, and the words are lost.
    void SetMidiOut(std::function<IMidiOut*()> output) { m_output = std::move(output); }
    // Note number of a position: 40 + the string's offset + the fret.
    static int MidiNoteNumber(int nString, int nFret);

    // The frets the picture shows: m_nNumFrets kept within 1..24.
    int DrawnFrets() const;

    using Cells = std::array<std::array<NeckCell, kNeckCells>, kNeckStrings>;
    const Cells& AllCells() const { return m_Cells; }
    const NeckCell& Cell(int nRow, int nFret) const { return m_Cells[nRow][nFret]; }
    NeckCell& Cell(int nRow, int nFret) { return m_Cells[nRow][nFret]; }

    // Read access for drawing, printing and tests.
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

private:
    void Redraw();
    IMidiOut* MidiOut() const { return m_output ? m_output() : nullptr; }
    void SendShortMsg(std::uint32_t word);
    // Last fret the model operations touch: m_nNumFrets, never past 24.
    int LastModelFret() const;

    INeckWindow* m_pWnd = nullptr;
    std::function<IMidiOut*()> m_output;
    std::bitset<128> m_Sounding;  // note numbers started and not yet stopped
    Cells m_Cells;
};
