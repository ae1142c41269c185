// modora --play, run for real with FluidSynth's file driver: the recorded
// notes keep the 600-BPM grid, 4410 frames apart at 44.1 kHz, without drift.
// The run lasts MODORA_PLAY_CHECK_SECONDS (6 unless set).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <optional>

#include "document/Kivra01Doc.h"
#include "support/OnsetMeasure.h"
#include "support/PitchEstimate.h"
#include "support/ProgramEnvironment.h"
#include "theory/Tuning.h"
#include "ui/Kivra01View.h"

namespace {

const QString kTimGM6mb = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int kRate = 44100;
constexpr int kStepFrames = 4410;  // 100 ms
constexpr int kBlock = COfflineSynth::kBlockFrames;

// The notes the form plays for a document, in the order of its steps.
std::vector<int> PlayedNotes(CKivra01Doc& doc)
{
    CKivra01View view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    std::vector<int> notes;
    for (int i = 0; i < view.Selection().PlayCount(); ++i)
        notes.push_back(GuitarMidiNote(view.Selection().PlayNotes()[i].nString,
                                                    view.Selection().PlayNotes()[i].nFret + view.State().nFretOffset));
    return notes;
}

// modora --play over a document at nBpm into a WAV, with the file driver
// and the given SoundFont, for nSeconds; the recording as a mono signal.
std::vector<float> RecordPlay(const QTemporaryDir& dir, const QString& soundFont, int nBpm, int nSeconds,
                              std::string& strErrors)
{
    CKivra01Doc doc;
    doc.m_nBPM = nBpm;
    const QString kvr = dir.filePath(QStringLiteral("play.kvr"));
    const QString wav = dir.filePath(QStringLiteral("play.wav"));
    QFile settings(kvr);
    if (!settings.open(QIODevice::WriteOnly))
        return {};
    settings.write(doc.Serialize());
    settings.close();
    QProcess modora;
    modora.setProcessEnvironment(ProgramEnvironment(dir));
    modora.setWorkingDirectory(dir.path());
    modora.start(QStringLiteral(MODORA_BINARY),
                 {"--play", "--audio-driver", "file", "--audio-file", wav, "--soundfont", soundFont, kvr});
    if (!modora.waitForStarted())
        return {};
    modora.waitForFinished(nSeconds * 1000);
    modora.terminate();
    modora.waitForFinished(10000);
    strErrors = modora.readAllStandardError().toStdString();
    return ReadWavMono(wav);
}

}  // namespace

// Play pressed at start, before the synthesiser has loaded its SoundFont:
// the recording starts with the pattern's first note, not with whichever
// step was due when the sound came. The default document plays C major's
// first pattern from its tonic at the eighth fret of the low E string: C3,
// MIDI 48 (E2 is 40, eight frets up). Its second note is D3 (50).
class PlayOptionFirstNote : public testing::TestWithParam<const char*> {};

TEST_P(PlayOptionFirstNote, TheRecordingBeginsWithThePatternsFirstNote)
{
    const QString soundFont = QStringLiteral("/usr/share/sounds/sf2/") + QString::fromLatin1(GetParam());
    if (!QFile::exists(soundFont))
        GTEST_SKIP() << soundFont.toStdString() << " is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 300 BPM: 200-ms steps, shorter than the time the larger SoundFont takes to load.
    std::string strErrors;
    const std::vector<float> signal = RecordPlay(dir, soundFont, 300, 4, strErrors);
    ASSERT_GT(signal.size(), std::size_t(kRate / 2)) << "too little was recorded: " << strErrors;
    const auto first = std::find_if(signal.begin(), signal.end(), [](float f) { return std::abs(f) > 0.003f; });
    ASSERT_NE(first, signal.end()) << "nothing sounded";
    // 20 ms past the attack, over 60 ms: inside the first 200-ms step.
    const std::size_t nAt = std::size_t(first - signal.begin()) + kRate / 50;
    const std::optional<int> nPitch = PitchOf(signal, kRate, nAt, kRate * 6 / 100);
    ASSERT_TRUE(nPitch.has_value()) << "no pitch in the first note";
    EXPECT_EQ(*nPitch, 48) << "the recording begins " << double(nAt) / kRate << " s in";
    // The next step is the pattern's second note.
    const std::optional<int> nSecond = PitchOf(signal, kRate, nAt + std::size_t(kRate / 5), kRate * 6 / 100);
    ASSERT_TRUE(nSecond.has_value());
    EXPECT_EQ(*nSecond, 50);
}

