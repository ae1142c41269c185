// Check My Chord hears each string: chords summed from real and rendered
// notes, strummed down and up 10 to 40 ms apart, with a string left out, a
// fret off or muted; each string's verdict against the one planted.
#include <gtest/gtest.h>

#include <string>

#include "listening/ChordCheck.h"
#include "listening/ChordTakes.h"

namespace {
struct Voicing {
    const char* name;
    std::vector<ChordString> strings;  // low to high
};

const Voicing kVoicings[] = {
    {"G", {{6, 3, 43}, {5, 2, 47}, {4, 0, 50}, {3, 0, 55}, {2, 0, 59}, {1, 3, 67}}},
    {"Am", {{5, 0, 45}, {4, 2, 52}, {3, 2, 57}, {2, 1, 60}, {1, 0, 64}}},
    {"Dm7", {{5, 5, 50}, {4, 7, 57}, {3, 5, 60}, {2, 6, 65}}},
    {"C", {{5, 3, 48}, {4, 2, 52}, {3, 0, 55}, {2, 1, 60}, {1, 0, 64}}},
    {"E", {{6, 0, 40}, {5, 2, 47}, {4, 2, 52}, {3, 1, 56}, {2, 0, 59}, {1, 0, 64}}},
};

struct Case {
    const char* name;
    Strum strum;
};

const Case kCases[] = {
    {"cleanDown15", {15, false, StrumFault::None, 0, 0}},
    {"cleanUp35", {35, true, StrumFault::None, 0, 0}},
    {"thirdLeftOutUp25", {25, true, StrumFault::LeftOut, 2, 0}},
    {"lowestLeftOutDown10", {10, false, StrumFault::LeftOut, 0, 0}},
    {"secondFretUpDown40", {40, false, StrumFault::FretOff, 1, 1}},
    {"topFretDownUp10", {10, true, StrumFault::FretOff, 99, -1}},
    {"fourthMutedDown20", {20, false, StrumFault::Muted, 3, 0}},
};

// What each string should be judged: the one at fault missing or wrong.
std::vector<StringCheck> Expected(const Voicing& v, const Strum& strum)
{
    std::vector<StringCheck> out;
    for (std::size_t i = 0; i < v.strings.size(); ++i) {
        const bool bFault = i == std::min(strum.nFaultString, v.strings.size() - 1);
        StringCheck c{v.strings[i], StringVerdict::Right, v.strings[i].nMidi};
        if (bFault && (strum.fault == StrumFault::LeftOut || strum.fault == StrumFault::Muted))
            c = {v.strings[i], StringVerdict::Missing, std::nullopt};
        else if (bFault && strum.fault == StrumFault::FretOff)
            c = {v.strings[i], StringVerdict::Wrong, v.strings[i].nMidi + strum.nFretOff};
        out.push_back(c);
    }
    return out;
}

std::string Describe(const std::vector<StringCheck>& checks)
{
    static const char* const names[] = {"right", "missing", "wrong"};
    std::string s;
    for (const StringCheck& c : checks)
        s += std::to_string(c.expected.nString) + ":" + names[int(c.verdict)] + "(" +
             (c.heard ? std::to_string(*c.heard) : "-") + ") ";
    return s;
}

class ChordCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QString why;
        if (!CanRenderTakes(&why))
            return;
        std::vector<int> notes;
        for (const Voicing& v : kVoicings)
            for (const ChordString& s : v.strings)
                for (int d = -1; d <= 1; ++d)
                    if (std::find(notes.begin(), notes.end(), s.nMidi + d) == notes.end())
                        notes.push_back(s.nMidi + d);
        s_pDir = new QTemporaryDir;
        s_pRendered = new CRenderedNotes(*s_pDir, notes);
    }
    static void TearDownTestSuite()
    {
        delete s_pRendered;
        delete s_pDir;
    }

    // Every case of every voicing from one source of notes: the share of
    // string verdicts (verdict and note heard) that are exact, each miss
    // printed. What the check cannot yet tell: a string left out or muted
    // whose every partial a string an octave below has, and a top string a
    // fret off whose right note is such an octave.
    struct Tally {
        int nStrings = 0, nExact = 0;
        std::vector<std::string> misses;  // "voicing:string case"
        double Share() const { return nStrings ? double(nExact) / nStrings : 0.0; }
        int MissesOn(const std::string& voicingString) const
        {
            return int(std::count_if(misses.begin(), misses.end(), [&](const std::string& m) {
                return m.rfind(voicingString + " ", 0) == 0;
            }));
        }
    };

    template <typename NoteOf>
    double ShareExact(NoteOf noteOf, const char* source)
    {
        return Exact(noteOf, source).Share();
    }

    template <typename NoteOf>
    Tally Exact(NoteOf noteOf, const char* source)
    {
        Tally tally;
        int& nStrings = tally.nStrings;
        int& nExact = tally.nExact;
        for (const Voicing& v : kVoicings)
            for (const Case& c : kCases) {
                Strum strum = c.strum;
                strum.nFaultString = std::min(strum.nFaultString, v.strings.size() - 1);
                bool bComplete = false;
                const std::vector<float> take = StrumChord(v.strings, strum, noteOf, &bComplete);
                if (!bComplete)
                    continue;
                const std::optional<std::size_t> onset = StrumOnset(take, 44100);
                EXPECT_TRUE(onset.has_value());
                const ChordVerdict verdict =
                    CheckChord(take, 44100, onset.value_or(0), v.strings, ChordLeniency::AllStrings);
                const std::vector<StringCheck> expected = Expected(v, strum);
                EXPECT_EQ(verdict.strings.size(), expected.size());
                int nHere = 0;
                for (std::size_t i = 0; i < expected.size() && i < verdict.strings.size(); ++i) {
                    const bool bExact = verdict.strings[i].verdict == expected[i].verdict &&
                                        verdict.strings[i].heard == expected[i].heard;
                    nHere += bExact;
                    if (!bExact)
                        tally.misses.push_back(std::string(v.name) + ":" + std::to_string(v.strings[i].nString) +
                                               " " + c.name);
                }
                nStrings += int(expected.size());
                nExact += nHere;
                EXPECT_EQ(verdict.nRang, int(std::count_if(verdict.strings.begin(), verdict.strings.end(),
                                                           [](const StringCheck& s) {
                                                               return s.verdict == StringVerdict::Right;
                                                           })));
                if (nHere != int(expected.size()))
                    std::printf("%s %s %s\n  heard    %s\n  expected %s\n", source, v.name, c.name,
                                Describe(verdict.strings).c_str(), Describe(expected).c_str());
            }
        EXPECT_GT(nStrings, 0);
        std::printf("%s: %d of %d string verdicts exact\n", source, nExact, nStrings);
        return tally;
    }

    static QTemporaryDir* s_pDir;
    static CRenderedNotes* s_pRendered;
};
QTemporaryDir* ChordCheckTest::s_pDir = nullptr;
CRenderedNotes* ChordCheckTest::s_pRendered = nullptr;

