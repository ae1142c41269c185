// German note names on the neck: H for B and B for B flat, on the notes
// and at the nut, in the cells' labels and in the picture; every other
// name as in English.
#include <gtest/gtest.h>

#include "neck/GuitarNeck.h"
#include "neck/NeckPictureSupport.h"
#include "theory/NoteNames.h"

using namespace necktest;

namespace {
constexpr int kKeyC = 0;
constexpr int kKeyF = 8;
constexpr int kKeyCSharp = 7;
constexpr int kKeyCb = 14;
constexpr int kMajor = 0;
}  // namespace

TEST(GermanNoteNames, ByHand)
{
    const struct {
        const char* english;
        const char* german;
    } rows[] = {{"B", "H"},   {"Bb", "B"}, {"B#", "H#"}, {"Bbb", "Bb"}, {"B3", "H3"}, {"Bb2", "B2"},
                {"C", "C"},   {"Cb", "Cb"}, {"Eb", "Eb"}, {"A#", "A#"}, {"E4", "E4"}, {"", ""}};
    for (const auto& r : rows)
        EXPECT_EQ(GermanNoteName(r.english), r.german) << r.english;
}

// Every cell of a key's neck: the German label is the English one but for
// the B family, worked out by hand per key: C major's B (the B string open,
// the A string's second fret), F major's B flat, C# major's B#, Cb major's
// Cb and Bb (its B flat: "B").
TEST(GermanNoteNames, TheNeckLabelsEveryCellAsGermanWritesIt)
{
    const struct {
        int key;
        int row, fret;  // a cell of the B family
        const char* english;
        const char* german;
    } rows[] = {{kKeyC, 1, 0, "B", "H"},
                {kKeyC, 4, 2, "B", "H"},
                {kKeyF, 4, 1, "Bb", "B"},
                {kKeyCSharp, 4, 3, "B#", "H#"},
                {kKeyCb, 4, 1, "Bb", "B"}};
    for (const auto& r : rows) {
        CGuitarNeck english;
        CGuitarNeck german;
        german.SetGermanNoteNames(true);
        english.LabelCells(r.key, kMajor);
        german.LabelCells(r.key, kMajor);
        EXPECT_EQ(english.Cell(r.row, r.fret).m_strLabel, r.english) << r.key;
        EXPECT_EQ(german.Cell(r.row, r.fret).m_strLabel, r.german) << r.key;
        for (int row = 0; row < kNeckStrings; ++row)
            for (int fret = 0; fret <= english.NumFrets(); ++fret) {
                const std::string& e = english.Cell(row, fret).m_strLabel;
                if (e.empty() || e[0] != 'B')
                    EXPECT_EQ(german.Cell(row, fret).m_strLabel, e) << r.key << " " << row << ":" << fret;
                else
                    EXPECT_NE(german.Cell(row, fret).m_strLabel, e) << r.key << " " << row << ":" << fret;
            }
    }
}

// The picture: the German neck is the English one with "H" written where
// English writes "B", on the note and at the nut.
TEST(GermanNoteNames, ThePictureReadsH)
{
    auto make = [](CGuitarNeck& neck, bool bGerman, const char* nutName) {
        UseTestColours(neck);
        neck.SetStrings({64, 59, 55, 50, 45, 40, 35}, {"E", nutName, "G", "D", "A", "E", nutName}, true);
        neck.SetGermanNoteNames(bGerman);
        neck.LabelCells(kKeyC, kMajor);
        neck.DrawNote(nullptr, 5, 2, 1, kNoteBack, kNoteText, 0, 0);  // the A string's B
    };
    CGuitarNeck english;
    CGuitarNeck german;
    CGuitarNeck reference;
    make(english, false, "B");
    make(german, true, "B");
    make(reference, false, "H");
    reference.Cell(4, 2).m_strLabel = "H";
    const QImage g = Render(german);
    EXPECT_EQ(g, Render(reference));
    EXPECT_NE(g, Render(english));
}
