// The tuner reads a string to the cent: rendered strings of four tunings
// detuned by known bends, and real recordings against a pitch measured here
// by another method.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "listening/Tuner.h"
#include "listening/TunerTakes.h"
#include "theory/Tuning.h"

namespace {
struct TuningRow {
    const char* name;
    const char* notes;  // low to high
    int nProgram;       // General MIDI: 25 steel guitar, 33 finger bass
};

const TuningRow kTunings[] = {
    {"standard", "E2 A2 D3 G3 B3 E4", 25},
    {"dropD", "D2 A2 D3 G3 B3 E4", 25},
    {"sevenString", "B1 E2 A2 D3 G3 B3 E4", 27},
    {"fiveStringBass", "B0 E1 A1 D2 G2", 33},
};
// The unbent take first: the others are measured against it.
const int kBends[] = {0, -50, -31, -12, 7, 26, 50};

constexpr double kRingMs = 1500, kGapMs = 400;

// The reading a second after the pluck, and the span of the note it was
// made from (the median of the estimates of the last 400 ms).
constexpr double kReadAtMs = 1000, kReadSpanMs = 400;

std::optional<TunerReading> ReadingAt(const std::vector<TunerReading>& readings, double atMs)
{
    std::optional<TunerReading> last;
    for (const TunerReading& r : readings)
        if (r.tMs > atMs - kReadSpanMs && r.tMs <= atMs)
            last = r;
    return last;
}

double ReferenceCents(const std::vector<float>& take, double fromMs, double toMs, int nMidi)
{
    const auto from = std::size_t(fromMs * 44.1), length = std::size_t((toMs - fromMs) * 44.1);
    return 100.0 * MidiAtReference(ReferencePitchHz(take, 44100, from, length, HzAtReference(nMidi, 440.0)), 440.0);
}

class TunerRenderedTest : public ::testing::TestWithParam<TuningRow> {};

// The strings of each tuning rendered at each bend. FluidSynth's samples are
// a few cents off by themselves and drift as they ring, and a positive bend
// comes out about 0.9 cents short (its pitch table has whole cents), so the
// detuning a note is rendered with is measured here, by the reference, as
// the change from the same string unbent over the same span; the tuner's
// change must match it within a cent, and its reading of the unbent string
// the reference's.
TEST_P(TunerRenderedTest, EveryStringFollowsItsBendWithinOneCent)
{
    QString why;
    if (!CanRenderTakes(&why))
        GTEST_SKIP() << why.toStdString();
    const TuningRow& row = GetParam();
    Tuning tuning;
    std::string error;
    ASSERT_TRUE(ParseTuning(row.notes, tuning, error)) << error;
    std::vector<int> targets;
    for (int s = 1; s <= tuning.StringCount(); ++s)
        targets.push_back(tuning.OpenMidi(s));
    std::vector<int> lowToHigh;
    for (const OpenString& o : tuning.LowToHigh())
        lowToHigh.push_back(o.nMidi);
    QTemporaryDir dir;
    const std::size_t n = lowToHigh.size();
    std::vector<double> tuned0(n), reference0(n);
    for (const int bend : kBends) {
        const std::vector<float> take = RenderNotes(dir, lowToHigh, row.nProgram, bend, kRingMs, kGapMs);
        ASSERT_FALSE(take.empty());
        CTuner tuner(44100, targets);
        const std::vector<TunerReading> readings = tuner.Feed(take);
        for (std::size_t i = 0; i < n; ++i) {
            const double onset = 100.0 + double(i) * (kRingMs + kGapMs);
            const int nString = tuning.StringCount() - int(i);
            SCOPED_TRACE(std::string(row.name) + " string " + std::to_string(nString) + " bend " +
                         std::to_string(bend));
            const std::optional<TunerReading> r = ReadingAt(readings, onset + kReadAtMs);
            ASSERT_TRUE(r.has_value());
            EXPECT_TRUE(r->bSteady);
            const double heard = r->nMidi * 100.0 + r->fCents;
            const double reference =
                ReferenceCents(take, onset + kReadAtMs - kReadSpanMs, onset + kReadAtMs, lowToHigh[i]);
            if (bend == 0) {
                tuned0[i] = heard;
                reference0[i] = reference;
                EXPECT_NEAR(heard, reference, 1.0);
            } else {
                EXPECT_NEAR(heard - tuned0[i], reference - reference0[i], 1.0);
                EXPECT_NEAR(heard - tuned0[i], RenderedBendCents(bend), 1.5);
            }
            // Of a bend of half a semitone the nearer note may be either.
            if (std::abs(bend) < 50) {
                EXPECT_EQ(r->nMidi, lowToHigh[i]);
                EXPECT_EQ(r->nString, nString);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tunings, TunerRenderedTest, ::testing::ValuesIn(kTunings),
                         [](const auto& info) { return std::string(info.param.name); });

// Every real recording of the shared folder: the reading a second after the
// attack within two cents of the reference over the same span, the note
// named as the file names it.
TEST(TunerRealNotesTest, EveryRecordedNoteReadsWithinTwoCentsOfTheReference)
{
    QFile list(RealGuitarDir() + QStringLiteral("/notes.csv"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "no real recordings in " << RealGuitarDir().toStdString();
    list.readLine();
    int nRead = 0;
    while (!list.atEnd()) {
        const QStringList fields = QString::fromUtf8(list.readLine()).trimmed().split(QLatin1Char(','));
        if (fields.size() < 3)
            continue;
        const int nMidi = fields[2].toInt();
        SCOPED_TRACE(fields[0].toStdString());
        const std::vector<float> note = RealNote(fields[0]);
        ASSERT_FALSE(note.empty());
        const double attackMs = AttackMs(note, 44100);
        // The bass rings a second longer; its lowest notes want the time.
        CTuner tuner(44100, {nMidi});
        const std::vector<TunerReading> readings = tuner.Feed(note);
        const std::optional<TunerReading> r = ReadingAt(readings, attackMs + kReadAtMs);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->bSteady);
        EXPECT_EQ(r->nMidi, nMidi);
        const double reference =
            ReferenceCents(note, attackMs + kReadAtMs - kReadSpanMs, attackMs + kReadAtMs, nMidi);
        EXPECT_NEAR(r->nMidi * 100.0 + r->fCents, reference, 2.0);
        ++nRead;
    }
    EXPECT_EQ(nRead, 71);
}
}  // namespace
