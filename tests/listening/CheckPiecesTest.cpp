// The pieces around the judge: the report's text, the worst notes, the
// speed ladder, reading WAV files and the silent guitar while checking.
#include <gtest/gtest.h>

#include "document/Practice.h"
#include "listening/PerformanceCheck.h"
#include "listening/WavFile.h"

namespace {
// The two optionals let a step carry nothing at all: a missed note has neither a heard pitch nor
// an offset, which differs from an offset of 0.
StepVerdict V(int nStep, int nExpected, std::optional<int> heard, std::optional<double> offset, Verdict v)
{
    StepVerdict s;
    s.nStep = nStep;
    s.nExpected = nExpected;
    s.nHeard = heard;
    s.offsetMs = offset;
    s.verdict = v;
    return s;
}

// One pass that reaches all five verdicts. Three offsets carry a second decimal so that the
// rounding shows, and the late step is further off than the early one, which the ranking of the
// worst notes depends on.
const std::vector<StepVerdict> kPass = {
    V(1, 48, 48, -3.24, Verdict::Right), V(2, 50, 51, 10.0, Verdict::Wrong),
    V(3, 52, 52, 150.04, Verdict::Late), V(4, 53, std::nullopt, std::nullopt, Verdict::Missed),
    V(5, 55, 55, -95.0, Verdict::Early), V(6, 57, 57, -0.04, Verdict::Right)};

TEST(PerformanceReport, KeysInOrderNullsForNothingHeardAndOneDecimal)
{
    // Compared byte for byte, so key order, the totals after the notes and the closing newline all
    // count. Step 6's -0.04 has to come out as 0.0, not -0.0, and step 4 has null, not 0, for what
    // was not heard.
    EXPECT_EQ(PerformanceReportJson(kPass),
              QByteArray(R"({"notes":[)"
                         R"({"step":1,"expected":48,"heard":48,"offsetMs":-3.2,"verdict":"right"},)"
                         R"({"step":2,"expected":50,"heard":51,"offsetMs":10.0,"verdict":"wrong"},)"
                         R"({"step":3,"expected":52,"heard":52,"offsetMs":150.0,"verdict":"late"},)"
                         R"({"step":4,"expected":53,"heard":null,"offsetMs":null,"verdict":"missed"},)"
                         R"({"step":5,"expected":55,"heard":55,"offsetMs":-95.0,"verdict":"early"},)"
                         R"({"step":6,"expected":57,"heard":57,"offsetMs":0.0,"verdict":"right"}],)"
                         R"("right":2,"wrong":1,"late":1,"early":1,"missed":1})"
                         "\n"));
    EXPECT_EQ(PassSummary(CountVerdicts(kPass)), QStringLiteral("6 notes: 2 right, 1 wrong, 1 late, 1 early, 1 missed"));
}

TEST(PerformanceReport, WorstNotesWrongThenMissedThenFurthestOff)
{
    // Steps 2 (wrong) and 4 (missed) come first whatever the offsets. The third place goes by
    // distance without sign: 150.04 ms late beats 95 ms early, so step 5 falls outside the limit
    // of 3.
    const std::vector<StepVerdict> worst = WorstSteps(kPass, 3);
    ASSERT_EQ(worst.size(), 3u);
    EXPECT_EQ(worst[0].nStep, 2);
    EXPECT_EQ(worst[1].nStep, 4);
    EXPECT_EQ(worst[2].nStep, 3);
    // Right notes are never used to fill up the list, even with room for five.
    EXPECT_TRUE(WorstSteps(std::vector<StepVerdict>{kPass[0], kPass[5]}, 5).empty());
}

// The smaller of the two applies. A step lasts 60000 / BPM ms, so 30 % drops below 80 ms once a
// step is shorter than about 267 ms, near 225 BPM.
TEST(PerformanceReport, DefaultToleranceIs80MsOr30PercentOfAStep)
{
    EXPECT_DOUBLE_EQ(CPassJudge::DefaultToleranceMs(1000.0), 80.0);  // 60 BPM
    EXPECT_DOUBLE_EQ(CPassJudge::DefaultToleranceMs(300.0), 80.0);  // 200 BPM: 30 % would be 90
    EXPECT_DOUBLE_EQ(CPassJudge::DefaultToleranceMs(200.0), 60.0);  // 300 BPM
}

TEST(SpeedLadder, CleanPassRaisesAndAPassWithMistakesLowersOnlyWhenAsked)
{
    SpeedTrainer t;
    t.bOn = true;
    t.nStepBpm = 5;
    t.nMaxBpm = 120;
    struct Row {
        int nBpm;
        bool bClean, bRaise, bLower;
        int nNext;
    };
    // The limits cut a step short: 118 + 5 stops at the trainer's 120, and 42 - 5 stops at 40, the
    // last argument of the call. A clean pass with only lowering asked for stays at 100.
    const Row rows[] = {
        {100, true, true, false, 105},  {118, true, true, false, 120}, {120, true, true, false, 120},
        {100, false, true, false, 100}, {100, false, true, true, 95},  {42, false, false, true, 40},
        {100, true, false, true, 100},  {100, false, false, false, 100},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LadderTempo(t, r.nBpm, r.bClean, r.bRaise, r.bLower, 40), r.nNext)
            << r.nBpm << (r.bClean ? " clean" : " mistakes") << r.bRaise << r.bLower;
}

QByteArray Wav(int nFormat, int nChannels, int nBits, const QByteArray& data)
{
    // Low byte first, as RIFF stores numbers: 8000 (0x1F40) in four bytes is 40 1F 00 00.
    auto le = [](std::uint32_t v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // The 16 bytes of a plain fmt chunk. Byte rate and frame size follow from the arguments:
    // 16-bit stereo gives 32000 bytes a second and 4 bytes a frame.
    QByteArray fmt = le(std::uint32_t(nFormat), 2) + le(std::uint32_t(nChannels), 2) + le(8000, 4) +
                     le(std::uint32_t(8000 * nChannels * nBits / 8), 4) + le(std::uint32_t(nChannels * nBits / 8), 2) +
                     le(std::uint32_t(nBits), 2);
    // One operand of the first + must be a QByteArray, as two string literals can't be added. The
    // RIFF size counts from "WAVE" on, so it is 36 plus the data.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(16, 4) + fmt + "data" + le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

TEST(WavFile, EveryPcmWidthAndFloatReadAsMonoFloats)
{
    float half = 0.5f;
    QByteArray f32(reinterpret_cast<const char*>(&half), 4);
    struct Row {
        const char* name;
        QByteArray file;
        float first;
    };
    // Each row is half of full scale. 8-bit samples are unsigned around 128, so 0xC0 is (192 -
    // 128) / 128 = 0.5; 16-bit 0x4000 is 16384 / 32768. The stereo frame averages 0.5 and 0.
    // Lengths are given because the bytes contain zeros, where a C string would end.
    const Row rows[] = {
        {"8-bit", Wav(1, 1, 8, QByteArray("\xC0", 1)), 0.5f},
        {"16-bit", Wav(1, 1, 16, QByteArray("\x00\x40", 2)), 0.5f},
        {"24-bit", Wav(1, 1, 24, QByteArray("\x00\x00\x40", 3)), 0.5f},
        {"32-bit", Wav(1, 1, 32, QByteArray("\x00\x00\x00\x40", 4)), 0.5f},
        {"float", Wav(3, 1, 32, f32), 0.5f},
        {"stereo mixed", Wav(1, 2, 16, QByteArray("\x00\x40\x00\x00", 4)), 0.25f},
    };
    for (const Row& r : rows) {
        WavAudio audio;
        QString why;
        ASSERT_TRUE(ParseWav(r.file, audio, &why)) << r.name << ": " << why.toStdString();
        EXPECT_EQ(audio.nRate, 8000) << r.name;
        // ASSERT rather than EXPECT, since the next line indexes the first sample.
        ASSERT_EQ(audio.samples.size(), 1u) << r.name;
        EXPECT_FLOAT_EQ(audio.samples[0], r.first) << r.name;
    }
}

TEST(WavFile, NotAWavSaysSo)
{
    // In turn: no bytes, a wrong form type, a format tag that is neither PCM nor float, PCM of 12
    // bits, and a valid RIFF header with no chunks after it.
    const QByteArray refused[] = {QByteArray(), QByteArray("RIFF\0\0\0\0WAVX", 12), Wav(2, 1, 4, "ab"),
                                  Wav(1, 1, 12, "ab"), QByteArray("RIFF\x04\0\0\0WAVE", 12)};
    for (const QByteArray& bytes : refused) {
        WavAudio audio;
        QString why;
        EXPECT_FALSE(ParseWav(bytes, audio, &why)) << bytes.toHex().toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
}
}  // namespace

namespace {
// A 16-bit WAV of one frame of silence with the header's rate and channels
// as given.
QByteArray WavHeaderSays(std::uint32_t nRate, std::uint32_t nChannels)
{
    auto le = [](std::uint32_t v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // Two bytes a channel make one frame, so 0 channels leaves the data chunk empty.
    const QByteArray data(int(2 * nChannels), '\0');
    // Extreme values wrap without harm to the test: the byte rate is unsigned 32-bit arithmetic,
    // and le keeps only the low bytes, so 65535 channels write a frame size of 65534 (131070 mod
    // 65536).
    QByteArray fmt = le(1, 2) + le(nChannels, 2) + le(nRate, 4) + le(nRate * 2 * nChannels, 4) +
                     le(2 * nChannels, 2) + le(16, 2);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(16, 4) + fmt + "data" + le(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + le(std::uint32_t(body.size()), 4) + body;
}

// The rate and the channels drive what is made for a take: only what a
// recording can have is taken, and a refusal names the value.
TEST(WavFile, RatesAndChannelsOutsideARecordingAreRefusedByValue)
{
    struct Row {
        std::uint32_t nRate, nChannels;
        const char* refusal;  // nullptr: read
    };
    // Both ends of the accepted rates and the highest channel count, then one step past each.
    // 4294967295 doesn't fit a signed int, so the refusal shows that the rate is reported
    // unsigned. No channels at all gets the general message instead of a count.
    const Row rows[] = {
        {8000, 1, nullptr},
        {384000, 1, nullptr},
        {44100, 32, nullptr},
        {7999, 1, "the sample rate of 7999 Hz is not one a recording has (8000 to 384000 Hz)"},
        {384001, 2, "the sample rate of 384001 Hz is not one a recording has (8000 to 384000 Hz)"},
        {2147483647, 1, "the sample rate of 2147483647 Hz is not one a recording has (8000 to 384000 Hz)"},
        {4294967295u, 1, "the sample rate of 4294967295 Hz is not one a recording has (8000 to 384000 Hz)"},
        {44100, 33, "33 channels: a recording has 1 to 32"},
        {44100, 65535, "65535 channels: a recording has 1 to 32"},
        {44100, 0, "not a WAV file of PCM or float samples"},
    };
    for (const Row& r : rows) {
        WavAudio audio;
        QString why;
        const bool bRead = ParseWav(WavHeaderSays(r.nRate, r.nChannels), audio, &why);
        EXPECT_EQ(bRead, r.refusal == nullptr) << r.nRate << " Hz, " << r.nChannels << " channels";
        // The reason is compared only on refusal and the rate only on success, where it is small
        // enough for the cast to int.
        if (r.refusal)
            EXPECT_EQ(why.toStdString(), r.refusal);
        else
            EXPECT_EQ(audio.nRate, int(r.nRate));
    }
}
}  // namespace
