// The neck model: cell notes and labels, the display operations, and which
// operations ask the neck's window to repaint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "neck/GuitarNeck.h"

namespace {
// Key and scale numbers as the neck's labelling takes them. G and Db are used because they spell
// the same fret differently, F# and Gb.
constexpr int kKeyC = 0;
constexpr int kKeyG = 1;
constexpr int kKeyDb = 12;
constexpr int kMajor = 0;

// Counts the repaint requests and draws nothing, so a test can tell how often the neck asked.
class CCountingWindow : public INeckWindow {
public:
    void RedrawNeck() override { ++m_nRedraws; }
    int m_nRedraws = 0;
};

// Reads the labels of frets 0 to nFrets - 1. Rows count from 0 at the high E, so string n is row n
// - 1 and the low E is row 5.
std::vector<std::string> RowLabels(const CGuitarNeck& neck, int nRow, int nFrets)
{
    std::vector<std::string> labels;
    for (int f = 0; f < nFrets; ++f)
        labels.push_back(neck.Cell(nRow, f).m_strLabel);
    return labels;
}
}  // namespace

TEST(NeckModel, NewNeckCarriesPairNamesAndShowsNothing)
{
    const CGuitarNeck neck;
    EXPECT_EQ(neck.NumFrets(), 12);
    // Thirteen labels, the open string and twelve frets. With no key chosen yet, a note between
    // two naturals carries both its names.
    const std::vector<std::string> lowE = {"E", "F", "F#Gb", "G", "G#Ab", "A", "A#Bb",
                                           "B", "C", "C#Db", "D", "D#Eb", "E"};
    EXPECT_EQ(RowLabels(neck, 0, 13), lowE);
    EXPECT_EQ(RowLabels(neck, 5, 13), lowE);
    // Row 4 is string 5, the A string, and row 1 is string 2, the B string.
    EXPECT_EQ(neck.Cell(4, 0).m_strLabel, "A");
    EXPECT_EQ(neck.Cell(1, 0).m_strLabel, "B");
    // Checks the cells above fret 12 too: they exist whatever the fret count and must start
    // hidden.
    for (int row = 0; row < kNeckStrings; ++row)
        for (int f = 0; f < kNeckCells; ++f)
            EXPECT_EQ(neck.Cell(row, f).m_bShown, 0) << row << ":" << f;
}

TEST(NeckModel, LabelCellsSpellsAsTheKeyDoes)
{
    CGuitarNeck neck;
    neck.LabelCells(kKeyDb, kMajor);
    // Two frets above the low E is the note that Db major calls Gb and G major calls F#.
    EXPECT_EQ(neck.Cell(5, 2).m_strLabel, "Gb");
    neck.LabelCells(kKeyG, kMajor);
    EXPECT_EQ(neck.Cell(5, 2).m_strLabel, "F#");
    // Above the last fret the labels stay as they were.
    EXPECT_EQ(neck.Cell(5, 14).m_strLabel, "F#Gb");
}

TEST(NeckModel, NonKeyShapeReachesTheLastFretOnly)
{
    CGuitarNeck neck;
    // The last fret is included: cells 0 to 17 take the new shape and those from 18 up keep the
    // initial shape 1.
    neck.SetNumFrets(17);
    neck.SetNonKeyShape(2);
    EXPECT_EQ(neck.NonKeyShape(), 2);
    for (int row = 0; row < kNeckStrings; ++row)
        for (int f = 0; f < kNeckCells; ++f)
            EXPECT_EQ(neck.Cell(row, f).m_nShape, f <= 17 ? 2 : 1) << row << ":" << f;
}

TEST(NeckModel, ScaleNotesShowWhiteWithTheTonicInTheKeyShape)
{
    struct Case {
        int nNoteDisplay;
        int nShownDisplay;
    };
    // Pairs the note display asked for with the one the F cell ends up with. Mode 1 leaves this
    // note, which is not the tonic, with display 2, the same as mode 2.
    for (const Case c : {Case{0, 0}, {1, 2}, {2, 2}}) {
        CGuitarNeck neck;
        // Every note starts shown, so the F# hidden at the end was switched off by the scale pass,
        // and fret 20, beyond the 12 frets, is shown because the pass did not reach it.
        neck.AllNotesOn();
        neck.SetNoteDisplay(c.nNoteDisplay, kKeyC, kMajor);
        // The key shape and the other shape differ, so the tonic can be told from the remaining
        // scale notes.
        neck.SetKeyShape(1);
        neck.SetNonKeyShape(0);
        neck.ShowScaleNotes(kKeyC, kMajor, 0);
        const NeckCell& c8 = neck.Cell(5, 8);  // C, the tonic
        const NeckCell& f1 = neck.Cell(5, 1);  // F
        const NeckCell& fSharp = neck.Cell(5, 2);
        EXPECT_EQ(c8.m_bShown, 1);
        EXPECT_EQ(c8.m_nShape, 1);
        EXPECT_EQ(f1.m_bShown, 1);
        EXPECT_EQ(f1.m_nShape, 0);
        EXPECT_EQ(f1.m_nDisplay, c.nShownDisplay) << "label mode " << c.nNoteDisplay;
        EXPECT_EQ(f1.m_crBack, 0xFFFFFFu);
        EXPECT_EQ(f1.m_crText, 0x000000u);
        EXPECT_EQ(fSharp.m_bShown, 0);
        // Past the last fret the cells are left alone.
        EXPECT_EQ(neck.Cell(5, 20).m_bShown, 1);
    }
}

