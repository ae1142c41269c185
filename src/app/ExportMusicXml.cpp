// The play list as MusicXML: standard notation in the treble clef an octave
// down and a six-line tablature staff, one part of two staves, one quarter
// note per beat, each pitch spelled as the neck names it.
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "app/Export.h"
#include "playback/SoundList.h"
#include "theory/NoteNames.h"
#include "theory/Tuning.h"
#include "ui/PrintLayout.h"
#include "theory/Pitch.h"

namespace {
// With divisions set to 1, this is also a measure's length in duration units, so rests and the
// backup between staves are counted in it.
constexpr int kBeatsPerMeasure = 4;
constexpr int kNotationStaff = 1;
constexpr int kTabStaff = 2;
// A voice of its own for the tab staff, as notation programs number them.
constexpr int kNotationVoice = 1;
// Voice 5 keeps the tab notes apart from voice 1, so the two staves never share a voice.
constexpr int kTabVoice = 5;

// Key signatures of the fifteen keys as major keys, in the order of the key
// list: sharps positive, flats negative.
constexpr int kMajorFifths[kNumKeys] = {0, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7};
// Indexed by nMode, and read only for the major scale type; the sixth entry is written "minor",
// not "aeolian".
const char* const kXmlModes[kNumModes] = {"major", "dorian", "phrygian", "lydian", "mixolydian", "minor", "locrian"};
// The strings' open pitches from the lowest, the tab staff's lines 1 to 6.
const char* const kTuningSteps[6] = {"E", "A", "D", "G", "B", "E"};
// Pairs with kTuningSteps entry by entry: E2, A2, D3, G3, B3, E4. A change to one table needs the
// same change in the other.
constexpr int kTuningOctaves[6] = {2, 2, 3, 3, 3, 4};

// A note as MusicXML wants it: a letter, semitones of alteration and the octave of that letter,
// which near C can differ from the octave of the sounding note.
struct Pitch {
    QChar step;
    int nAlter = 0;
    int nOctave = 0;
};

// Semitones of the letter names above C; -1 for anything else.
int StepSemitone(QChar step)
{
    switch (step.unicode()) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// A MIDI note under a name such as "Bbb" or "E#": the octave is the named
// letter's, so B#3 sounds as C4. A name that is not the note's own gives its
// sharp spelling.
Pitch SpelledPitch(int nMidi, const QString& name)
{
    // The empty check comes first because front() needs at least one character.
    if (!name.isEmpty() && StepSemitone(name.front()) >= 0) {
        int alter = 0;
        // Each sharp adds 1 and each flat takes 1; any other character adds 100, which pushes the
        // sum past the limit of 2 below, so a name with a stray character falls through to the
        // sharp spelling.
        for (QChar c : name.mid(1))
            alter += c == QLatin1Char('#') ? 1 : c == QLatin1Char('b') ? -1 : 100;
        // Takes the accidentals and the letter off the note, which must leave the C that starts
        // the letter's octave. For MIDI 57 as "Bbb": 57 + 2 - 11 = 48, a C in octave 3, so the
        // result is B, -2, 3. For MIDI 61 as "C" the base is 61, not a C, so the name is refused.
        const int base = nMidi - alter - StepSemitone(name.front());
        if (std::abs(alter) <= 2 && PitchClass(base) == 0)
            return {name.front(), alter, MidiOctave(base)};
    }
    // The fallback needs no octave correction: none of these twelve names crosses a C, so the MIDI
    // note's own octave is also the letter's.
    static const char* const sharps[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const QString sharp = QLatin1String(sharps[PitchClass(nMidi)]);
    return {sharp.front(), sharp.size() > 1 ? 1 : 0, MidiOctave(nMidi)};
}

// The key signature: the key's own for Major and Pentatonic; the minor
// types take the minor key's, three fifths flatter. A minor key beyond
// seven flats (Db, Gb, Cb) keeps seven, the rest written as accidentals.
void WriteKey(QXmlStreamWriter& xml, int nKey, int nScaleType, int nMode)
{
    const bool bMajorBased = nScaleType == kScaleMajor || nScaleType == kScalePentatonic;
    // For nKey 0 a minor type gives 0 - 3 = -3, three flats; for nKey 12 it gives -5 - 3 = -8,
    // held at -7. nKey indexes the table unchecked, so it must be below kNumKeys. The mode has no
    // part in this number.
    const int fifths = std::clamp(kMajorFifths[nKey] - (bMajorBased ? 0 : 3), -7, 7);
    xml.writeStartElement(QStringLiteral("key"));
    xml.writeTextElement(QStringLiteral("fifths"), QString::number(fifths));
    // The mode name is looked up only for the major scale type and a valid nMode; a pentatonic or
    // an nMode out of range gets "major".
    const char* mode = nScaleType == kScaleMajor && nMode >= 0 && nMode < kNumModes ? kXmlModes[nMode]
                       : bMajorBased                                      ? "major"
                                                                          : "minor";
    xml.writeTextElement(QStringLiteral("mode"), QLatin1String(mode));
    xml.writeEndElement();
}

// nStaff ties the clef to one of the part's two staves. An octave change of 0 is left out, as for
// the tab clef.
void WriteClef(QXmlStreamWriter& xml, int nStaff, const char* sign, int nLine, int nOctaveChange)
{
    xml.writeStartElement(QStringLiteral("clef"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(nStaff));
    xml.writeTextElement(QStringLiteral("sign"), QLatin1String(sign));
    xml.writeTextElement(QStringLiteral("line"), QString::number(nLine));
    if (nOctaveChange != 0)
        xml.writeTextElement(QStringLiteral("clef-octave-change"), QString::number(nOctaveChange));
    xml.writeEndElement();
}

// The TAB staff of another tuning or with a capo: a line for every string,
// line 1 the lowest, each string's open note as it is written, and the capo.
void WriteTunedStaff(QXmlStreamWriter& xml, const FormState& s)
{
    // The order from low to high matters: the index plus one becomes the line number below, and
    // MusicXML counts staff lines from the bottom.
    const std::vector<OpenString>& strings = s.tuning.LowToHigh();
    xml.writeTextElement(QStringLiteral("staff-lines"), QString::number(strings.size()));
    for (size_t i = 0; i < strings.size(); ++i) {
        const QString name = QString::fromStdString(strings[i].strName);
        // Splits a name into letter, optional accidental and octave: "Eb2" gives step E, alter -1
        // and octave 2. The accidental is looked for only after the first character, so a
        // lower-case "b" as the letter is not taken for a flat.
        int pos = 1;
        int alter = 0;
        if (pos < name.size() && (name[pos] == QLatin1Char('#') || name[pos] == QLatin1Char('b'))) {
            alter = name[pos] == QLatin1Char('#') ? 1 : -1;
            ++pos;
        }
        xml.writeStartElement(QStringLiteral("staff-tuning"));
        xml.writeAttribute(QStringLiteral("line"), QString::number(i + 1));
        xml.writeTextElement(QStringLiteral("tuning-step"), name.left(1).toUpper());
        if (alter != 0)
            xml.writeTextElement(QStringLiteral("tuning-alter"), QString::number(alter));
        // Whatever follows the letter and accidental is written as the octave, without being
        // checked as a number.
        xml.writeTextElement(QStringLiteral("tuning-octave"), name.mid(pos));
        xml.writeEndElement();
    }
    if (s.nCapo > 0)
        xml.writeTextElement(QStringLiteral("capo"), QString::number(s.nCapo));
}

// Written once, in the first measure. The MusicXML schema fixes the order of the children
// (divisions, key, time, staves, clefs, staff details), so a new element must go in at its own
// place.
void WriteAttributes(QXmlStreamWriter& xml, const FormState& s)
{
    xml.writeStartElement(QStringLiteral("attributes"));
    // One division per quarter note, so a duration of 1 anywhere in the file means one beat.
    xml.writeTextElement(QStringLiteral("divisions"), QStringLiteral("1"));
    WriteKey(xml, s.nKey, s.nScaleType, s.nMode);
    xml.writeStartElement(QStringLiteral("time"));
    xml.writeTextElement(QStringLiteral("beats"), QString::number(kBeatsPerMeasure));
    xml.writeTextElement(QStringLiteral("beat-type"), QStringLiteral("4"));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("staves"), QStringLiteral("2"));
    WriteClef(xml, kNotationStaff, "G", 2, -1);
    WriteClef(xml, kTabStaff, "TAB", 5, 0);
    xml.writeStartElement(QStringLiteral("staff-details"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(kTabStaff));
    // The capo is written only on the tuned path; the other branch describes six strings from the
    // two tables at the top.
    if (IsTuned(s)) {
        WriteTunedStaff(xml, s);
    } else {
        xml.writeTextElement(QStringLiteral("staff-lines"), QStringLiteral("6"));
        for (int line = 1; line <= 6; ++line) {
            xml.writeStartElement(QStringLiteral("staff-tuning"));
            xml.writeAttribute(QStringLiteral("line"), QString::number(line));
            xml.writeTextElement(QStringLiteral("tuning-step"), QLatin1String(kTuningSteps[line - 1]));
            xml.writeTextElement(QStringLiteral("tuning-octave"), QString::number(kTuningOctaves[line - 1]));
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The tempo goes out twice: the metronome mark is what a reader sees, the sound element is what
// playback uses.
void WriteTempo(QXmlStreamWriter& xml, int nBpm)
{
    xml.writeStartElement(QStringLiteral("direction"));
    xml.writeAttribute(QStringLiteral("placement"), QStringLiteral("above"));
    xml.writeStartElement(QStringLiteral("direction-type"));
    xml.writeStartElement(QStringLiteral("metronome"));
    xml.writeTextElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
    xml.writeTextElement(QStringLiteral("per-minute"), QString::number(nBpm));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("staff"), QString::number(kNotationStaff));
    // Qt keeps an empty element open for attributes until something else is written, so the tempo
    // attribute must follow at once.
    xml.writeEmptyElement(QStringLiteral("sound"));
    xml.writeAttribute(QStringLiteral("tempo"), QString::number(nBpm));
    xml.writeEndElement();
}

// One played note on one staff: its pitch on both, its string and fret on
// the tab staff.
void WriteNote(QXmlStreamWriter& xml, const Pitch& pitch, int nStaff, int nString, int nFret)
{
    // The schema fixes the order here too: pitch, duration, voice, type, stem, staff, notations.
    xml.writeStartElement(QStringLiteral("note"));
    xml.writeStartElement(QStringLiteral("pitch"));
    xml.writeTextElement(QStringLiteral("step"), QString(pitch.step));
    if (pitch.nAlter != 0)
        xml.writeTextElement(QStringLiteral("alter"), QString::number(pitch.nAlter));
    xml.writeTextElement(QStringLiteral("octave"), QString::number(pitch.nOctave));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("duration"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("voice"), QString::number(nStaff == kTabStaff ? kTabVoice : kNotationVoice));
    xml.writeTextElement(QStringLiteral("type"), QStringLiteral("quarter"));
    // The tab staff shows fret numbers only; the rhythm's stems stand on the notation staff.
    if (nStaff == kTabStaff)
        xml.writeTextElement(QStringLiteral("stem"), QStringLiteral("none"));
    xml.writeTextElement(QStringLiteral("staff"), QString::number(nStaff));
    if (nStaff == kTabStaff) {
        xml.writeStartElement(QStringLiteral("notations"));
        xml.writeStartElement(QStringLiteral("technical"));
        // MusicXML counts strings from the highest, while the staff-tuning lines count from the
        // lowest; nString goes out as it came.
        xml.writeTextElement(QStringLiteral("string"), QString::number(nString));
        xml.writeTextElement(QStringLiteral("fret"), QString::number(nFret));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The beats a last measure leaves over, as one rest: a quarter, a half or a
// dotted half; a measure of no notes is one whole-measure rest.
void WriteRest(QXmlStreamWriter& xml, int nBeats, int nStaff)
{
    // Expects nBeats from 1 to 4. A full measure is marked as such and has no type; 3 beats become
    // a half with a dot, 2 + 1.
    xml.writeStartElement(QStringLiteral("note"));
    xml.writeEmptyElement(QStringLiteral("rest"));
    if (nBeats == kBeatsPerMeasure)
        xml.writeAttribute(QStringLiteral("measure"), QStringLiteral("yes"));
    xml.writeTextElement(QStringLiteral("duration"), QString::number(nBeats));
    xml.writeTextElement(QStringLiteral("voice"), QString::number(nStaff == kTabStaff ? kTabVoice : kNotationVoice));
    if (nBeats < kBeatsPerMeasure) {
        xml.writeTextElement(QStringLiteral("type"), QLatin1String(nBeats == 1 ? "quarter" : "half"));
        if (nBeats == 3)
            xml.writeEmptyElement(QStringLiteral("dot"));
    }
    xml.writeTextElement(QStringLiteral("staff"), QString::number(nStaff));
    xml.writeEndElement();
}

// Worked out once in PlayedNotes and then written to both staves, so the two cannot disagree.
struct PlayedNote {
    Pitch pitch;
    int nString;
    int nFret;
};

// Takes at most four notes, since the rest is what they leave of the measure. Measure 1 also
// carries the attributes and the tempo, which hold for the whole part.
void WriteMeasure(QXmlStreamWriter& xml, const FormState& s, std::span<const PlayedNote> notes, int nNumber,
                  bool bLast)
{
    xml.writeStartElement(QStringLiteral("measure"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(nNumber));
    if (nNumber == 1) {
        WriteAttributes(xml, s);
        WriteTempo(xml, s.nBPM);
    }
    const int rest = kBeatsPerMeasure - int(notes.size());
    for (int staff : {kNotationStaff, kTabStaff}) {
        if (staff == kTabStaff) {
            // Moves the position back to the start of the measure for the second staff. A full
            // measure is right because notes and rest together fill four beats, as with 3 notes
            // and a rest of 1.
            xml.writeStartElement(QStringLiteral("backup"));
            xml.writeTextElement(QStringLiteral("duration"), QString::number(kBeatsPerMeasure));
            xml.writeEndElement();
        }
        for (const PlayedNote& n : notes)
            WriteNote(xml, n.pitch, staff, n.nString, n.nFret);
        if (rest > 0)
            WriteRest(xml, rest, staff);
    }
    if (bLast) {
        xml.writeStartElement(QStringLiteral("barline"));
        xml.writeAttribute(QStringLiteral("location"), QStringLiteral("right"));
        xml.writeTextElement(QStringLiteral("bar-style"), QStringLiteral("light-heavy"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The id P1 must match the part element written in PlayListMusicXml, and P1-I1 ties the MIDI
// settings to the instrument.
void WritePartList(QXmlStreamWriter& xml, const FormState& s)
{
    xml.writeStartElement(QStringLiteral("part-list"));
    xml.writeStartElement(QStringLiteral("score-part"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
    xml.writeTextElement(QStringLiteral("part-name"), QStringLiteral("Guitar"));
    xml.writeStartElement(QStringLiteral("score-instrument"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1-I1"));
    xml.writeTextElement(QStringLiteral("instrument-name"), QStringLiteral("Guitar"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("midi-instrument"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1-I1"));
    xml.writeTextElement(QStringLiteral("midi-channel"), QStringLiteral("1"));
    // MusicXML counts programs from 1.
    xml.writeTextElement(QStringLiteral("midi-program"),
                         QString::number(SoundProgramByte(qMax(0, s.nSound)) + 1));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// Turns the play list into spelled notes, in playing order. The MIDI note settles both the name's
// pitch class and, through SpelledPitch, the octave.
std::vector<PlayedNote> PlayedNotes(const FormState& s)
{
    std::vector<PlayedNote> notes;
    // A fixed buffer that PlayListOf fills; only the first n entries are read.
    PatternNote list[kMaxPlayNotes];
    const int n = PlayListOf(s, list);
    for (int i = 0; i < n; ++i) {
        const PatternNote& e = list[i];
        const int fret = NeckFret(s, e);
        const int midi = SoundingMidi(s, e.nString, fret);
        // Semitones count from A, which MIDI note 21 is.
        const QString name =
            QString::fromStdString(GetSpelledNoteName(s.nKey, s.nScaleType, PitchClassFromA(midi)));
        notes.push_back({SpelledPitch(midi, name), e.nString, fret});
    }
    return notes;
}
}  // namespace

// Builds the whole document in memory and returns its bytes; writing them to a file is left to the
// caller.
QByteArray PlayListMusicXml(const FormState& s)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
                                "\"http://www.musicxml.org/dtds/partwise.dtd\">"));
    xml.writeStartElement(QStringLiteral("score-partwise"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml.writeStartElement(QStringLiteral("work"));
    xml.writeTextElement(QStringLiteral("work-title"), PatternHeading(s.nKey, s.nScaleType, s.nMode,
                                                                      ShownPatternKind(s), s.nPatternIndex));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identification"));
    xml.writeStartElement(QStringLiteral("encoding"));
    xml.writeTextElement(QStringLiteral("software"), QStringLiteral("Modora " MODORA_VERSION));
    // Accidentals follow from each pitch and the key signature.
    xml.writeEmptyElement(QStringLiteral("supports"));
    xml.writeAttribute(QStringLiteral("element"), QStringLiteral("accidental"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("no"));
    xml.writeEndElement();
    xml.writeEndElement();
    WritePartList(xml, s);

    xml.writeStartElement(QStringLiteral("part"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
    const std::vector<PlayedNote> notes = PlayedNotes(s);
    // Rounds up to whole measures: 9 notes give 12 / 4 = 3. No notes give 0, raised to 1, so the
    // part still holds one measure with a rest.
    const int measures = std::max(1, int(notes.size() + kBeatsPerMeasure - 1) / kBeatsPerMeasure);
    for (int m = 0; m < measures; ++m) {
        const size_t first = size_t(m) * kBeatsPerMeasure;
        // With 9 notes the third measure starts at 8 and takes min(4, 9 - 8) = 1 note. The inner
        // min keeps the unsigned subtraction from going below zero.
        const size_t count = std::min<size_t>(kBeatsPerMeasure, notes.size() - std::min(first, notes.size()));
        WriteMeasure(xml, s, std::span<const PlayedNote>(notes).subspan(std::min(first, notes.size()), count),
                     m + 1, m == measures - 1);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}
