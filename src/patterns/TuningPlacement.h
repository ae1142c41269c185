#pragma once
// A catalogue pattern placed on any tuning, with or without a capo.
//
// The catalogue's patterns are written for six strings in standard tuning.
// On another guitar we keep the position, as a guitarist does who knows the
// shapes:
//
// 1. Which strings are tuned as in standard. We lay the tuning's strings
//    beside the standard six, allowing the whole set to slide across by
//    strings (a bass's four strings stand for the standard's lowest four; a
//    7-string's strings 1 to 6 are the standard six and its low B is an
//    extra string) and allowing every string to be tuned down or up by the
//    same number of semitones s (a bass -12, a baritone -5, half a step down
//    -1, a whole step down -2). Of all ways we take the one that matches the
//    most strings; on a tie the smaller |s|, then the one that matches the
//    higher strings. A matched string is "tuned as in standard"; drop D
//    matches five strings, DADGAD three, open G three.
//
// 2. Where the position lies. The pattern sits where the standard pattern
//    sits for the key whose tonic is s semitones above the key played (the
//    key a half step up on a guitar tuned half a step down), so that the
//    same shapes fall under the same frets. On a standard guitar this is
//    exactly today's place: the anchor, or an octave lower if it does not
//    fit.
//
// 3. What each string plays.
//    - CAGED: a matched string plays exactly the standard pattern's notes on
//      its standard string, same frets, degree marks and fingers. Every
//      other string plays the scale notes that fall inside the pattern's
//      frets.
//    - Horizontal: the same, but an unmatched string keeps to the frets that
//      its standard string spans in the pattern (an extra string to those of
//      the nearest standard string): a Horizontal pattern climbs across as
//      many as 17 frets, and the whole of that on one string would be a
//      dozen notes rather than a position.
//    - 3 per string: three consecutive scale notes on each string, from the
//      lowest string up, in one unbroken run, placed so that the lowest
//      matched string keeps its standard notes; every matched string then
//      keeps its standard notes, and the other strings continue the run
//      (drop D's low D string takes the three scale notes below the A
//      string's first, a 7-string's low B the three below the E string's).
//      The pentatonic and blues 3-per-string patterns are such runs too and
//      follow the same rule.
//    A string whose standard string the pattern leaves out (the low E of
//    "Horizontal 2" and of the pentatonic "3 per string 2") stays empty, and
//    so does an extra string beside it. New notes carry the catalogue's
//    degree marks (Major: the step 0..6 above the tonic; Pentatonic: 0 on
//    the tonic; the other types 8 on the tonic; 99 elsewhere) and a finger
//    by their place among the string's frets (1 at the lowest, 4 at the
//    highest).
//
// 4. The capo and the neck. Every note lies at or above the capo (a note on
//    the capo's fret is its open string; with no capo, as ever, no pattern
//    uses the open strings) and at or below the neck's last fret. Where it
//    does not, the whole pattern moves an octave up or down if that fits;
//    otherwise it is refused with "Not enough frets to display scale.".
//
// 5. Each pitch once: in a position a guitarist plays a pitch on one string.
//    Where two strings reach the same pitch inside the pattern's frets (an
//    open tuning's strings a third or less apart, an extra string beside the
//    lowest), the note on a string tuned as in standard stays, being the
//    pattern's own fingering; else the lower string's.
//
// 6. Play order: rising pitch (the open string plus the fret). The play list
//    goes up through it and back down, as it does for a standard pattern.
#include <QString>
#include <vector>

#include "patterns/Patterns.h"
#include "theory/Tuning.h"

// How a tuning's strings line up with the standard tuning's.
struct TuningAlignment {
    // The tuning's string n stands for standard string n - nStringShift.
    int nStringShift = 0;
    // Semitones between a matched string and its standard string.
    int nPitchShift = 0;
    // By string number - 1: the string is tuned as in standard.
    std::vector<bool> aMatched;

    // The standard string (1..6) that string nString stands for; 0 for an
    // extra string.
    int StandardString(int nString) const;
    bool IsMatched(int nString) const { return aMatched[size_t(nString - 1)]; }
};

TuningAlignment AlignToStandard(const Tuning& tuning);

struct PlacedPattern {
    // False for a refusal (then strRefusal says why) and for a pattern the
    // catalogue does not hold (then strRefusal is empty).
    bool bFits = false;
    QString strRefusal;
    // In play order. nString counts from 1 = the highest string; nFret is
    // the neck fret, not a relative one.
    std::vector<PatternNote> aNotes;
    // The neck fret of the standard pattern's relative fret 0.
    int nFretOffset = -1;
    // The key whose standard pattern gives the position.
    int nStandardKey = -1;
    TuningAlignment alignment;
};

// The notes at the standard pattern's anchor, before they meet the capo and
// the neck's frets (frets may lie below 1 or past the neck).
PlacedPattern LayOutOnTuning(const Tuning& tuning, int nScaleType, int nKind, int nIndex, int nKey);

// The lowest fret a note may take: the capo's, or fret 1 without a capo.
int LowestPlayableFret(int nCapo);

// The pattern of key nKey placed on the tuning with a capo on fret nCapo
// (0..12, 0 for none) on a neck of nNumFrets frets (12..24). With bLowest,
// the whole pattern moves by octaves to the lowest place where every note
// lies at or above the lowest playable fret, if it fits the neck there;
// without a capo, else an octave lower with notes on the open strings.
PlacedPattern PlaceOnTuning(const Tuning& tuning, int nCapo, int nScaleType, int nKind, int nIndex, int nKey,
                            int nNumFrets, bool bLowest = false);

// The frets above the nut (or the capo) that the open position covers.
constexpr int kOpenPositionFrets = 4;

// The open position: on every string the scale's notes from the nut (the
// capo's fret with a capo) to kOpenPositionFrets above it, the open string
// at the nut's fret with finger 0, the others fingered by their fret (1 to
// 4 above the nut). Each pitch once: where two strings reach the same pitch
// (a string's fourth or fifth fret and the next string open) the lower
// fret, the open string, keeps it; on equal frets the lower string. In
// play order, rising; nFretOffset is the nut's fret. Refused when the
// neck's frets end below it.
PlacedPattern PlaceOpenPosition(const Tuning& tuning, int nCapo, int nScaleType, int nKey, int nNumFrets);

// The MIDI note a placed note sounds: its open string plus its fret.
int SoundingMidi(const Tuning& tuning, const PatternNote& note);

// The play list of notes nFrom..nTo of a placed pattern: those notes in
// play order, then backwards, with the same clamping as BuildPlayNotes.
std::vector<PatternNote> TuningPlayList(const PlacedPattern& placed, int nFrom, int nTo);