TEST(NeckModel, ClearNotesOnlyHidesTheNotes)
{
    CGuitarNeck neck;
    // Gives the cells labels, shapes and colours that differ from a new neck's, so that a clear
    // which reset any of them would show up.
    neck.AllNotesOn();
    neck.LabelCells(kKeyG, kMajor);
    neck.SetNonKeyShape(0);
    neck.SetNonKeyBackColor(0x123456);
    neck.DrawNote(nullptr, 2, 5, 1, 0x00FF00, 0x0000FF, 3, 0);
    // A copy taken before the clear. With only its shown flags set to 0 it becomes the expected
    // result, so the comparison covers every other field of the cells.
    CGuitarNeck::Cells before = neck.AllCells();
    neck.ClearNotes();
    for (auto& row : before)
        for (NeckCell& cell : row)
            cell.m_bShown = 0;
    EXPECT_EQ(neck.AllCells(), before);
}

TEST(NeckModel, FingerDrawnIntoANoteStaysItsLabel)
{
    CGuitarNeck neck;
    // The arguments after the position are shape, back colour, text colour, finger and display.
    // String 2 is row 1, and finger 3 replaces the note name there.
    neck.DrawNote(nullptr, 2, 5, 0, 0x00FF00, 0x0000FF, 3, 0);
    EXPECT_EQ(neck.Cell(1, 5).m_strLabel, "3");
    // The player's highlight draws with finger 0: the digit stays.
    neck.DrawNote(nullptr, 2, 5, 0, 0xFF0000, 0xFFFFFF, 0, 0);
    const NeckCell& cell = neck.Cell(1, 5);
    EXPECT_EQ(cell.m_strLabel, "3");
    EXPECT_EQ(cell.m_crBack, 0xFF0000u);
    EXPECT_EQ(cell.m_crText, 0xFFFFFFu);
    EXPECT_EQ(cell.m_bShown, 1);
    // With no text shown the finger is not kept.
    neck.DrawNote(nullptr, 2, 6, 0, 0xFF0000, 0xFFFFFF, 4, 2);
    EXPECT_EQ(neck.Cell(1, 6).m_strLabel, "F");
    EXPECT_EQ(neck.Cell(1, 6).m_nDisplay, 2);
}

TEST(NeckModel, NotesOffTheNeckAreIgnored)
{
    CGuitarNeck neck;
    CCountingWindow wnd;
    const CGuitarNeck::Cells before = neck.AllCells();
    struct Position {
        int nString;
        int nFret;
    };
    // Strings run from 1 to 6 and frets from 1 to 24 here. Fret 0 is refused although the neck has
    // cells for the open strings. The call still returns 0, so a caller can't tell from the result
    // that nothing was drawn.
    for (const Position p : {Position{0, 5}, {7, 5}, {-1, 5}, {1, 0}, {1, 25}, {6, -2}})
        EXPECT_EQ(neck.DrawNote(&wnd, std::int16_t(p.nString), std::int16_t(p.nFret), 1, 0, 0, 2, 0), 0);
    EXPECT_EQ(neck.AllCells(), before);
    EXPECT_EQ(wnd.m_nRedraws, 0);
    // The far corner of the neck, string 6 at fret 24, is the last position accepted, and drawing
    // there repaints once.
    neck.DrawNote(&wnd, 6, 24, 1, 0, 0, 2, 0);
    EXPECT_EQ(neck.Cell(5, 24).m_strLabel, "2");
    EXPECT_EQ(wnd.m_nRedraws, 1);
}

