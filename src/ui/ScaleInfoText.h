#pragma once
// The lines of the Scale Info window, also printed by --scale-info: built
// from the catalogue without any widget.
#include <QString>
#include <QStringList>

// The three lines the window draws, in this order, and below them the lines
// of the mode shown, empty unless a mode of the major scale other than
// Ionian is.
struct ScaleInfoText {
    QString strKeyNotes;
    QString strIntervals;
    QString strSteps;
    QString strModeTitle;
    QString strModeNotes;
    QString strModeIntervals;
    QString strModeSteps;
    // The chords of the key, while a chord is chosen: "I C, ii Dm, ...".
    QString strChords;

    // The lines that are not empty, in the order above.
    QStringList Lines() const;
};

// The lines for key nKey and scale type nScaleType: the notes with the tonic
// again as the octave, the intervals closed by "1", and the steps; with
// Major and a mode other than Ionian, that mode from its own key note,
// written the same way: heading ("D Dorian"), notes up to the mode's octave
// (D .. D), intervals closed by "1", and the steps, the last of them up to
// that octave. nMode 0 gives the three lines alone.
ScaleInfoText BuildScaleInfoText(int nKey, int nScaleType, int nMode = 0);

// The chords of the shown scale and mode as one line, degree and name of
// each: "I C, ii Dm, iii Em, IV F, V G, vi Am, vii° Bdim"; the seventh
// chords with bSeventh.
QString BuildChordsLine(int nKey, int nScaleType, int nMode, bool bSeventh);
