// The neck model: its note cells and the display settings.
// The drawing is in NeckDrawing.cpp.
#include "neck/GuitarNeck.h"

#include <algorithm>

#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

namespace {
// MIDI note 45 is an A.
constexpr int kMidiA = 45;
}  // namespace

CGuitarNeck::CGuitarNeck()
{
    for (int row = 0; row < kMaxNeckStrings; ++row) {
        for (int fret = 0; fret < kNeckCells; ++fret) {
            NeckCell& cell = m_Cells[row][fret];
            cell.m_nNote = std::int16_t((m_aOpenNotes[row] + fret) % kNumSemitones);
            cell.m_strLabel = GetPairNoteName(cell.m_nNote);
        }
    }
}

CGuitarNeck::~CGuitarNeck() = default;

void CGuitarNeck::Redraw()
{
    if (m_pWnd)
        m_pWnd->RedrawNeck();
}

int CGuitarNeck::LastModelFret() const
{
    return std::min<int>(m_nNumFrets, kMaxNeckFrets);
}

int CGuitarNeck::DrawnFrets() const
{
    return std::clamp<int>(m_nNumFrets, 1, kMaxNeckFrets);
}

void CGuitarNeck::ClearNotes()
{
    for (auto& row : m_Cells)
        for (NeckCell& cell : row) {
            cell.m_bShown = 0;
            cell.m_bSounding = false;
        }
    Redraw();
}

void CGuitarNeck::SetSounding(int nString, int nFret, bool bSounding)
{
    if (nString < 1 || nString > m_nStrings || nFret < (m_bOpenStringNotes ? 0 : 1) || nFret > kMaxNeckFrets)
        return;
    m_Cells[size_t(nString - 1)][size_t(nFret)].m_bSounding = bSounding;
    Redraw();
}

void CGuitarNeck::AllNotesOn()
{
    for (auto& row : m_Cells) {
        for (NeckCell& cell : row) {
            cell.m_bShown = 1;
            cell.m_crBack = m_crNonKeyBack;
            cell.m_crText = m_crNonKeyText;
        }
    }
    Redraw();
}

void CGuitarNeck::LabelCells(int nKey, int nScaleType)
{
    // Cells above the last fret keep their labels.
    const int nLast = LastModelFret();
    for (int row = 0; row < m_nStrings; ++row) {
        for (int fret = 0; fret <= nLast; ++fret) {
            NeckCell& cell = m_Cells[row][fret];
            cell.m_nNote = std::int16_t((m_aOpenNotes[row] + fret) % kNumSemitones);
            cell.m_strLabel = m_bIntervalLabels ? GetIntervalLabel(nKey, nScaleType, m_nIntervalMode, cell.m_nNote)
                                                : ShownNoteName(GetSpelledNoteName(nKey, nScaleType, cell.m_nNote));
            if (!m_aChordTones[size_t(cell.m_nNote)].empty())
                cell.m_strLabel = m_aChordTones[size_t(cell.m_nNote)];
        }
    }
}

void CGuitarNeck::SetStrings(const std::vector<int>& aOpenMidi, const std::vector<std::string>& aNames,
                             bool bNamesAtNut)
{
    m_nStrings = std::clamp(int(aOpenMidi.size()), 1, kMaxNeckStrings);
    for (int row = 0; row < m_nStrings; ++row)
        m_aOpenNotes[row] = ((aOpenMidi[size_t(row)] - kMidiA) % kNumSemitones + kNumSemitones) % kNumSemitones;
    m_aOpenNames = aNames;
    m_aOpenNames.resize(size_t(m_nStrings));
    m_bNamesAtNut = bNamesAtNut;
    Redraw();
}

void CGuitarNeck::SetLeftHanded(bool b)
{
    m_bLeftHanded = b;
    Redraw();
}

void CGuitarNeck::SetIntervalLabels(bool bOn, int nMode)
{
    m_bIntervalLabels = bOn;
    m_nIntervalMode = nMode;
}

void CGuitarNeck::SetNoteDisplay(int nDisplay, int nKey, int nScaleType)
{
    m_nNoteDisplay = std::int16_t(nDisplay);
    LabelCells(nKey, nScaleType);
    Redraw();
}