TEST(NeckModel, FretCountsPastTheNeckTouchNoCellBeyondIt)
{
    CGuitarNeck neck;
    // The count is far above the cells a row has, so each loop over the frets has to stop at the
    // last cell by itself.
    neck.SetNumFrets(200);
    neck.LabelCells(kKeyDb, kMajor);
    neck.SetNonKeyShape(0);
    neck.ShowScaleNotes(kKeyDb, kMajor, 0);
    // Written up to fret 24 and no further.
    EXPECT_EQ(neck.Cell(5, 23).m_strLabel, "Eb");
    // Cells start with shape 1, so the 0 shows that the shape setter did reach fret 24.
    EXPECT_EQ(neck.Cell(5, 24).m_nShape, 0);
}

TEST(NeckModel, VisibleChangesAskTheOwnerToRepaint)
{
    struct Case {
        const char* pszName;
        std::function<void(CGuitarNeck&)> op;
        int nRedraws;
    };
    // The counts are exact, so an extra repaint fails as well as a missing one. An operation that
    // calls others adds up their requests, and a change inside such a call can alter its count.
    const std::vector<Case> cases = {
        {"SetOwner", [](CGuitarNeck&) {}, 0},
        {"ClearNotes", [](CGuitarNeck& n) { n.ClearNotes(); }, 1},
        {"AllNotesOn", [](CGuitarNeck& n) { n.AllNotesOn(); }, 1},
        {"LabelCells", [](CGuitarNeck& n) { n.LabelCells(kKeyC, kMajor); }, 0},
        {"SetNoteDisplay", [](CGuitarNeck& n) { n.SetNoteDisplay(1, kKeyC, kMajor); }, 1},
        // both colour passes repaint, then the pass itself
        {"ShowScaleNotes", [](CGuitarNeck& n) { n.ShowScaleNotes(kKeyC, kMajor, 0); }, 3},
        {"SetNumFrets", [](CGuitarNeck& n) { n.SetNumFrets(15); }, 1},
        {"SetNonKeyShape", [](CGuitarNeck& n) { n.SetNonKeyShape(1); }, 1},
        {"SetNonKeyBackColor", [](CGuitarNeck& n) { n.SetNonKeyBackColor(1); }, 1},
        {"SetNonKeyTextColor", [](CGuitarNeck& n) { n.SetNonKeyTextColor(1); }, 1},
        {"SetNeckBackColor", [](CGuitarNeck& n) { n.SetNeckBackColor(1); }, 1},
        {"SetBorderColor", [](CGuitarNeck& n) { n.SetBorderColor(1); }, 1},
        {"SetFretColor", [](CGuitarNeck& n) { n.SetFretColor(1); }, 1},
        {"SetStringColor", [](CGuitarNeck& n) { n.SetStringColor(1); }, 1},
        {"SetFretMarkers", [](CGuitarNeck& n) { n.SetFretMarkers(0); }, 1},
        {"SetBoardHeight", [](CGuitarNeck& n) { n.SetBoardHeight(100); }, 1},
        {"SetBoardWidth", [](CGuitarNeck& n) { n.SetBoardWidth(100); }, 1},
        {"SetKeyShape", [](CGuitarNeck& n) { n.SetKeyShape(1); }, 0},
        {"SetKeyBackColor", [](CGuitarNeck& n) { n.SetKeyBackColor(1); }, 0},
        {"SetKeyTextColor", [](CGuitarNeck& n) { n.SetKeyTextColor(1); }, 0},
        {"SetNeckRect", [](CGuitarNeck& n) { n.SetNeckRect(0, 0, 100, 100); }, 0},
        {"SetFontSize", [](CGuitarNeck& n) { n.SetFontSize(100); }, 0},
        {"SetPenThick", [](CGuitarNeck& n) { n.SetPenThick(5); }, 0},
        {"DrawNote to no window", [](CGuitarNeck& n) { n.DrawNote(nullptr, 1, 1, 1, 0, 0, 0, 0); }, 0},
    };
    for (const Case& c : cases) {
        // A fresh neck and window for each case, with the owner set before the operation, so that
        // the count holds that operation's requests alone.
        CGuitarNeck neck;
        CCountingWindow wnd;
        neck.SetOwner(&wnd);
        c.op(neck);
        EXPECT_EQ(wnd.m_nRedraws, c.nRedraws) << c.pszName;
    }
}

TEST(NeckModel, DrawNoteRepaintsTheWindowItIsGiven)
{
    CGuitarNeck neck;
    CCountingWindow owner;
    CCountingWindow other;
    neck.SetOwner(&owner);
    // The request goes to the window passed in, even when the neck has another owner. This is also
    // why drawing to a null window leaves the owner's count at 0.
    neck.DrawNote(&other, 3, 4, 1, 0, 0, 0, 0);
    EXPECT_EQ(other.m_nRedraws, 1);
    EXPECT_EQ(owner.m_nRedraws, 0);
}
