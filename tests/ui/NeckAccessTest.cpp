// The neck for a screen reader and the keyboard: its accessible object says
// the selection and the marked notes string by string, the arrow keys move a
// focus cell that says its note, Enter plays that note, and while playing
// the sounding note is announced as it changes.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/FormControls.h"
#include "support/ViewFixture.h"
#include "theory/Tuning.h"
#include "ui/NeckPanel.h"

namespace {
// The standard tuning's open strings, string 1 (high E) first, as MIDI
// numbers, and pitch classes counted from C.
constexpr int kOpenMidi[6] = {64, 59, 55, 50, 45, 40};

struct SpokenCase {
    const char* what;
    int nKey, nMode;
    int nKeyNotePc;                    // the key note of the shown mode, from C
    std::map<int, const char*> names;  // the scale's spelling, by pitch class
};

const SpokenCase kCases[] = {
    {"C major", 0, 0, 0, {{0, "C"}, {2, "D"}, {4, "E"}, {5, "F"}, {7, "G"}, {9, "A"}, {11, "B"}}},
    {"G major", 1, 0, 7, {{7, "G"}, {9, "A"}, {11, "B"}, {0, "C"}, {2, "D"}, {4, "E"}, {6, "F#"}}},
    {"F major", 8, 0, 5, {{5, "F"}, {7, "G"}, {9, "A"}, {10, "Bb"}, {0, "C"}, {2, "D"}, {4, "E"}}},
    {"C major, Dorian", 0, 1, 2, {{0, "C"}, {2, "D"}, {4, "E"}, {5, "F"}, {7, "G"}, {9, "A"}, {11, "B"}}},
};

QAccessibleInterface* NeckInterface(CKivra01View& view)
{
    return QAccessible::queryAccessibleInterface(view.NeckView().PanelWidget());
}
}  // namespace

class NeckSpoken : public ViewFixture, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(NeckSpoken, TheNeckReadsItsMarkedNotesStringByString)
{
    const SpokenCase& c = GetParam();
    m_doc.m_nKey = c.nKey;
    m_doc.m_nMode = c.nMode;
    CKivra01View& view = Start();

    // What the pattern marks, worked out from its notes: the standard
    // tuning's pitches, named as the key spells them.
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(view.State(), notes);
    ASSERT_GT(n, 0);
    std::map<int, std::map<int, std::string>> byString;  // string -> fret -> words
    int nLow = 99, nHigh = -1;
    for (int i = 0; i < n; ++i) {
        const int nFret = notes[i].nFret + view.State().nFretOffset;
        const int pc = (kOpenMidi[notes[i].nString - 1] + nFret) % 12;
        ASSERT_TRUE(c.names.count(pc)) << "pitch class " << pc << " is not in " << c.what;
        std::string words = "fret " + std::to_string(nFret) + " " + c.names.at(pc);
        if (pc == c.nKeyNotePc)
            words += " key note";
        byString[notes[i].nString][nFret] = words;
        nLow = std::min(nLow, nFret);
        nHigh = std::max(nHigh, nFret);
    }

    QAccessibleInterface* pNeck = NeckInterface(view);
    ASSERT_NE(pNeck, nullptr);
    EXPECT_EQ(pNeck->text(QAccessible::Name), "Guitar neck");
    const QString description = pNeck->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QString::fromLatin1(g_strKeyNames[c.nKey]) + " Major")) << qPrintable(description);
    EXPECT_TRUE(description.endsWith(QStringLiteral(", frets %1 to %2").arg(nLow).arg(nHigh))) << qPrintable(description);

    ASSERT_EQ(pNeck->childCount(), 6);
    std::vector<std::string> lines;
    for (int s = 6; s >= 1; --s) {
        std::string line = "string " + std::to_string(s) + ": ";
        if (byString[s].empty())
            line += "no notes";
        bool bFirst = true;
        for (const auto& [fret, words] : byString[s]) {
            line += (bFirst ? "" : ", ") + words;
            bFirst = false;
        }
        lines.push_back(line);
        // Child 0 is string 1.
        QAccessibleInterface* pString = pNeck->child(s - 1);
        ASSERT_NE(pString, nullptr);
        EXPECT_EQ(pString->text(QAccessible::Name).toStdString(), line);
        EXPECT_EQ(pString->parent(), pNeck);
        EXPECT_EQ(pNeck->indexOfChild(pString), s - 1);
    }
    std::string all;
    for (const std::string& line : lines)
        all += (all.empty() ? "" : "; ") + line;
    EXPECT_EQ(pNeck->text(QAccessible::Help).toStdString(), all);
}

INSTANTIATE_TEST_SUITE_P(Keys, NeckSpoken, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ViewFixture, NeckSpokenTheDefaultSelectionReadsAsTheGuideShowsIt)
{
    // C major, CAGED 1 at fret 7: its lowest notes are C and D on string 6.
    CKivra01View& view = Start();
    QAccessibleInterface* pNeck = NeckInterface(view);
    ASSERT_NE(pNeck, nullptr);
    EXPECT_TRUE(pNeck->child(5)->text(QAccessible::Name).startsWith("string 6: fret 8 C key note, fret 10 D"))
        << qPrintable(pNeck->child(5)->text(QAccessible::Name));
    EXPECT_TRUE(pNeck->text(QAccessible::Description).startsWith("C Major (Ionian), CAGED 1, frets "));
}

