// A SoundFont read in parts: the presets the program plays at once, the
// others when a channel first chooses one. Every installed SoundFont sounds
// as when FluidSynth reads the whole file itself, sample for sample, and
// until another preset is chosen the synthesiser holds only the nine.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "playback/FluidSynthParts.h"
#include "playback/SoundFontView.h"
#include "playback/SoundList.h"

namespace {
const char* const kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

using Preset = std::pair<int, int>;  // bank, program

// The presets the program plays: General MIDI's eight guitars (programs 25
// to 32, bytes 24 to 31) and the standard drum kit.
const std::set<Preset> kPlayed = {{0, 24}, {0, 25}, {0, 26}, {0, 27}, {0, 28}, {0, 29}, {0, 30}, {0, 31}, {128, 0}};

// Every preset the synthesiser holds, over all its SoundFonts.
std::multiset<Preset> PresetsHeld(fluid_synth_t* pSynth)
{
    std::multiset<Preset> held;
    for (int i = 0; i < fluid_synth_sfcount(pSynth); ++i) {
        fluid_sfont_t* pFont = fluid_synth_get_sfont(pSynth, i);
        fluid_sfont_iteration_start(pFont);
        while (fluid_preset_t* pPreset = fluid_sfont_iteration_next(pFont))
            held.insert({fluid_preset_get_banknum(pPreset), fluid_preset_get_num(pPreset)});
    }
    return held;
}

// One note on a channel after its program, rendered for a while.
std::vector<float> Render(fluid_synth_t* pSynth, int nChannel, int nProgram, int nKey)
{
    fluid_synth_program_change(pSynth, nChannel, nProgram);
    fluid_synth_noteon(pSynth, nChannel, nKey, 110);
    std::vector<float> left(22050), right(22050);
    fluid_synth_write_float(pSynth, int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    fluid_synth_noteoff(pSynth, nChannel, nKey);
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

class SoundFontInParts : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QString::fromLatin1(GetParam())))
            GTEST_SKIP() << GetParam() << " is not installed";
    }
};
}  // namespace

// The view of the played presets, written out and read by FluidSynth as a
// file of its own, holds those nine and no other.
TEST_P(SoundFontInParts, TheViewOfThePlayedPresetsHoldsTheNine)
{
    const auto view = MakeSoundFontView(QString::fromLatin1(GetParam()), [](int nBank, int nProgram) {
        return kPlayed.count({nBank, nProgram}) > 0;
    });
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->nPresets, 9);
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("view.sf2")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    CSoundFontViewFile file(QString::fromLatin1(GetParam()), *view);
    std::vector<char> buf(size_t(file.Size()));
    ASSERT_TRUE(file.Read(buf.data(), file.Size()));
    EXPECT_FALSE(file.Read(buf.data(), 1)) << "read past the end";
    out.write(buf.data(), qint64(buf.size()));
    out.close();
    SynthHandles h;
    std::string strError;
    ASSERT_TRUE(CreateSynth(h, 44100, strError, false));
    ASSERT_NE(fluid_synth_sfload(h.pSynth.get(), QFile::encodeName(out.fileName()).constData(), 0), FLUID_FAILED);
    const std::multiset<Preset> held = PresetsHeld(h.pSynth.get());
    EXPECT_EQ(std::set<Preset>(held.begin(), held.end()), kPlayed);
}

// Loaded for playing, the synthesiser holds the nine presets only; each
// sounds exactly as from the whole file, and so does another program (an
// organ, a piano) once a channel chooses it, read then.
TEST_P(SoundFontInParts, SoundsAsTheWholeFileAndReadsTheOthersWhenChosen)
{
    SynthHandles whole, parts;
    std::string strError;
    ASSERT_TRUE(CreateSynth(whole, 44100, strError, false));
    ASSERT_TRUE(CreateSynth(parts, 44100, strError, false));
    ASSERT_NE(fluid_synth_sfload(whole.pSynth.get(), GetParam(), 0), FLUID_FAILED);
    ASSERT_EQ(LoadSoundFont(parts.pSynth.get(), QString::fromLatin1(GetParam())), "");
    const std::multiset<Preset> held = PresetsHeld(parts.pSynth.get());
    EXPECT_EQ(std::set<Preset>(held.begin(), held.end()), kPlayed);
    EXPECT_EQ(held.size(), kPlayed.size());
    for (int nSound = 0; nSound < kNumSounds; ++nSound)
        EXPECT_EQ(Render(parts.pSynth.get(), 0, SoundProgramByte(nSound), 52),
                  Render(whole.pSynth.get(), 0, SoundProgramByte(nSound), 52))
            << g_strSoundNames[nSound];
    // The kit's bass drum, side stick and closed hi-hat on the percussion
    // channel.
    for (const int nKey : {36, 37, 42})
        EXPECT_EQ(Render(parts.pSynth.get(), 9, 0, nKey), Render(whole.pSynth.get(), 9, 0, nKey)) << nKey;
    for (const int nProgram : {19, 0})
        EXPECT_EQ(Render(parts.pSynth.get(), 2, nProgram, 48), Render(whole.pSynth.get(), 2, nProgram, 48))
            << "program byte " << nProgram;
    EXPECT_GT(PresetsHeld(parts.pSynth.get()).size(), kPlayed.size()) << "the other presets were not read";
}

INSTANTIATE_TEST_SUITE_P(Installed, SoundFontInParts, ::testing::ValuesIn(kSoundFonts),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).section('/', -1).section('.', 0, 0).toStdString();
                         });

// What is not a SoundFont, or one cut short, gives no view.
TEST(SoundFontView, NoViewOfWhatIsNoWholeSoundFont)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("x.sf2"));
    const auto keepAll = [](int, int) { return true; };
    QFile f(strPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF\x04\x00\x00\x00sfbk", 12);
    f.close();
    EXPECT_FALSE(MakeSoundFontView(strPath, keepAll).has_value()) << "no preset data";
    const QString strTim = QString::fromLatin1(kSoundFonts[0]);
    if (!QFile::exists(strTim))
        GTEST_SKIP() << "timgm6mb-soundfont is not installed";
    QFile tim(strTim);
    ASSERT_TRUE(tim.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tim.read(tim.size() - 1000));
    f.close();
    EXPECT_FALSE(MakeSoundFontView(strPath, keepAll).has_value()) << "cut short";
    EXPECT_FALSE(MakeSoundFontView(dir.filePath(QStringLiteral("none.sf2")), keepAll).has_value()) << "no file";
}
