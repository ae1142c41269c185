// The selection's rules without a form: each choice from a stored selection,
// and the state, the messages and the changes the form shows, once each. The expected
// places, ranges and list positions are worked out by hand from the key
// positions, the anchors and the pattern listing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/Kivra01Doc.h"
#include "patterns/Selection.h"

namespace {
const QString kNotEnoughFrets = QStringLiteral("Not enough frets to display scale.");
const QString kNoSuchPattern = QStringLiteral(
    "Pattern does not exist for selected scale type. Try selecting a pattern common to all scales such as CAGED 1 "
    "and then change scale type");

// What a change shows, in the order the form shows it, in words.
std::string Describe(const SelectionChange& c)
{
    std::vector<std::string> parts;
    const auto add = [&parts](bool bOn, const char* what) {
        if (bOn)
            parts.emplace_back(what);
    };
    add(c.player == PlayerChange::Stop, "stop");
    add(c.bAllLists, "all lists");
    for (SelectionMessage m : c.messages)
        parts.emplace_back(m == SelectionMessage::NotEnoughFrets ? "say not enough frets" : "say no such pattern");
    add(c.bKeyShown, "key back");
    add(c.bScaleTypeShown, "scale type back");
    add(c.bPatternShown, "pattern back");
    add(c.bPatternsRelisted, "patterns relisted");
    add(c.bRangeReset, "range reset");
    if (c.fromShown)
        parts.push_back("from " + std::to_string(*c.fromShown));
    if (c.toShown)
        parts.push_back("to " + std::to_string(*c.toShown));
    add(c.bRespell, "respell");
    add(c.player == PlayerChange::RewindAndHalt, "rewind");
    add(c.player == PlayerChange::Halt || c.player == PlayerChange::RewindAndHalt, "halt");
    add(c.bPlayListBuilt, "new play list");
    add(c.bRedraw, "redraw");
    add(c.bAllNotesSwitched, "all notes shown");
    add(c.bSave, "save");
    add(c.bScaleInfo, "scale info");
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

// What a key, a mode or a scale type is followed by, once whichever way
// the choice went.
const std::string kAfterKey = "respell, rewind, halt, redraw, save, scale info";
const std::string kAfterScaleType =
    "patterns relisted, range reset, respell, rewind, halt, new play list, redraw, save, scale info";
const std::string kAfterPattern = "range reset, new play list, redraw, save";
const std::string kAfterRange = "new play list, redraw, save";

struct Stored {
    int nKey, nScaleType, nMode, nPatternSel, nPatternKind, nNumFrets, nFrom, nTo;
};

// The state a choice leaves, as far as the rules decide it.
struct Left {
    int nKey, nScaleType, nMode, nPatternSel, nPatternKind, nPatternIndex, nFretOffset, nFrom, nTo, nPlayCount;
};

struct Case {
    const char* szWhat;
    Stored stored;
    std::function<SelectionChange(CSelection&)> choose;
    bool bAccepted;
    Left left;
    QStringList messages;
    std::string shown;
};

const Stored kCMajorCaged1 = {0, 0, 0, 0, kKindCaged, 24, 0, 14};
const Stored kC3PerString7On12 = {0, 0, 0, 11, kKindThreePerString, 12, 0, 17};
const Stored kC3PerString7On24 = {0, 0, 0, 11, kKindThreePerString, 24, 0, 17};
const Stored kECaged2On12 = {4, 0, 0, 1, kKindCaged, 12, 0, 16};
const Stored kCMajorHorizontal1 = {0, 0, 0, 12, kKindHorizontal, 24, 0, 23};
const Stored kCBluesHorizontal1 = {0, 6, 8, 7, kKindHorizontal, 24, 0, 15};
const Stored kCMajor3PerString5 = {0, 0, 0, 9, kKindThreePerString, 24, 0, 17};
const Stored kCMajor3PerString2 = {0, 0, 0, 6, kKindThreePerString, 24, 0, 17};

const Case kCases[] = {
    // Key G: E position 3, CAGED 1 of Major 3 - 1 = 2, four frets wide.
    {"a key that fits", kCMajorCaged1, [](CSelection& s) { return s.ChooseKey(1); }, true,
     {1, 0, 0, 0, kKindCaged, 0, 2, 0, 14, 30}, {}, kAfterKey},
    // Key F, "3 per string 7": 13 + 11 = 24 ends on 29, so an octave lower, 12..17.
    {"a key placed an octave lower", kC3PerString7On24, [](CSelection& s) { return s.ChooseKey(8); }, true,
     {8, 0, 0, 11, kKindThreePerString, 6, 12, 0, 17, 36}, {}, kAfterKey},
    // On 12 frets key C lies on 7..12; key F fits neither at 24 nor at 12.
    {"a key that does not fit", kC3PerString7On12, [](CSelection& s) { return s.ChooseKey(8); }, false,
     {0, 0, 0, 11, kKindThreePerString, 6, 7, 0, 17, 36}, {kNotEnoughFrets},
     "say not enough frets, key back, " + kAfterKey},
    {"a mode", kCMajorCaged1, [](CSelection& s) { return s.ChooseMode(1); }, true,
     {0, 0, 1, 0, kKindCaged, 0, 7, 0, 14, 30}, {}, kAfterKey},
    // Key E on 12 frets: "CAGED 2" lies on 1..5; "Horizontal   1" at 12 is
    // 17 frets wide and 0 is below fret 1. The range is reset all the same.
    {"a pattern that does not fit", kECaged2On12, [](CSelection& s) { return s.ChoosePattern(12); }, false,
     {4, 0, 0, 1, kKindCaged, 1, 1, 0, 16, 34}, {kNotEnoughFrets},
     "stop, say not enough frets, pattern back, " + kAfterPattern},
    {"a pattern that fits", kCMajorCaged1, [](CSelection& s) { return s.ChoosePattern(12); }, true,
     {0, 0, 0, 12, kKindHorizontal, 0, 8, 0, 23, 48}, {}, "stop, " + kAfterPattern},
    {"a pentatonic type under 3 per string 5", kCMajor3PerString5,
     [](CSelection& s) { return s.ChooseScaleType(4, 9, 0); }, false,
     {0, 0, 0, 9, kKindThreePerString, 4, 15, 0, 17, 36}, {kNoSuchPattern},
     "say no such pattern, scale type back"},
    // Blues lists nine names, "Horizontal   1" at 7; it lies at E2 = 6, eight
    // frets wide; the tonic mark is 8.
    {"fourteen names to nine", kCMajorHorizontal1, [](CSelection& s) { return s.ChooseScaleType(6, 12, 0); }, true,
     {0, 6, 8, 7, kKindHorizontal, 0, 6, 0, 15, 32}, {}, kAfterScaleType},
    // Back to Major: position 12 again, the mode the mode list shows.
    {"nine names to fourteen", kCBluesHorizontal1, [](CSelection& s) { return s.ChooseScaleType(0, 7, 3); }, true,
     {0, 0, 3, 12, kKindHorizontal, 0, 8, 0, 23, 48}, {}, kAfterScaleType},
    // "3 per string 2" stands at 6 in both lists; Pentatonic's lies at A = 3.
    {"a 3 per string pattern both lists hold", kCMajor3PerString2,
     [](CSelection& s) { return s.ChooseScaleType(4, 6, 0); }, true,
     {0, 4, 0, 6, kKindThreePerString, 1, 3, 0, 14, 30}, {}, kAfterScaleType},
    {"From before To", kCMajorCaged1, [](CSelection& s) { return s.ChooseFrom(3, 14); }, true,
     {0, 0, 0, 0, kKindCaged, 0, 7, 3, 14, 24}, {}, kAfterRange},
    {"From on To", kCMajorCaged1, [](CSelection& s) { return s.ChooseFrom(14, 14); }, false,
     {0, 0, 0, 0, kKindCaged, 0, 7, 14, 14, 2}, {},
     "from 14, " + kAfterRange},
    {"To before From", {0, 0, 0, 0, kKindCaged, 24, 5, 14}, [](CSelection& s) { return s.ChooseTo(2, 5); }, false,
     {0, 0, 0, 0, kKindCaged, 0, 7, 5, 5, 2}, {},
     "to 5, " + kAfterRange},
    // "CAGED 1" has fifteen notes; the To list of the template offers 17.
    {"To past the last note", {0, 0, 0, 0, kKindCaged, 24, 2, 10}, [](CSelection& s) { return s.ChooseTo(16, 2); },
     false, {0, 0, 0, 0, kKindCaged, 0, 7, 2, 14, 26}, {},
     "to 14, " + kAfterRange},
    {"all scale notes on", kCMajorCaged1, [](CSelection& s) { return s.ToggleAllScaleNotes(); }, true,
     {0, 0, 0, 0, kKindCaged, 0, 7, 0, 14, 30}, {}, "halt, redraw, all notes shown"},
    {"all scale notes off again", kCMajorCaged1,
     [](CSelection& s) {
         s.ToggleAllScaleNotes();
         return s.ToggleAllScaleNotes();
     },
     true, {0, 0, 0, 0, kKindCaged, 0, 7, 0, 14, 30}, {}, "halt, redraw, all notes shown"},
    // Key E, "CAGED 1" on 12 frets: 11..14, and 11 - 12 is below fret 1; the
    // stored place (9) stays.
    {"a first update that does not fit", {4, 0, 0, 0, kKindCaged, 12, 0, 14},
     [](CSelection& s) {
         CKivra01Doc doc;
         doc.m_nKey = 4;
         doc.m_nNumFrets = 12;
         doc.m_nFretOffset = 9;
         return s.PlaceAsFirstUpdate(doc);
     },
     false, {4, 0, 0, 0, kKindCaged, 0, 9, 0, 14, 30}, {kNotEnoughFrets},
     "all lists, say not enough frets, new play list, redraw"},
};
}  // namespace

TEST(Selection, EachChoiceLeavesItsStateMessagesAndChanges)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szWhat);
        CKivra01Doc doc;
        doc.m_nKey = c.stored.nKey;
        doc.m_nScaleType = c.stored.nScaleType;
        doc.m_nMode = c.stored.nMode;
        doc.m_nPatternSel = c.stored.nPatternSel;
        doc.m_nPatternKind = c.stored.nPatternKind;
        doc.m_nNumFrets = c.stored.nNumFrets;
        doc.m_nFromNote = c.stored.nFrom;
        doc.m_nToNote = c.stored.nTo;
        CSelection selection;
        selection.SetDocument(&doc);
        ASSERT_TRUE(selection.PlaceAsFirstUpdate(doc).Messages().isEmpty() ||
                    std::string(c.szWhat).starts_with("a first update"));

        const SelectionChange outcome = c.choose(selection);
        const FormState& s = selection.State();
        EXPECT_EQ(outcome.bAccepted, c.bAccepted);
        const Left got = {s.nKey,         s.nScaleType,    s.nMode,     s.nPatternSel, s.nPatternKind,
                          s.nPatternIndex, s.nFretOffset, s.nFromNote, s.nToNote,    selection.PlayCount()};
        EXPECT_EQ(got.nKey, c.left.nKey);
        EXPECT_EQ(got.nScaleType, c.left.nScaleType);
        EXPECT_EQ(got.nMode, c.left.nMode);
        EXPECT_EQ(got.nPatternSel, c.left.nPatternSel);
        EXPECT_EQ(got.nPatternKind, c.left.nPatternKind);
        EXPECT_EQ(got.nPatternIndex, c.left.nPatternIndex);
        EXPECT_EQ(got.nFretOffset, c.left.nFretOffset);
        EXPECT_EQ(got.nFrom, c.left.nFrom);
        EXPECT_EQ(got.nTo, c.left.nTo);
        EXPECT_EQ(got.nPlayCount, c.left.nPlayCount);
        EXPECT_EQ(outcome.Messages(), c.messages);
        EXPECT_EQ(Describe(outcome), c.shown);
    }
}

