/*
 * Takes a snapshot of a neck as plain values, so that two states can be compared without drawing.
 * SameBoard covers what lies outside the notes; the note grid is compared cell by cell.
 */
#include "neck/NeckRepaint.h"

NeckShown ShownOf(const CGuitarNeck& neck)
{
    NeckShown s;
    const CRect& rc = neck.NeckRect();
    // Compared by position as one list. A new setting drawn outside the cells must be added here,
    // or changing it would still count as the same board.
    s.aBoard = {rc.left, rc.top, rc.right, rc.bottom, neck.Inset(), neck.BoardDrop(), neck.StringMargin(),
                neck.NumberRaise(), neck.NumberRaiseBottom(), neck.PenThin(), neck.PenMedium(), neck.PenThick(),
                neck.PenBorder(), neck.FontSize(), neck.NeckBackColor(), neck.BorderColor(), neck.StringColor(),
                neck.FretColor(), neck.MarkerFillColor(), neck.MarkerLineColor(), neck.FretMarkers(),
                neck.DrawnFrets(), neck.BoardHeight(), neck.BoardWidth(), neck.LeftHanded(), neck.StringCount(),
                neck.Capo(), neck.NamesAtNut()};
    if (neck.NamesAtNut())
        for (int r = 0; r < neck.StringCount(); ++r)
            s.aOpenNames.push_back(neck.OpenName(r));
    for (int r = 0; r < kMaxNeckStrings; ++r)
        for (int f = 0; f < kNeckCells; ++f) {
            const NeckCell& cell = neck.Cell(r, f);
            // An open string's cell shows only in the open position.
            if (cell.m_bShown != 1 || (f == 0 && !(neck.OpenStringNotes() && neck.Capo() == 0)))
                continue;
            // Skipped cells keep the default look, so changes in hidden cells make no difference.
            // Display 2 stores an empty label for the same reason.
            s.aNotes[size_t(r)][size_t(f)] = {true,          cell.m_nShape, cell.m_nDisplay, cell.m_crBack,
                                              cell.m_crText, cell.m_nDisplay != 2 ? cell.m_strLabel : std::string(),
                                              cell.m_bSounding};
        }
    return s;
}

bool SameBoard(const NeckShown& a, const NeckShown& b)
{
    return a.aBoard == b.aBoard && a.aOpenNames == b.aOpenNames;
}

QRect NoteArea(const CRect& rc)
{
    // A cell 20 wide and 10 high gives an area of 32 by 22.
    return QRect(rc.left, rc.top, rc.Width(), rc.Height()).adjusted(-kNoteReach, -kNoteReach, kNoteReach, kNoteReach);
}
