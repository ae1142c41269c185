/*
 * Builds the sentences a screen reader hears from the neck model and the form's state, keeping
 * nothing between calls. A cell's semitone comes from the neck; the key and scale type then decide
 * its spelling, and the mode whether it is the key note. Rows count from 0 and are spoken from 1.
 * Callers must pass rows and frets the neck has, as nothing here checks them.
 */
#include "ui/NeckSpeech.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>

#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"
#include "ui/PrintLayout.h"

namespace {
int Semitone(const CGuitarNeck& neck, int nRow, int nFret)
{
    return neck.Cell(nRow, nFret).m_nNote;
}

// As the neck writes it (H for B in German).
QString NoteName(const CGuitarNeck& neck, const FormState& s, int nSemitone)
{
    // Spelled for the key and scale first, then put into the neck's own notation; the plain
    // spelling is what the scale test in NeckCellText uses.
    return QString::fromStdString(neck.ShownNoteName(GetSpelledNoteName(s.nKey, s.nScaleType, nSemitone)));
}

// The key note of the mode shown, the one drawn in the key-note shape.
bool IsKeyNote(const FormState& s, int nSemitone)
{
    // Compared as semitones, so the spelling of either name does not matter.
    return NoteNameSemitone(GetModeKeyNote(s.nKey, s.nScaleType, ShownScaleMode(s))) == nSemitone;
}

int StringNumber(int nRow)
{
    return nRow + 1;
}
}  // namespace

QString NeckSelectionText(const FormState& s)
{
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    const QString heading = PatternHeading(s.nKey, s.nScaleType, s.nMode, ShownPatternKind(s), s.nPatternIndex);
    if (n <= 0)
        return heading;
    // The return above leaves at least one note, so these start values never reach the text. A
    // single note on fret 7 reads "frets 7 to 7".
    int nLow = INT_MAX;
    int nHigh = INT_MIN;
    for (int i = 0; i < n; ++i) {
        nLow = std::min(nLow, NeckFret(s, notes[i]));
        nHigh = std::max(nHigh, NeckFret(s, notes[i]));
    }
    return QCoreApplication::translate("NeckSpeech", "%1, frets %2 to %3").arg(heading).arg(nLow).arg(nHigh);
}

QString NeckStringText(const CGuitarNeck& neck, const FormState& s, int nRow)
{
    QStringList notes;
    // The open string counts where a pattern placed a note on it.
    const int nFirst = neck.OpenStringNotes() && neck.Capo() == 0 ? 0 : 1;
    for (int f = nFirst; f <= neck.DrawnFrets(); ++f) {
        if (!neck.Cell(nRow, f).m_bShown)
            continue;
        const int nSemitone = Semitone(neck, nRow, f);
        // Two whole phrases rather than one with an added ending, so that a translation can order
        // the words its own way.
        notes << (IsKeyNote(s, nSemitone) ? QCoreApplication::translate("NeckSpeech", "fret %1 %2 key note") : QCoreApplication::translate("NeckSpeech", "fret %1 %2"))
                     .arg(f)
                     .arg(NoteName(neck, s, nSemitone));
    }
    if (notes.isEmpty())
        return QCoreApplication::translate("NeckSpeech", "string %1: no notes").arg(StringNumber(nRow));
    return QCoreApplication::translate("NeckSpeech", "string %1: %2").arg(StringNumber(nRow)).arg(notes.join(QStringLiteral(", ")));
}

QString NeckNotesText(const CGuitarNeck& neck, const FormState& s)
{
    QStringList strings;
    // On six strings row 5 comes first, spoken as string 6, and row 0 last.
    for (int row = neck.StringCount() - 1; row >= 0; --row)
        strings << NeckStringText(neck, s, row);
    return strings.join(QStringLiteral("; "));
}

QString NeckCellText(const CGuitarNeck& neck, const FormState& s, int nRow, int nFret)
{
    const int nSemitone = Semitone(neck, nRow, nFret);
    const std::string strName = GetSpelledNoteName(s.nKey, s.nScaleType, nSemitone);
    QString where;
    // Tested before the scale, so the key note is named as such and not merely as a scale note.
    if (IsKeyNote(s, nSemitone))
        where = QCoreApplication::translate("NeckSpeech", "key note");
    else if (IsScaleNote(strName, s.nKey, s.nScaleType))
        where = QCoreApplication::translate("NeckSpeech", "in the scale");
    else
        where = QCoreApplication::translate("NeckSpeech", "not in the scale");
    const QString interval =
        QString::fromStdString(GetIntervalLabel(s.nKey, s.nScaleType, IntervalRootMode(s), nSemitone));
    // The last three texts go in with one arg() call, which fills %3, %4 and %5 together and does
    // not search the inserted words for place markers.
    QString text = QCoreApplication::translate("NeckSpeech", "string %1, fret %2: %3, %4, interval %5")
                       .arg(StringNumber(nRow))
                       .arg(nFret)
                       .arg(NoteName(neck, s, nSemitone), where, interval);
    if (neck.Cell(nRow, nFret).m_bShown)
        text += QCoreApplication::translate("NeckSpeech", ", marked");
    return text;
}

QString NeckSoundingText(const CGuitarNeck& neck, const FormState& s, int nRow, int nFret)
{
    // Says only place and name, without scale or interval, unlike the text for a focused cell.
    return QCoreApplication::translate("NeckSpeech", "playing string %1, fret %2: %3")
        .arg(StringNumber(nRow))
        .arg(nFret)
        .arg(NoteName(neck, s, Semitone(neck, nRow, nFret)));
}