TEST_F(ViewFixture, NeckSpokenATuningWithMoreStringsHasAChildForEach)
{
    CKivra01View& view = Start();
    std::string why;
    Tuning seven;
    ASSERT_TRUE(ParseTuning("B1 E2 A2 D3 G3 B3 E4", seven, why)) << why;
    view.SetGuitar(seven, 0);
    QAccessibleInterface* pNeck = NeckInterface(view);
    ASSERT_EQ(pNeck->childCount(), 7);
    EXPECT_TRUE(pNeck->child(6)->text(QAccessible::Name).startsWith("string 7: "));
    EXPECT_EQ(pNeck->child(7), nullptr);
}

// Keyboard: a table of moves from string 3, fret 5 (a C in C major), for a
// right- and a left-handed neck; the arrows follow what the user sees.
struct MoveCase {
    bool bLeftHanded;
    Qt::Key key;
    int nRow, nFret;  // where the focus cell lands
};

class NeckKeys : public ViewFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NeckKeys, TheArrowsMoveTheFocusCellAsSeen)
{
    const MoveCase& c = GetParam();
    CKivra01View& view = Start();
    view.SetPracticeAids(c.bLeftHanded, false);
    CNeckPanel* pPanel = view.NeckView().PanelWidget();
    pPanel->SetFocusCell(2, 5);
    QTest::keyClick(pPanel, c.key);
    EXPECT_EQ(pPanel->FocusRow(), c.nRow);
    EXPECT_EQ(pPanel->FocusFret(), c.nFret);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, NeckKeys,
    ::testing::Values(MoveCase{false, Qt::Key_Right, 2, 6}, MoveCase{false, Qt::Key_Left, 2, 4},
                      MoveCase{false, Qt::Key_Up, 1, 5}, MoveCase{false, Qt::Key_Down, 3, 5},
                      MoveCase{true, Qt::Key_Right, 2, 4}, MoveCase{true, Qt::Key_Left, 2, 6},
                      MoveCase{true, Qt::Key_Up, 1, 5}, MoveCase{true, Qt::Key_Down, 3, 5}));

TEST_F(ViewFixture, NeckKeysTheFocusCellStopsAtTheEdges)
{
    CKivra01View& view = Start();
    CNeckPanel* pPanel = view.NeckView().PanelWidget();
    pPanel->SetFocusCell(0, 1);
    QTest::keyClick(pPanel, Qt::Key_Up);
    QTest::keyClick(pPanel, Qt::Key_Left);
    EXPECT_EQ(pPanel->FocusRow(), 0);
    EXPECT_EQ(pPanel->FocusFret(), 1);
    pPanel->SetFocusCell(5, 24);
    QTest::keyClick(pPanel, Qt::Key_Down);
    QTest::keyClick(pPanel, Qt::Key_Right);
    EXPECT_EQ(pPanel->FocusRow(), 5);
    EXPECT_EQ(pPanel->FocusFret(), 24);
    // Out of range asked for: kept on the neck.
    pPanel->SetFocusCell(40, -3);
    EXPECT_EQ(pPanel->FocusRow(), 5);
    EXPECT_EQ(pPanel->FocusFret(), 1);
}

TEST_F(ViewFixture, NeckKeysTheFocusCellSaysItsNoteAndEnterPlaysIt)
{
    CKivra01View& view = Start();
    CNeckPanel* pPanel = view.NeckView().PanelWidget();
    // String 3 (G, MIDI 55), fret 5: C, the key note; fret 6: C#, outside C
    // major, a minor second above C; string 4 (D, MIDI 50), fret 7: A, the
    // sixth.
    pPanel->SetFocusCell(2, 5);
    EXPECT_TRUE(pPanel->Spoken().startsWith("string 3, fret 5: C, key note, interval 1")) << qPrintable(pPanel->Spoken());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pPanel)->text(QAccessible::Value), pPanel->Spoken());
    pPanel->SetFocusCell(3, 7);
    EXPECT_TRUE(pPanel->Spoken().startsWith("string 4, fret 7: A, in the scale, interval 6")) << qPrintable(pPanel->Spoken());
    pPanel->SetFocusCell(2, 6);
    EXPECT_TRUE(pPanel->Spoken().contains(", not in the scale, interval b2")) << qPrintable(pPanel->Spoken());

    pPanel->SetFocusCell(2, 5);
    m_pMidi->clear();
    QTest::keyClick(pPanel, Qt::Key_Return);
    // Note-on of middle C (60) on channel 1.
    ASSERT_FALSE(m_pMidi->empty());
    EXPECT_EQ(m_pMidi->front(), 0x90u | 60u << 8 | 100u << 16);
    // And its note-off a moment later.
    QTest::qWait(800);
    EXPECT_EQ(m_pMidi->back(), 0x80u | 60u << 8);
}