TEST(Selection, AOneNoteRangePlaysThatNoteTwice)
{
    CKivra01Doc doc;
    CSelection selection;
    selection.SetDocument(&doc);
    selection.PlaceAsFirstUpdate(doc);
    selection.ChooseFrom(14, 14);
    // The last note of Major "CAGED 1": string 1, relative fret 1, a tonic.
    ASSERT_EQ(selection.PlayCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(selection.PlayNotes()[i].nString, 1);
        EXPECT_EQ(selection.PlayNotes()[i].nFret, 1);
        EXPECT_EQ(selection.PlayNotes()[i].nDegree, 0);
    }
}

TEST(Selection, TheCommandLinesChoicesAreRefusedAsTheFormRefusesThem)
{
    CKivra01Doc doc;
    const CKivra01Doc before = doc;
    SelectionChoice choice;
    choice.scaleType = 6;
    choice.pattern = 7;  // "3 per string 3" in the full list
    const SelectionChange refused = CSelection().ChooseTogether(doc, choice);
    EXPECT_FALSE(refused.bAccepted);
    EXPECT_EQ(refused.Messages(), QStringList{kNoSuchPattern});
    EXPECT_EQ(doc.Serialize(), before.Serialize());

    // "Horizontal   2" under Blues: position 8 of nine, the whole pattern.
    choice.pattern = 13;
    const SelectionChange taken = CSelection().ChooseTogether(doc, choice);
    EXPECT_TRUE(taken.bAccepted);
    EXPECT_EQ(doc.m_nScaleType, 6);
    EXPECT_EQ(doc.m_nMode, 8);
    EXPECT_EQ(doc.m_nPatternSel, 8);
    EXPECT_EQ(doc.m_nPatternKind, kKindHorizontal);
    EXPECT_EQ(doc.m_nFromNote, 0);
}
