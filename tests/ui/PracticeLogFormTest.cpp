// Play, the passes and Stop written to a practice log in a scratch folder.
#include <QTemporaryDir>

#include "document/Preferences.h"
#include "practice/PracticeLog.h"
#include "practice/PracticeRecorder.h"
#include "support/ViewFixture.h"

namespace {
class PracticeLogForm : public ViewFixture {
protected:
    // Notes 1 to 3 of C major CAGED 1 at 120 bpm: a pass is C D E E D C, six
    // steps of 500 ms.
    CKivra01View& StartThreeNotes()
    {
        m_doc.m_nToNote = 2;
        m_doc.m_nBPM = 120;
        CKivra01View& v = Start();
        v.SetPreferences(&m_prefs);
        v.Practice().SetLog([this] {
            ++m_nAsked;
            return &m_log;
        });
        return v;
    }
    void Steps(int n, int ms)
    {
        for (int i = 0; i < n; ++i) {
            m_clock.Advance(ms);
            m_pView->Play().Player().OnTimer();
        }
    }

    // The runs in the log once it has written all it was given (on its own
    // thread), read back through a connection of their own.
    std::vector<RunRecord> Runs()
    {
        EXPECT_TRUE(m_log.WaitWritten(60000));
        CPracticeLog written;
        EXPECT_TRUE(written.Open(m_dir.filePath(QStringLiteral("practice.sqlite")), nullptr));
        return written.Runs();
    }

    QTemporaryDir m_dir;
    CPracticeRecorder m_log{m_dir.filePath(QStringLiteral("practice.sqlite"))};
    Preferences m_prefs;
    int m_nAsked = 0;
};
}  // namespace

TEST_F(PracticeLogForm, PlayToStopIsOneRunWithItsPasses)
{
    CKivra01View& v = StartThreeNotes();
    EXPECT_EQ(m_nAsked, 0) << "the log is not asked for before Play";
    v.OnPlay();
    // The first step sounds the first note; the 7th starts the second pass,
    // the 13th the third.
    Steps(13, 500);
    EXPECT_TRUE(v.Practice().RecordPassVerdicts({5, 1, 0, 0, 0}));
    v.OnStop();
    EXPECT_FALSE(v.Practice().RecordPassVerdicts({6, 0, 0, 0, 0})) << "no run after Stop";
    const std::vector<RunRecord> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].subject, (RunSubject{"C", "Major", "Ionian", "CAGED 1", ""}));
    ASSERT_EQ(runs[0].passes.size(), 2u);
    EXPECT_EQ(runs[0].passes[0].nBpm, 120);
    EXPECT_FALSE(runs[0].passes[0].verdicts.has_value());
    EXPECT_EQ(runs[0].passes[1].verdicts, (VerdictCounts{5, 1, 0, 0, 0}));
}

TEST_F(PracticeLogForm, TheSpeedTrainersPassesKeepTheirOwnTempo)
{
    m_prefs.practice.trainer = {true, 5, 1, 200};
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    // Pass 1 at 120 (6 steps of 500 ms), pass 2 at 125 (480 ms), pass 3 at
    // 130 (461 ms); the step that starts pass 4 ends pass 3.
    Steps(7, 500);
    Steps(6, 480);
    Steps(6, 461);
    v.OnStop();
    const std::vector<RunRecord> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    std::vector<int> tempos;
    for (const PassRecord& p : runs[0].passes)
        tempos.push_back(p.nBpm);
    EXPECT_EQ(tempos, (std::vector<int>{120, 125, 130}));
}

TEST_F(PracticeLogForm, PlayAgainStartsANewRunAndATunedNeckIsNamed)
{
    CKivra01View& v = StartThreeNotes();
    Tuning dropD;
    std::string why;
    ASSERT_TRUE(ParseTuning("D2 A2 D3 G3 B3 E4", dropD, why));
    v.SetGuitar(dropD, 2);
    v.OnPlay();
    v.OnPlay();
    v.OnStop();
    const std::vector<RunRecord> runs = Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].subject.tuning, QStringLiteral("D2 A2 D3 G3 B3 E4, capo 2"));
}

// What was played goes into the log with the run: the scale alone, the
// scale with a chord's tones marked, or the chord's arpeggio alone; its
// degree and name as the chord list spells them in C major.
TEST_F(PracticeLogForm, ARunNamesTheChordAndTheArpeggioPlayed)
{
    CKivra01View& v = StartThreeNotes();
    v.OnPlay();
    v.OnStop();
    v.Dialogs().ChooseChord(1, true);  // ii7: Dm7
    v.OnPlay();
    v.OnStop();
    v.Dialogs().SetArpeggioOnly(true);
    v.OnPlay();
    Steps(8, 500);
    v.OnStop();
    const std::vector<RunRecord> runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].subject.chord, QString());
    EXPECT_FALSE(runs[0].subject.bArpeggio);
    EXPECT_EQ(runs[1].subject.chord, QStringLiteral("ii7 Dm7"));
    EXPECT_FALSE(runs[1].subject.bArpeggio);
    EXPECT_EQ(runs[2].subject.chord, QStringLiteral("ii7 Dm7"));
    EXPECT_TRUE(runs[2].subject.bArpeggio);
    EXPECT_FALSE(runs[2].passes.empty());
    // The CSV's last two columns say so; the first ones are as they were.
    const QList<QByteArray> lines = PracticeLogCsv(runs, {}).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("answer ms,played,chord\r"));
    EXPECT_TRUE(lines[1].startsWith("run,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",scale,\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",scale,ii7 Dm7\r")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("pass,")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(",arpeggio,ii7 Dm7\r")) << lines[3].toStdString();
}