// Every cell of the neck, marked or empty, says all of itself: string and
// fret, the note as the key spells it, where it stands in the scale, its
// interval above the shown mode's key note, and ", marked" exactly on the
// pattern's notes. C major "CAGED 1" at fret 7, as Ionian and as Dorian
// (the same notes, counted from D).
TEST_F(ViewFixture, NeckSpokenEveryCellSaysItsWholeText)
{
    // By pitch class from C: C major's spelling, its scale, the intervals.
    const char* const kName[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const bool kInScale[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    const char* const kInterval[12] = {"1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"};
    // "string:fret" of the pattern's fifteen notes.
    const std::set<std::string> kMarked = {"6:8", "6:10", "5:7", "5:8", "5:10", "4:7", "4:9", "4:10",
                                           "3:7", "3:9", "3:10", "2:8", "2:10", "1:7", "1:8"};
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "Ionian" : "Dorian");
        const int root = mode == 0 ? 0 : 2;  // C, D
        m_doc.m_nMode = mode;
        CKivra01View& view = Start();
        CNeckPanel* pPanel = view.NeckView().PanelWidget();
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pPanel);
        int marked = 0;
        for (int row = 0; row < 6; ++row)
            for (int fret = 1; fret <= 24; ++fret) {
                const int pc = (kOpenMidi[row] + fret) % 12;
                const std::string place = std::to_string(row + 1) + ":" + std::to_string(fret);
                std::string want = "string " + std::to_string(row + 1) + ", fret " + std::to_string(fret) + ": " +
                                   kName[pc] + ", " +
                                   (pc == root ? "key note" : kInScale[pc] ? "in the scale" : "not in the scale") +
                                   ", interval " + kInterval[(pc - root + 12) % 12];
                if (kMarked.count(place)) {
                    want += ", marked";
                    ++marked;
                }
                pPanel->SetFocusCell(row, fret);
                EXPECT_EQ(pPanel->Spoken().toStdString(), want);
                EXPECT_EQ(pAccessible->text(QAccessible::Value), pPanel->Spoken());
            }
        EXPECT_EQ(marked, 15);
    }
}

TEST_F(ViewFixture, NeckKeysTabReachesTheNeck)
{
    CKivra01View& view = Start();
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    FormList(view, "key")->setFocus();
    bool bReached = false;
    for (int i = 0; i < 20 && !bReached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bReached = QApplication::focusWidget() == view.NeckView().PanelWidget();
    }
    EXPECT_TRUE(bReached);
}

namespace {
// The accessible events of one object, as a screen reader gets them.
std::vector<std::pair<QAccessible::Event, QString>>* g_pHeard = nullptr;
QObject* g_pHeardFrom = nullptr;
void Hear(QAccessibleEvent* pEvent)
{
    if (g_pHeard && pEvent->object() == g_pHeardFrom && pEvent->type() == QAccessible::NameChanged)
        g_pHeard->push_back({pEvent->type(), pEvent->accessibleInterface()->text(QAccessible::Name)});
}
}  // namespace

namespace {
const QStringList kFirstThreeSounding = {"playing string 6, fret 8: C", "playing string 6, fret 10: D",
                                         "playing string 5, fret 7: E"};
}  // namespace

TEST_F(ViewFixture, NeckSpokenPlayingSaysEachNoteAsItSounds)
{
    m_doc.m_nBPM = 600;
    CKivra01View& view = Start();
    view.OnPlay();
    // The play list's first three notes: C, D on string 6, E on string 5.
    QStringList said;
    for (int i = 0; i < 3; ++i) {
        m_clock.Advance(100);
        view.Play().Player().OnTimer();
        said << QAccessible::queryAccessibleInterface(view.NeckView().PanelWidget())->text(QAccessible::Name);
    }
    view.OnStop();
    EXPECT_EQ(said, kFirstThreeSounding);
}

TEST_F(ViewFixture, NeckSpokenPlayingSendsANameChangeForEachNote)
{
    m_doc.m_nBPM = 600;
    CKivra01View& view = Start();
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    g_pHeard = &heard;
    g_pHeardFrom = view.NeckView().PanelWidget();
    const QAccessible::UpdateHandler old = QAccessible::installUpdateHandler(Hear);
    QAccessible::setActive(true);
    const bool bActive = QAccessible::isActive();
    if (bActive) {
        view.OnPlay();
        for (int i = 0; i < 3; ++i) {
            m_clock.Advance(100);
            view.Play().Player().OnTimer();
        }
        view.OnStop();
    }
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(old);
    g_pHeard = nullptr;
    if (!bActive)
        GTEST_SKIP() << "this platform plugin (" << qPrintable(QGuiApplication::platformName())
                     << ") has no accessibility to switch on; the AT-SPI test hears the events";
    QStringList said;
    for (const auto& [type, text] : heard)
        if (said.isEmpty() || said.back() != text)
            said << text;
    ASSERT_GE(said.size(), 3);
    EXPECT_EQ(said.mid(0, 3), kFirstThreeSounding);
}
