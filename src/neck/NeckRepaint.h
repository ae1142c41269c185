#pragma once
// What a neck on the screen shows, kept from one change to the next, so that
// its window repaints only what a change touched: the cells whose notes look
// different, or the whole neck when anything drawn outside the cells (board,
// frets, strings, markers, their numbers, the capo, the strings' names,
// sizes) changed.
#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "neck/GuitarNeck.h"

// One note as drawn: nothing when the cell shows no note.
struct NoteLookShown {
    bool bShown = false;
    std::int16_t nShape = 0;
    std::int16_t nDisplay = 0;
    COLORREF crBack = 0;
    COLORREF crText = 0;
    std::string strLabel;  // empty when the note shows none
    bool bSounding = false;
    bool operator==(const NoteLookShown&) const = default;
};

struct NeckShown {
    // Everything of the picture but the notes; equal values, equal board.
    std::vector<std::int64_t> aBoard;
    std::vector<std::string> aOpenNames;
    std::array<std::array<NoteLookShown, kNeckCells>, kMaxNeckStrings> aNotes;  // each note defaults to none
    bool operator==(const NeckShown&) const = default;
};

NeckShown ShownOf(const CGuitarNeck& neck);
bool SameBoard(const NeckShown& a, const NeckShown& b);

// How far a note drawn in a cell reaches past it: the smoothed edge of its
// box and the ring of the note sounding.
constexpr int kNoteReach = 6;
// The part of the picture a note in the cell rc can cover.
QRect NoteArea(const CRect& rc);