INSTANTIATE_TEST_SUITE_P(EachSoundFont, PlayOptionFirstNote, testing::Values("TimGM6mb.sf2", "FluidR3_GM.sf2"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

namespace {

// modora --play at 600 BPM into a WAV with the file driver for the run's
// length; with nHoldMs, the whole program is held up (SIGSTOP) that long
// halfway through, as a machine loaded far beyond its cores or a debugger
// holds it. The recorded notes keep the grid all the same.
void ExpectTheRecordedNotesKeepTheGrid(int nHoldMs)
{
    if (!QFile::exists(kTimGM6mb))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CKivra01Doc doc;
    doc.m_nBPM = 600;
    const QString kvr = dir.filePath(QStringLiteral("fast.kvr"));
    const QString wav = dir.filePath(QStringLiteral("played.wav"));
    QFile settings(kvr);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(doc.Serialize());
    settings.close();

    QProcess modora;
    modora.setProcessEnvironment(ProgramEnvironment(dir));
    modora.setWorkingDirectory(dir.path());
    modora.start(QStringLiteral(MODORA_BINARY), {"--play", "--audio-driver", "file", "--audio-file", wav,
                                                "--soundfont", kTimGM6mb, kvr});
    ASSERT_TRUE(modora.waitForStarted());
    const int nSeconds = qEnvironmentVariableIsSet("MODORA_PLAY_CHECK_SECONDS")
                             ? qEnvironmentVariableIntValue("MODORA_PLAY_CHECK_SECONDS")
                             : 6;
    if (nHoldMs > 0) {
        EXPECT_FALSE(modora.waitForFinished(nSeconds * 500)) << "modora ended early";
        ::kill(pid_t(modora.processId()), SIGSTOP);
        QThread::msleep(nHoldMs);
        ::kill(pid_t(modora.processId()), SIGCONT);
    }
    EXPECT_FALSE(modora.waitForFinished(nHoldMs > 0 ? nSeconds * 500 : nSeconds * 1000))
        << "modora ended early: " << modora.readAllStandardError().toStdString();
    modora.terminate();
    modora.waitForFinished(10000);
    std::vector<float> signal = ReadWavMono(wav);
    ASSERT_GT(signal.size(), std::size_t(2 * kRate)) << "too little was recorded";
    signal.resize(signal.size() - kRate / 4);  // the end may be cut short
    // The driver's 16-bit samples carry a dither of a step or two.
    const auto first = std::find_if(signal.begin(), signal.end(), [](float f) { return std::abs(f) > 0.003f; });
    ASSERT_NE(first, signal.end()) << "nothing sounded";
    const double dFirst = double((first - signal.begin()) / kBlock * kBlock);

    // The first note heard may be any of the list (the notes before the
    // synthesiser was ready went unheard); it is the one that matches.
    const std::vector<int> list = PlayedNotes(doc);
    ASSERT_FALSE(list.empty());
    COnsetFinder finder(kTimGM6mb, kRate, 24, true);
    finder.m_bFollow = true;
    auto Sequence = [&](std::size_t nFirst, std::size_t nCount) {
        std::vector<PlayedNote> notes;
        for (std::size_t k = 0; k < nCount; ++k)
            notes.push_back({list[(nFirst + k) % list.size()], dFirst + double(k) * kStepFrames});
        return notes;
    };
    std::size_t nFirst = 0;
    double dBest = 1e300;
    for (std::size_t j = 0; j < list.size(); ++j) {
        const double d = finder.Find(signal, Sequence(j, 3)).dWorstMismatch;
        if (d < dBest) {
            dBest = d;
            nFirst = j;
        }
    }
    const std::size_t nSteps = std::size_t((double(signal.size()) - dFirst) / kStepFrames) - 1;
    const OnsetResult result = finder.Find(signal, Sequence(nFirst, nSteps));
    // A note sounding late shows as a poor match at its place; a wrong or
    // missing note as a poor match everywhere.
    EXPECT_LT(result.dWorstMismatch, 1.0);

    // The first note may have sounded the moment the synthesiser was ready,
    // before the steps moved to its clock: the grid is measured from the
    // second. A note the interface handed over later than its look-ahead (on
    // a machine loaded far beyond its cores) sounds late but leaves the grid
    // where it was: one in a hundred is let pass, and shown.
    const std::int64_t nGridStart = result.onsets[1];
    std::int64_t nWorst = 0;
    std::size_t nOffGrid = 0;
    for (std::size_t k = 1; k < result.onsets.size(); ++k) {
        const std::int64_t nOff = result.onsets[k] - nGridStart - std::int64_t(k - 1) * kStepFrames;
        nWorst = std::max(nWorst, std::abs(nOff));
        if (std::abs(nOff) > kBlock) {
            ++nOffGrid;
            std::printf("note %zu is %lld frames off the grid\n", k, static_cast<long long>(nOff));
        }
    }
    EXPECT_LE(nOffGrid, std::max<std::size_t>(1, result.onsets.size() / 100));
    const std::int64_t nDrift = result.onsets.back() - nGridStart - std::int64_t(result.onsets.size() - 2) * kStepFrames;
    EXPECT_LE(std::abs(nDrift), kBlock);
    std::printf("%zu notes over %.1f s: %zu off the grid by more than a block, the worst by %lld frames; "
                "drift of the last %lld frames; worst match %.2g\n",
                result.onsets.size(), double(signal.size()) / kRate, nOffGrid, static_cast<long long>(nWorst),
                static_cast<long long>(nDrift), result.dWorstMismatch);
}

}  // namespace

TEST(PlayOption, TheRecordedNotesKeepTheGrid)
{
    ExpectTheRecordedNotesKeepTheGrid(0);
}

// FluidSynth's own file driver rendered the time the program was held up in
// one burst after it, faster than the player hands its steps over: the notes
// of the burst came late (by up to 40 ms) or were skipped.
TEST(PlayOption, TheRecordedNotesKeepTheGridWhenTheProgramIsHeldUp)
{
    ExpectTheRecordedNotesKeepTheGrid(400);
}
