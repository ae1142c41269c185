/*
 * Looks up the user's wording for an entry of the form's lists. The table is never read at run
 * time: it only marks each English text, under the context "Lists", for the translation tools, and
 * ShownListText asks for the translation under that same context. The two are tied by nothing but
 * the text itself, so a text changed in one place must change here too.
 */
#include "ui/ListTexts.h"

#include <QCoreApplication>

namespace {
// Every entry the lists show, so that the translation tools find them; the
// same texts as the tables of keys, patterns, scale types, modes and sounds.
[[maybe_unused]] const char* const kListEntries[] = {
    QT_TRANSLATE_NOOP("Lists", "C   - no sharps or flats"),
    QT_TRANSLATE_NOOP("Lists", "G   - 1 sharp"),
    QT_TRANSLATE_NOOP("Lists", "D   - 2 sharps"),
    QT_TRANSLATE_NOOP("Lists", "A   - 3 sharps"),
    QT_TRANSLATE_NOOP("Lists", "E   - 4 sharps"),
    QT_TRANSLATE_NOOP("Lists", "B   - 5 sharps"),
    QT_TRANSLATE_NOOP("Lists", "F# - 6 sharps"),
    QT_TRANSLATE_NOOP("Lists", "C# - 7 sharps"),
    QT_TRANSLATE_NOOP("Lists", "F   - 1 flat"),
    QT_TRANSLATE_NOOP("Lists", "Bb - 2 flats"),
    QT_TRANSLATE_NOOP("Lists", "Eb - 3 flats"),
    QT_TRANSLATE_NOOP("Lists", "Ab - 4 flats"),
    QT_TRANSLATE_NOOP("Lists", "Db - 5 flats"),
    QT_TRANSLATE_NOOP("Lists", "Gb - 6 flats"),
    QT_TRANSLATE_NOOP("Lists", "Cb - 7 flats"),
    QT_TRANSLATE_NOOP("Lists", "CAGED 1"),
    QT_TRANSLATE_NOOP("Lists", "CAGED 2"),
    QT_TRANSLATE_NOOP("Lists", "CAGED 3"),
    QT_TRANSLATE_NOOP("Lists", "CAGED 4"),
    QT_TRANSLATE_NOOP("Lists", "CAGED 5"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 1"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 2"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 3"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 4"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 5"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 6"),
    QT_TRANSLATE_NOOP("Lists", "3 per string 7"),
    QT_TRANSLATE_NOOP("Lists", "Horizontal   1"),
    QT_TRANSLATE_NOOP("Lists", "Horizontal   2"),
    QT_TRANSLATE_NOOP("Lists", "Open Position"),
    QT_TRANSLATE_NOOP("Lists", "Major"),
    QT_TRANSLATE_NOOP("Lists", "Natural Minor"),
    QT_TRANSLATE_NOOP("Lists", "Harmonic Minor"),
    QT_TRANSLATE_NOOP("Lists", "Melodic Minor"),
    QT_TRANSLATE_NOOP("Lists", "Pentatonic"),
    QT_TRANSLATE_NOOP("Lists", "Minor Pentatonic"),
    QT_TRANSLATE_NOOP("Lists", "Blues"),
    QT_TRANSLATE_NOOP("Lists", "Major (Ionian)"),
    QT_TRANSLATE_NOOP("Lists", "Dorian"),
    QT_TRANSLATE_NOOP("Lists", "Phrygian"),
    QT_TRANSLATE_NOOP("Lists", "Lydian"),
    QT_TRANSLATE_NOOP("Lists", "Mixolydian"),
    QT_TRANSLATE_NOOP("Lists", "Minor (Aeolian)"),
    QT_TRANSLATE_NOOP("Lists", "Locrian"),
    QT_TRANSLATE_NOOP("Lists", "Acoustic (nylon)"),
    QT_TRANSLATE_NOOP("Lists", "Acoustic (steel)"),
    QT_TRANSLATE_NOOP("Lists", "Electric  (jazz)"),
    QT_TRANSLATE_NOOP("Lists", "Electric  (clean)"),
    QT_TRANSLATE_NOOP("Lists", "Electric  (muted)"),
    QT_TRANSLATE_NOOP("Lists", "Overdriven "),
    QT_TRANSLATE_NOOP("Lists", "Distortion"),
    QT_TRANSLATE_NOOP("Lists", "Harmonics"),
};
}  // namespace

// The English text is the lookup key and must match the marked entry character for character,
// spaces included: "G   - 1 sharp" has three spaces after the letter and "Overdriven " ends in
// one. A text that no installed translation knows comes back unchanged, so an entry left out of
// the table still shows, but in English.
QString ShownListText(const char* strText)
{
    // The context must stay "Lists", as in the table above; under another name the lookup would
    // miss and the lists would fall back to English.
    return QCoreApplication::translate("Lists", strText);
}