TEST_F(ChordCheckTest, RealNotesNineteenInTwentyStringVerdictsExact)
{
    if (RealAcousticNote(50).empty())
        GTEST_SKIP() << "no real recordings in " << RealGuitarDir().toStdString();
    EXPECT_GE(ShareExact(RealAcousticNote, "real"), 0.95);
}

TEST_F(ChordCheckTest, RenderedNotesNineInTenStringVerdictsExact)
{
    if (!s_pRendered)
        GTEST_SKIP() << "no FluidSynth to render notes with";
    EXPECT_GE(ShareExact([](int nMidi) { return s_pRendered->Note(nMidi); }, "rendered"), 0.9);
}

// A voicing of real and rendered notes together, as a guitar and a
// recording of another never sound alike.
TEST_F(ChordCheckTest, MixedNotesMostStringVerdictsExact)
{
    if (!s_pRendered || RealAcousticNote(50).empty())
        GTEST_SKIP() << "needs both the real recordings and FluidSynth";
    EXPECT_GE(ShareExact([](int nMidi) { return nMidi % 2 ? s_pRendered->Note(nMidi) : RealAcousticNote(nMidi); },
                         "mixed"),
              0.94);
}

// E's low E2 has nothing of its own but its fundamental (its other partials
// are the higher strings' notes), which a guitar's low string sounds weakly
// and a long window shows as a narrow peak: it must be heard in every case,
// strummed first or last, from real notes and from rendered ones.
TEST_F(ChordCheckTest, LowEByItsLoneFundamentalInEveryCase)
{
    int nSources = 0;
    if (!RealAcousticNote(40).empty()) {
        ++nSources;
        EXPECT_EQ(Exact(RealAcousticNote, "real").MissesOn("E:6"), 0);
    }
    if (s_pRendered) {
        ++nSources;
        EXPECT_EQ(Exact([](int nMidi) { return s_pRendered->Note(nMidi); }, "rendered").MissesOn("E:6"), 0);
    }
    if (nSources == 0)
        GTEST_SKIP() << "neither real recordings nor FluidSynth";
}

TEST(ChordLeniencyTest, SixtyPercentOrAll)
{
    struct Row {
        int nRang, nOf;
        bool bAll, bSixty;
    };
    const Row rows[] = {{6, 6, true, true}, {5, 6, false, true}, {4, 6, false, true}, {3, 6, false, false},
                        {3, 5, false, true}, {2, 5, false, false}, {3, 4, false, true}, {2, 4, false, false},
                        {0, 0, false, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(ChordPasses(r.nRang, r.nOf, ChordLeniency::AllStrings), r.bAll) << r.nRang << "/" << r.nOf;
        EXPECT_EQ(ChordPasses(r.nRang, r.nOf, ChordLeniency::SixtyPercent), r.bSixty) << r.nRang << "/" << r.nOf;
    }
}

TEST(StrumOnsetTest, SilenceHasNoneAndAStrumIsFoundWithinFiveMs)
{
    std::vector<float> take(44100, 0.0f);
    EXPECT_FALSE(StrumOnset(take, 44100).has_value());
    for (std::size_t i = 22050; i < take.size(); ++i)
        take[i] = 0.3f * float(std::sin(double(i) * 0.05));
    const std::optional<std::size_t> onset = StrumOnset(take, 44100);
    ASSERT_TRUE(onset.has_value());
    EXPECT_NEAR(double(*onset), 22050.0, 221.0);
}
}  // namespace