// The pass that shows every note of the scale, white with black text and the
// mode's tonic in the key-note shape, before the pattern's own notes are
// drawn over it.
void CGuitarNeck::ShowScaleNotes(int nKey, int nScaleType, int nMode)
{
    // Interval labels count from the key note of the mode shown here.
    m_nIntervalMode = nMode;
    LabelCells(nKey, nScaleType);
    SetNonKeyBackColor(m_crNonKeyBack);
    SetNonKeyTextColor(m_crNonKeyText);
    const int nLast = LastModelFret();
    for (auto& row : m_Cells) {
        for (int fret = 0; fret <= nLast; ++fret) {
            NeckCell& cell = row[fret];
            // Tested by the note's name, whatever its label shows.
            const std::string strName = GetSpelledNoteName(nKey, nScaleType, cell.m_nNote);
            const bool bTonic = IsNthScaleNote(strName, nKey, nScaleType, nMode);
            cell.m_nShape = bTonic ? m_nKeyShape : m_nNonKeyShape;
            cell.m_crBack = 0xFFFFFF;
            cell.m_crText = 0x000000;
            cell.m_bShown = 0;
            if (IsScaleNote(strName, nKey, nScaleType)) {
                cell.m_bShown = 1;
                // These notes belong to no fingering, so with fingerings
                // shown they carry no text.
                cell.m_nDisplay = m_nNoteDisplay == 1 ? 2 : m_nNoteDisplay;
            }
        }
    }
    Redraw();
}

void CGuitarNeck::SetNumFrets(int n)
{
    m_nNumFrets = std::int16_t(n);
    Redraw();
}

void CGuitarNeck::SetNonKeyShape(int n)
{
    m_nNonKeyShape = std::int16_t(n);
    const int nLast = LastModelFret();
    for (auto& row : m_Cells)
        for (int fret = 0; fret <= nLast; ++fret)
            row[fret].m_nShape = std::int16_t(n);
    Redraw();
}

void CGuitarNeck::SetNonKeyBackColor(COLORREF c)
{
    m_crNonKeyBack = c;
    for (auto& row : m_Cells)
        for (NeckCell& cell : row)
            cell.m_crBack = c;
    Redraw();
}

void CGuitarNeck::SetNonKeyTextColor(COLORREF c)
{
    m_crNonKeyText = c;
    for (auto& row : m_Cells)
        for (NeckCell& cell : row)
            cell.m_crText = c;
    Redraw();
}

void CGuitarNeck::SetNeckBackColor(COLORREF c)
{
    m_crNeckBack = c;
    Redraw();
}

void CGuitarNeck::SetBorderColor(COLORREF c)
{
    m_crBorder = c;
    Redraw();
}

void CGuitarNeck::SetFretColor(COLORREF c)
{
    m_crFret = c;
    Redraw();
}

void CGuitarNeck::SetStringColor(COLORREF c)
{
    m_crString = c;
    Redraw();
}

void CGuitarNeck::SetFretMarkers(int b)
{
    m_bFretMarkers = b;
    Redraw();
}

void CGuitarNeck::SetBoardHeight(int n)
{
    m_nBoardHeight = std::int16_t(n);
    Redraw();
}

void CGuitarNeck::SetBoardWidth(int n)
{
    m_nBoardWidth = std::int16_t(n);
    Redraw();
}

int CGuitarNeck::DrawNote(INeckWindow* pWnd, std::int16_t nString, std::int16_t nFret, std::int16_t nShape,
                          COLORREF crBack, COLORREF crText, std::int16_t nFinger, std::int16_t nDisplay)
{
    // Open strings have no place on the picture but in the open position;
    // anything off the neck is ignored rather than written past the cells.
    if (nString < 1 || nString > m_nStrings || nFret < (m_bOpenStringNotes ? 0 : 1) || nFret > kMaxNeckFrets)
        return 0;
    NeckCell& cell = m_Cells[nString - 1][nFret];
    cell.m_nShape = nShape;
    cell.m_bShown = 1;
    cell.m_crBack = crBack;
    cell.m_crText = crText;
    cell.m_nDisplay = nDisplay;
    // A finger drawn into a note stays its label, so the player's highlight
    // (finger 0) shows the same digit again.
    if (nFinger != 0 && nDisplay != 2)
        cell.m_strLabel = std::to_string(nFinger);
    if (pWnd)
        pWnd->RedrawNeck();
    return 0;
}
