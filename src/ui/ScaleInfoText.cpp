/*
 * Builds the text of the scale lines by asking the theory functions for each line and closing it
 * with the octave note or "1". The chord line is made by a separate call, and its caller stores it
 * in strChords. Lines() then flattens the filled fields into a list.
 */
#include "ui/ScaleInfoText.h"

#include "theory/Chords.h"
#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"

QStringList ScaleInfoText::Lines() const
{
    QStringList lines;
    // Skipping empty fields shifts later ones up, so a position does not identify a line: with
    // chords but no mode, the chords come fourth.
    for (const QString* p : {&strKeyNotes, &strIntervals, &strSteps, &strModeTitle, &strModeNotes, &strModeIntervals,
                             &strModeSteps, &strChords})
        if (!p->isEmpty())
            lines << *p;
    return lines;
}

ScaleInfoText BuildScaleInfoText(int nKey, int nScaleType, int nMode)
{
    const QChar tab(QLatin1Char('\t'));
    ScaleInfoText text;
    text.strKeyNotes = QString::fromStdString(GetKeyNotesLine(nKey, nScaleType)) + tab +
                       QString::fromStdString(GetKeyNote(nKey, nScaleType, 0));
    text.strIntervals = QString::fromStdString(GetIntervalsLine(nScaleType)) + tab + QStringLiteral("1");
    text.strSteps = QString::fromStdString(GetStepsLine(nScaleType));
    // Scale type 0 alone has mode lines; otherwise, or with nMode out of range, these fields stay
    // empty.
    if (nScaleType == 0 && nMode > 0 && nMode < kNumModes) {
        // As the scale's own lines: the notes end on the octave, the
        // intervals on "1"; the steps already end with the one to the octave.
        text.strModeTitle = QString::fromStdString(GetModeTitle(nKey, nMode));
        // The mode starts on the key's note at index nMode, so that note is also its octave: in C
        // with nMode 1, D.
        text.strModeNotes = QString::fromStdString(GetModeNotesLine(nKey, nMode)) + tab +
                            QString::fromStdString(GetKeyNote(nKey, 0, nMode));
        text.strModeIntervals = QString::fromStdString(GetModeIntervalsLine(nKey, nMode)) + tab + QStringLiteral("1");
        text.strModeSteps = QString::fromStdString(GetModeStepsLine(nMode));
    }
    return text;
}

QString BuildChordsLine(int nKey, int nScaleType, int nMode, bool bSeventh)
{
    QStringList chords;
    for (int d = 0; d < kChordDegrees; ++d) {
        const DiatonicChord c = GetDiatonicChord(nKey, nScaleType, nMode, d, bSeventh);
        chords << QString::fromStdString(c.strDegree + " " + c.strName);
    }
    return chords.join(QStringLiteral(", "));
}
