/*
 * Carries out the program's command-line work: options are checked against fixed name lists and
 * ranges, gathered in a BatchChoice, applied to a settings document, placed on a form state, and
 * then exported or printed. RunBatchCommand drives this path. ReadChoice runs before
 * PrepareDocument; then, for each selection, ApplySelection, ApplyPlayRange and ShowSelection run
 * in that order, because the later ones read what the earlier ones left in the document. A problem
 * travels back as a Failure, whose status becomes the exit status: 1 for a refusal, 2 for a bad
 * option.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <vector>

#include "app/DataFolder.h"
#include "app/Export.h"
#include "app/TunerCommands.h"
#include "document/Preferences.h"
#include "document/Kivra01Doc.h"
#include "listening/ListenModule.h"
#include "listening/PerformanceCheck.h"
#include "patterns/Placement.h"
#include "platform/SafeFile.h"
#include "playback/SoundList.h"
#include "practice/PracticeLog.h"
#include "theory/Chords.h"
#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/ScaleCatalogue.h"
#include "theory/Tuning.h"
#include "patterns/FormState.h"
#include "patterns/Selection.h"
#include "ui/PrintLayout.h"
#include "ui/ScaleInfoText.h"

namespace {
// The difference matters beyond the exit status: in a set, RunBatchCommand skips a selection that
// fails with this one and goes on, while a bad option ends the whole command.
constexpr int kStatusRefused = 1;
constexpr int kStatusBadOption = 2;

// Passed as aliases of g_strModeNames. Either list yields a plain position, so this one must keep
// the same order as the long names.
const char* const kModeNamesShort[kNumModes] = {"Ionian", "Dorian", "Phrygian", "Lydian",
                                                "Mixolydian", "Aeolian", "Locrian"};
// The file's three label choices, then the interval labels of the preferences.
const char* const kLabelNames[] = {"names", "fingers", "none", "intervals"};
// Position of "intervals" in kLabelNames; the two must move together. PrepareDocument keeps this
// choice out of the document, and ReadPracticeOptions turns it into a preference.
constexpr int kIntervalLabelChoice = 3;
const char* const kPrintModeNames[] = {"screen", "group-bw", "group-color"};
// Runs parallel to kPrintModeNames: the position of the name found there selects the value here.
constexpr int kPrintModes[] = {kPrintActiveScreen, kPrintGroupBlackAndWhite, kPrintGroupColour};

// Errors go to stderr so that they do not mix with the Scale Info lines and the check's summary on
// stdout.
void PrintError(const QString& text)
{
    // File names are printed with the bytes they have on the disk.
    std::fprintf(stderr, "modora: %s\n", LocalPathBytes(text).constData());
}

// What went wrong, and the exit status it gives.
struct Failure {
    // Zero means that nothing has failed; ChoiceReader::Ok() tests just this, so a failure must
    // carry a status other than 0.
    int nStatus = 0;
    QString text;
};

// Names compare without regard to case, a run of blanks counting as one.
bool SameName(const QString& a, const char* b)
{
    // simplified() also drops blanks at both ends, so " horizontal   1 " matches "Horizontal 1".
    return a.simplified().compare(QString::fromLatin1(b).simplified(), Qt::CaseInsensitive) == 0;
}

// The position of the first name that matches, or -1. Callers use the position itself as the key,
// scale type or mode number, so the order of the lists is part of their meaning.
int FindName(const QString& value, std::span<const char* const> names)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (SameName(value, names[i]))
            return int(i);
    return -1;
}

// The text after "accepted:" in an error. Names are simplified here as in SameName, so what is
// shown is a form that can be typed back.
QString Listed(std::span<const char* const> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name).simplified();
    return list.join(QStringLiteral(", "));
}

// For frets, 30 and "12 to 24" the text reads: invalid value "30" for --frets; accepted: 12 to 24.
// The three strings are filled in by one arg() call, so a percent sign typed by the user is not
// taken for a placeholder.
Failure BadValue(const QString& option, const QString& value, const QString& accepted)
{
    return {kStatusBadOption,
            QStringLiteral("invalid value \"%1\" for --%2; accepted: %3").arg(value, option, accepted)};
}

// The user's choices, read and checked before anything is set up.
struct BatchChoice {
    // Empty when no file was given; the document then keeps the values it was constructed with.
    QString settingsFile;
    QStringList outs;  // file names, placeholders not yet replaced
    ExportOptions exportOptions;
    // An empty optional means that the option was not given and the document's own value stands.
    // Most are positions from 0, but from and to still count from 1 here, and frets and tempo are
    // plain numbers. The pattern is a position in the Major scale type's list, whatever the scale
    // type.
    std::optional<int> key, scaleType, mode, pattern, frets, labels, from, to, tempo, sound;
    // --pattern "Open Position", with --lowest-position.
    bool bOpenPosition = false;
    bool bAllNotes = false;
    int nPrintMode = kPrintActiveScreen;
    bool bAllKeys = false;
    bool bAllPatterns = false;
    // The chord whose tones are marked, and Arpeggio Only.
    int nChordDegree = -1;
    bool bChordSeventh = false;
    bool bArpeggioOnly = false;
    // A batch command starts from the preferences' defaults, so the same
    // command gives the same files for every user.
    Preferences prefs;
};

// Reads options one after another and keeps the first failure: once one is recorded, the overloads
// that take an option return nothing and leave it alone. ReadChoice can therefore call them in a
// row and ask Ok() at the end. The Failure belongs to the caller, must outlive the reader and must
// start with status 0.
class ChoiceReader {
public:
    ChoiceReader(const QCommandLineParser& parser, Failure& failure) : m_parser(parser), m_failure(failure) {}

    bool Ok() const { return m_failure.nStatus == 0; }

    // Returns nothing both for an option that is not set and for a wrong value; only Ok() tells
    // the two apart.
    std::optional<int> Name(const QCommandLineOption& option, std::span<const char* const> names,
                            std::span<const char* const> aliases = {})
    {
        if (!Ok() || !m_parser.isSet(option))
            return std::nullopt;
        return Name(option.names().first(), m_parser.value(option), names, aliases);
    }

    // A match in the aliases gives a position in the same numbering as the names: "Dorian", second
    // in the short mode names, gives 1 just like the second long name. The names are searched
    // first.
    std::optional<int> Name(const QString& option, const QString& value, std::span<const char* const> names,
                            std::span<const char* const> aliases = {})
    {
        if (!Ok())
            return std::nullopt;
        int i = FindName(value, names);
        if (i < 0)
            i = FindName(value, aliases);
        if (i < 0) {
            QString accepted = Listed(names);
            if (!aliases.empty())
                accepted += QStringLiteral(", ") + Listed(aliases);
            m_failure = BadValue(option, value, accepted);
            return std::nullopt;
        }
        return i;
    }

    std::optional<int> Number(const QCommandLineOption& option, int nMin, int nMax)
    {
        if (!Ok() || !m_parser.isSet(option))
            return std::nullopt;
        return Number(option.names().first(), m_parser.value(option), nMin, nMax);
    }

    // An empty text, a fraction or a number too big for int leaves bOk false and is reported like
    // a value out of range. This overload does not ask Ok() itself; the one above does so before
    // calling it.
    std::optional<int> Number(const QString& name, const QString& value, int nMin, int nMax)
    {
        bool bOk = false;
        const int n = value.trimmed().toInt(&bOk);
        if (bOk && n >= nMin && n <= nMax)
            return n;
        m_failure = BadValue(name, value, QStringLiteral("%1 to %2").arg(nMin).arg(nMax));
        return std::nullopt;
    }

    // Replaces whatever failure was recorded, so where an earlier option may already have failed,
    // callers ask Ok() first to keep the first message.
    void Fail(Failure failure) { m_failure = std::move(failure); }

private:
    const QCommandLineParser& m_parser;
    Failure& m_failure;
};

// --scale names a scale type and nothing else; the picture's size factor
// is --picture-scale.
void ReadScale(const QCommandLineParser& p, const CommandLineOptions& o, ChoiceReader& r, BatchChoice& c)
{
    // Read first, so that a wrong scale name is reported ahead of a wrong picture size.
    c.scaleType = r.Name(o.scale, g_strScaleTypeNames);
    if (!r.Ok() || !p.isSet(o.pictureScale))
        return;
    const QString value = p.value(o.pictureScale);
    bool bOk = false;
    const double factor = value.trimmed().toDouble(&bOk);
    // The test states what is accepted, so NaN, for which comparisons are false, lands in the
    // refusal, and infinity fails the upper bound.
    if (bOk && factor > 0.0 && factor <= 20.0)
        c.exportOptions.pictureScale = factor;
    else
        r.Fail(BadValue(QStringLiteral("picture-scale"), value, QStringLiteral("a number above 0, up to 20")));
}

// Every --export, its format known; a set needs a name per file.
void ReadExports(const QCommandLineParser& p, const CommandLineOptions& o, ChoiceReader& r, BatchChoice& c)
{
    // Both flags are needed before the loop, because each file name is checked against them.
    // Without the placeholder, the members of a set would expand to one name and write over each
    // other.
    c.bAllKeys = p.isSet(o.allKeys);
    c.bAllPatterns = p.isSet(o.allPatterns);
    for (const QString& out : p.values(o.exportTo)) {
        if (!r.Ok())
            return;
        if (ExportFormatFor(out) == ExportFormat::Unknown)
            r.Fail(BadValue(QStringLiteral("export"), out, ExportExtensions()));
        else if (c.bAllKeys && !out.contains(QLatin1String("{key}")))
            r.Fail({kStatusBadOption, QStringLiteral("with --all-keys every --export name needs {key}: %1").arg(out)});
        else if (c.bAllPatterns && !out.contains(QLatin1String("{pattern}")))
            r.Fail({kStatusBadOption,
                    QStringLiteral("with --all-patterns every --export name needs {pattern}: %1").arg(out)});
        // A name refused just above is still added, but the recorded failure makes ReadChoice
        // return false, and its callers then stop before using the list.
        c.outs << out;
    }
    // A set without --export is accepted with --scale-info, which prints its lines for each
    // selection.
    if (r.Ok() && (c.bAllKeys || c.bAllPatterns) && c.outs.isEmpty() && !p.isSet(o.scaleInfo))
        r.Fail({kStatusBadOption, QStringLiteral("--all-keys and --all-patterns go with --export")});
}

// Checks each option as far as that is possible without a document; limits that depend on the
// chosen pattern are left to ApplyPlayRange. When it returns false, c may be partly filled and
// should not be used.
bool ReadChoice(const QCommandLineParser& p, const CommandLineOptions& o, BatchChoice& c, Failure& failure)
{
    ChoiceReader r(p, failure);
    const QStringList files = p.positionalArguments();
    if (files.size() > 1)
        r.Fail({kStatusBadOption, QStringLiteral("only one settings file can be given")});
    else if (!files.isEmpty())
        c.settingsFile = files.first();
    ReadExports(p, o, r, c);
    c.key = r.Name(o.key, g_strKeyNames);
    if (r.Ok())
        ReadScale(p, o, r, c);
    c.mode = r.Name(o.mode, g_strModeNames, kModeNamesShort);
    // The open position is looked up apart from the pattern names. When it is chosen, c.pattern
    // stays empty, so the document keeps its stored pattern behind it.
    const char* const openPosition[] = {g_strOpenPosition};
    if (p.isSet(o.pattern) && FindName(p.value(o.pattern), openPosition) == 0)
        c.bOpenPosition = true;
    else
        c.pattern = r.Name(o.pattern, g_strPatternNames);
    c.frets = r.Number(o.frets, 12, 24);
    c.labels = r.Name(o.labels, kLabelNames);
    // These limits are the longest any pattern allows. ApplyPlayRange compares both numbers again
    // with the length of the pattern in use.
    c.from = r.Number(o.from, 1, kFromListLength);
    c.to = r.Number(o.to, 1, kMaxPatternNotes);
    c.tempo = r.Number(o.tempo, kMinTempo, kMaxTempo);
    // A value that parses as an integer is taken as a list number, anything else as a name. "3" is
    // stored as 2, the position that the third name would give directly; "0" is refused with the
    // number range, not with the list of names.
    if (r.Ok() && p.isSet(o.sound)) {
        bool bNumber = false;
        p.value(o.sound).trimmed().toInt(&bNumber);
        c.sound = bNumber ? r.Number(o.sound, 1, kNumSounds) : r.Name(o.sound, g_strSoundNames);
        if (c.sound && bNumber)
            *c.sound -= 1;  // the list counts from 1
    }
    if (const std::optional<int> printMode = r.Name(o.printMode, kPrintModeNames))
        c.nPrintMode = kPrintModes[*printMode];
    if (r.Ok() && p.isSet(o.pageSize)) {
        const char* const sizes[] = {"A4", "Letter"};
        if (const std::optional<int> size = r.Name(o.pageSize, sizes))
            c.exportOptions.pageSize = *size == 0 ? QPageSize::A4 : QPageSize::Letter;
    }
    c.bAllNotes = p.isSet(o.allNotes);
    // Kept here for the MIDI export only. RunPerformanceCheck reads --passes again for the number
    // of times the take plays the list.
    if (const std::optional<int> passes = r.Number(o.passes, 1, 999))
        c.exportOptions.nMidiPasses = *passes;
    if (r.Ok() && p.isSet(o.chord)) {
        const QString value = p.value(o.chord);
        if (!ParseChordDegree(value.trimmed().toStdString(), c.nChordDegree, c.bChordSeventh))
            r.Fail(BadValue(QStringLiteral("chord"), value,
                            QStringLiteral("I, II, III, IV, V, VI, VII in either case, with 7 for the seventh chord")));
    }
    c.bArpeggioOnly = p.isSet(o.arpeggio);
    // --arpeggio is checked only once --chord has been read, so a bad chord is reported before a
    // missing one.
    if (r.Ok() && c.bArpeggioOnly && !p.isSet(o.chord))
        r.Fail({kStatusBadOption, QStringLiteral("--arpeggio goes with --chord")});
    // ReadPreferenceOptions works with a failure of its own and hands back only a text. It is
    // skipped after an earlier failure, whose message would otherwise be replaced.
    if (r.Ok()) {
        QString why;
        if (!ReadPreferenceOptions(p, o, c.prefs, &why))
            r.Fail({kStatusBadOption, why});
    }
    // Has to follow ReadPreferenceOptions, which is what sets bLowestPosition from the command
    // line.
    if (r.Ok() && c.bOpenPosition && !c.prefs.bLowestPosition)
        r.Fail({kStatusBadOption, QStringLiteral("--pattern \"Open Position\" goes with --lowest-position")});
    return r.Ok();
}

// The pattern list position of the stored selection, as the first update
// reads it.
void StoredPattern(const CKivra01Doc& doc, int& nKind, int& nIndex)
{
    // The stored kind and index 0 are the starting values handed to PatternFromListPos together
    // with the stored list position.
    nKind = doc.m_nPatternKind;
    nIndex = 0;
    PatternFromListPos(doc.m_nScaleType, doc.m_nPatternSel, nKind, nIndex);
}

// Scale type, mode and pattern into the document, checked as the form's
// handlers check them.
bool ApplySelection(const BatchChoice& c, CKivra01Doc& doc, Failure& failure)
{
    // The four choices go in with one call, so they are judged together and not in the order of
    // the options. A refusal carries the messages joined into one text.
    const SelectionChange outcome =
        CSelection().ChooseTogether(doc, SelectionChoice{c.key, c.scaleType, c.mode, c.pattern});
    if (!outcome.bAccepted) {
        failure = {kStatusRefused, outcome.Messages().join(QLatin1Char('\n'))};
        return false;
    }
    // Tested on the document and not on c.scaleType, because the scale type may come from the
    // settings file. It needs the selection above to be applied already.
    if (c.mode && doc.m_nScaleType != kScaleMajor) {
        failure = {kStatusBadOption, QStringLiteral("--mode applies to the Major scale type only")};
        return false;
    }
    return true;
}

// Turns the options' numbers, which count from 1, into the document's positions from 0: --from 3
// --to 5 stores 2 and 4. It must run after ApplySelection, because the limits come from the
// pattern now in the document.
bool ApplyPlayRange(const BatchChoice& c, CKivra01Doc& doc, Failure& failure)
{
    // The open position's range is brought into its own notes once placed.
    if (c.bOpenPosition)
        return true;
    int kind = 0;
    int index = 0;
    StoredPattern(doc, kind, index);
    PatternNote notes[kMaxPatternNotes];
    // n is the number of notes in the pattern, and so the highest number that --to accepts.
    const int n = CModoraPatterns().GetPattern(doc.m_nScaleType, kind, index, notes);
    if (c.from && *c.from > n) {
        // The accepted range ends at the shorter of the pattern and the From list, since
        // ReadChoice has already held --from to the list's length.
        failure = BadValue(QStringLiteral("from"), QString::number(*c.from),
                           QStringLiteral("1 to %1").arg(std::min(n, kFromListLength)));
        return false;
    }
    if (c.to && *c.to > n) {
        failure = BadValue(QStringLiteral("to"), QString::number(*c.to), QStringLiteral("1 to %1").arg(n));
        return false;
    }
    // The stored range, brought into the pattern as the form's first update
    // brings it.
    int from = 0;
    int to = 0;
    // The stored range is fitted first, so an option that is given replaces one end while the
    // other keeps a position inside this pattern.
    PlayRangeInPattern(doc.m_nFromNote, doc.m_nToNote, n, from, to);
    if (c.from)
        from = *c.from - 1;
    if (c.to)
        to = *c.to - 1;
    // Only what was given is named.
    if (from > to && (c.from || c.to)) {
        // The message depends on which end the user gave. With a fitted range ending at position
        // 3, --from 6 alone gives from = 5 and to = 3, and the text says that 6 lies after the
        // last note to play, 4. Positions get 1 added to read as the user counts them.
        if (c.from && c.to)
            failure = {kStatusBadOption, QStringLiteral("--from %1 lies after --to %2").arg(from + 1).arg(to + 1)};
        else if (c.from)
            failure = {kStatusBadOption,
                       QStringLiteral("--from %1 lies after the last note to play, %2").arg(from + 1).arg(to + 1)};
        else
            failure = {kStatusBadOption,
                       QStringLiteral("--to %1 lies before the first note to play, %2").arg(to + 1).arg(from + 1)};
        return false;
    }
    // Reached only when the checks have passed; a failure returns earlier with the document's
    // range untouched.
    doc.m_nFromNote = from;
    doc.m_nToNote = to;
    return true;
}

// The settings file and the options that hold for every file of a set.
bool PrepareDocument(const BatchChoice& c, CKivra01Doc& doc, Failure& failure)
{
    // The file comes first so that the options below override what it holds.
    if (!c.settingsFile.isEmpty()) {
        QString why;
        if (!doc.OnOpenDocument(c.settingsFile, &why)) {
            // The file name is put in front only when the reason does not mention it already, so
            // it is not shown twice.
            failure = {kStatusRefused, why.contains(c.settingsFile) ? why : c.settingsFile + QLatin1Char('\n') + why};
            return false;
        }
    }
    if (c.frets)
        doc.m_nNumFrets = *c.frets;
    // "intervals" is not one of the file's label values. The document keeps its stored choice, and
    // the preference set by ReadPracticeOptions carries the interval labels.
    if (c.labels && *c.labels != kIntervalLabelChoice)
        doc.m_nNoteDisplay = *c.labels;
    if (c.tempo)
        doc.m_nBPM = *c.tempo;
    if (c.sound)
        doc.m_nSound = *c.sound;
    // Every note the neck can sound must be a MIDI note.
    if (const std::string why = TuningRangeError(c.prefs.tuning, doc.m_nNumFrets, c.prefs.nCapo); !why.empty()) {
        // The fret count may come from the settings file as well as from --frets, so the tuning
        // can be tested only after both have been applied.
        failure = {kStatusBadOption, QStringLiteral("--tuning: ") + QString::fromStdString(why)};
        return false;
    }
    return true;
}

// The selection placed as the form's first update places it; the message
// the form would show ends the command.
bool ShowSelection(const BatchChoice& c, CKivra01Doc& doc, FormState& state, Failure& failure)
{
    // The tuning, capo and lowest-position choice are given to the selection before it is placed,
    // because they belong to the guitar the pattern is placed on.
    CSelection selection(state);
    selection.SetGuitar(c.prefs.tuning, c.prefs.nCapo);
    selection.SetLowestPosition(c.prefs.bLowestPosition);
    QStringList messages = selection.PlaceAsFirstUpdate(doc).Messages();
    // Taken back before the open position is handled, since PlaceOpenPosition changes state
    // directly and a later copy would undo it.
    state = selection.State();
    // The open position stands for itself: the stored pattern behind it
    // need not fit.
    if (c.bOpenPosition) {
        messages.clear();
        // Converted to positions from 0, as in ApplyPlayRange, which returned early for the open
        // position and left these numbers unchecked. An empty value tells PlaceOpenPosition that
        // the option was not given.
        const std::optional<int> from = c.from ? std::optional<int>(*c.from - 1) : std::nullopt;
        const std::optional<int> to = c.to ? std::optional<int>(*c.to - 1) : std::nullopt;
        PlaceOpenPosition(state, from, to, [&](const QString& text) { messages << text; });
    }
    if (!messages.isEmpty()) {
        failure = {kStatusRefused, messages.join(QLatin1Char('\n'))};
        return false;
    }
    // The display choices are set only on a selection that was placed without a message.
    state.bShowInactive = c.bAllNotes;
    state.nPrintMode = c.nPrintMode;
    state.nChordDegree = c.nChordDegree;
    state.bChordSeventh = c.bChordSeventh;
    state.bArpeggioOnly = c.bArpeggioOnly;
    // Writes the finished state back into the document, since an export receives both and they
    // have to describe the same selection.
    StoreSelection(state, doc);
    return true;
}

// The selections of one command: the one given, or with --all-keys and
// --all-patterns every key and every pattern of the scale type.
std::vector<BatchChoice> SetMembers(const BatchChoice& c, const CKivra01Doc& doc)
{
    // Without a set, each list holds one entry, which may be empty for "as stored in the
    // document". The loops below then run once and give a single member.
    std::vector<std::optional<int>> keys{c.key};
    std::vector<std::optional<int>> patterns{c.pattern};
    if (c.bAllKeys) {
        // --all-keys takes the place of a key given with --key; --all-patterns does the same to
        // --pattern below.
        keys.clear();
        for (int k = 0; k < kNumKeys; ++k)
            keys.push_back(k);
    }
    if (c.bAllPatterns) {
        patterns.clear();
        // The patterns listed are those of the scale type the set will use: the option's if given,
        // otherwise the settings file's.
        const int t = c.scaleType.value_or(doc.m_nScaleType);
        for (int pos = 0; pos < PatternListLength(t); ++pos) {
            int kind = 0;
            int index = 0;
            // Positions are converted from this scale type's list to the Major list, the numbering
            // in which BatchChoice keeps a pattern.
            if (PatternFromListPos(t, pos, kind, index))
                patterns.push_back(ListPosFromPattern(kScaleMajor, kind, index));
        }
    }
    std::vector<BatchChoice> members;
    // Keys form the outer loop, so the patterns of one key are finished before the next key
    // starts.
    for (const std::optional<int>& key : keys) {
        for (const std::optional<int>& pattern : patterns) {
            BatchChoice member = c;
            member.key = key;
            member.pattern = pattern;
            // With --all-patterns the open position gets one member per key below; keeping the
            // flag here would turn each pattern's member into another open position.
            member.bOpenPosition = c.bOpenPosition && !c.bAllPatterns;
            members.push_back(std::move(member));
        }
        // The pattern list ends with the open position.
        if (c.bAllPatterns && c.prefs.bLowestPosition) {
            // With P listed patterns, this makes P + 1 members for each key.
            BatchChoice member = c;
            member.key = key;
            member.bOpenPosition = true;
            members.push_back(std::move(member));
        }
    }
    return members;
}

// "E Major, Horizontal 1": a selection that may not have been shown.
QString Describe(const BatchChoice& c, const CKivra01Doc& doc)
{
    // Built from the choice, with the document only filling the gaps, because a failed selection
    // has no finished state to describe. RunBatchCommand passes the base document, which the
    // failed attempt did not change.
    int kind = 0;
    int index = 0;
    StoredPattern(doc, kind, index);
    if (c.pattern)
        PatternFromListPos(kScaleMajor, *c.pattern, kind, index);
    if (c.bOpenPosition)
        kind = kKindOpenPosition;
    return PatternHeading(c.key.value_or(doc.m_nKey), c.scaleType.value_or(doc.m_nScaleType), -1, kind, index);
}

// False with the system's reason when the output could not take the lines
// (a full disk, a closed pipe).
bool PrintScaleInfo(const FormState& s, QString& reason)
{
    // The window's lines; a mode of the major scale other than Ionian adds
    // its own, from its own key note.
    ScaleInfoText text = BuildScaleInfoText(s.nKey, s.nScaleType, IntervalRootMode(s));
    // The chord line is added only when the state holds a chord, so without --chord the output has
    // no such line.
    if (HasChord(s))
        text.strChords = BuildChordsLine(s.nKey, s.nScaleType, s.nMode, s.bChordSeventh);
    const QStringList lines = text.Lines();
    // Cleared so that a value left by some earlier call is not reported as the reason.
    errno = 0;
    for (const QString& line : lines)
        if (std::printf("%s\n", line.toUtf8().constData()) < 0)
            break;
    // printf mostly fills a buffer, so a full disk may show only when it is flushed. ferror() also
    // catches a printf that failed in the loop, even if the flush then succeeds.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    // EIO stands in when the failure left no errno, so the user still gets a reason.
    reason = qt_error_string(errno ? errno : EIO);
    return false;
}
// --log-csv: the practice log as CSV. No log yet gives the header alone and
// makes no database. The log is only read: nothing in it or beside it is
// changed (a damaged log is set aside by the program when it next opens
// it), and a log that cannot be read writes nothing and ends with status 1.
int WriteLogCsv(const QString& out)
{
    const QString path = PracticeLogPath();
    // Tested before the log is opened: writing the CSV over the log would destroy the data it is
    // made from.
    if (IsSameFile(out, path)) {
        PrintError(QCoreApplication::translate("CommandLine", "Refusing to write %1: it is the practice log").arg(out));
        return kStatusRefused;
    }
    std::vector<RunRecord> runs;
    std::vector<QuizAnswerRecord> answers;
    if (QFileInfo::exists(path)) {
        CPracticeLog log;
        QString message;
        if (!log.OpenToRead(path, &message) || !log.Read(runs, answers)) {
            // A log in use gets its own text, whatever OpenToRead reported. If opening went well
            // and Read failed, message is still empty, and the log's last error fills it.
            if (log.Problem() == LogProblem::InUse)
                message = QCoreApplication::translate("CommandLine",
                                                      "Cannot read the practice log %1: it is in use by another program")
                              .arg(path);
            else if (message.isEmpty())
                message = QCoreApplication::translate("CommandLine", "Cannot read the practice log %1 (%2)")
                              .arg(path, log.LastError());
            PrintError(message);
            return kStatusRefused;
        }
    }
    QString why;
    if (!WriteFileAtomically(out, PracticeLogCsv(runs, answers), &why)) {
        PrintError(QCoreApplication::translate("CommandLine", "Cannot write %1: %2").arg(out, why));
        return kStatusRefused;
    }
    return 0;
}

// Whether the two names reach the same file (through any path or link).
bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    // Device and inode together identify a file, so links and different spellings of a path
    // compare equal. If either name cannot be looked up the answer is false, which suits a report
    // that does not exist yet.
    return ::stat(LocalPathBytes(a).constData(), &sa) == 0 && ::stat(LocalPathBytes(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The options that go with --check-performance alone, and those it leaves
// undone: named, so that nothing asked for is silently not done.
bool CheckPerformanceOptions(const QCommandLineParser& p, const CommandLineOptions& o, Failure& failure)
{
    // Used for two rounds. The first returns when it finds something, so the list is empty again
    // when the second begins.
    QStringList idle;
    const bool bCheck = p.isSet(o.checkPerformance);
    // A report is also written by the tuner's and the chord check's commands.
    const bool bReported = bCheck || p.isSet(o.tuneFile) || p.isSet(o.checkChord);
    // --report alone is refused, but together with --tune-file or --check-chord it passes.
    if (!bReported && p.isSet(o.report))
        idle << QStringLiteral("--") + o.report.names().first();
    for (const QCommandLineOption* pOption : {&o.tolerance, &o.ownGuitar})
        if (!bCheck && p.isSet(*pOption))
            idle << QStringLiteral("--") + pOption->names().first();
    if (!idle.isEmpty()) {
        failure = {kStatusBadOption,
                   QCoreApplication::translate("CommandLine", "does nothing without --check-performance: %1")
                       .arg(idle.join(QStringLiteral(", ")))};
        return false;
    }
    // RunBatchCommand returns straight from the performance check, before any Scale Info or export
    // is written, so these options would have no effect.
    for (const QCommandLineOption* pOption : {&o.exportTo, &o.scaleInfo, &o.allKeys, &o.allPatterns})
        if (bCheck && p.isSet(*pOption))
            idle << QStringLiteral("--") + pOption->names().first();
    if (!idle.isEmpty()) {
        failure = {kStatusBadOption,
                   QCoreApplication::translate("CommandLine", "does nothing with --check-performance: %1")
                       .arg(idle.join(QStringLiteral(", ")))};
        return false;
    }
    return true;
}

// --check-performance: the take judged against the play list, one line
// printed, the report written when asked for.
int RunPerformanceCheck(const QCommandLineParser& p, const CommandLineOptions& o, const FormState& s)
{
    // The numbers for the check are read here and not in ReadChoice, so a bad --tolerance is
    // reported only after the selection has been placed.
    Failure failure;
    ChoiceReader r(p, failure);
    const std::optional<int> passes = r.Number(o.passes, 1, 999);
    std::optional<int> tolerance = r.Number(o.tolerance, 1, 1000);
    const std::optional<int> countIn = r.Number(o.countIn, 0, 8);
    if (!r.Ok()) {
        PrintError(failure.text);
        return failure.nStatus;
    }
    const QString take = p.value(o.checkPerformance);
    const QString report = p.value(o.report);
    // Checked before the take is heard, since writing the report would replace the recording.
    if (p.isSet(o.report) && SameFile(report, take)) {
        PrintError(QCoreApplication::translate("CommandLine", "Refusing to write %1: it is the take being checked")
                       .arg(report));
        return kStatusRefused;
    }
    QString why;
    // Hearing the take needs the listening module.
    if (!ListenModule(&why)) {
        PrintError(why);
        return kStatusRefused;
    }
    PatternNote list[kMaxPlayNotes];
    const int n = PlayListOf(s, list);
    PerformancePlan plan;
    // The play list is repeated once per pass: 8 notes with --passes 2 give 16 expected notes in
    // playing order.
    for (int pass = 0; pass < passes.value_or(1); ++pass)
        for (int i = 0; i < n; ++i)
            plan.expected.push_back(SoundingMidi(s, list[i].nString, NeckFret(s, list[i])));
    // The time from one note to the next in milliseconds, one note to a beat: at tempo 120 it is
    // 500. The default tolerance on the next line is derived from it, so it must be set first.
    plan.stepMs = 60000.0 / s.nBPM;
    plan.toleranceMs = tolerance ? double(*tolerance) : CPassJudge::DefaultToleranceMs(plan.stepMs);
    plan.nCountIn = countIn.value_or(0);
    plan.bClick = p.isSet(o.click);
    plan.bOwnGuitar = p.isSet(o.ownGuitar);
    std::vector<StepVerdict> verdicts;
    if (!CheckTakeFile(take, plan, &verdicts, &why)) {
        PrintError(QStringLiteral("%1: %2").arg(take, why));
        return kStatusRefused;
    }
    // The summary comes first: a report that cannot be written loses
    // nothing of what was heard.
    std::printf("%s: %s\n", LocalPathBytes(take).constData(),
                PassSummary(CountVerdicts(verdicts)).toUtf8().constData());
    // The result is kept and not acted on at once: the report is still written when stdout fails,
    // and the status then becomes 1 at the end.
    const bool bPrinted = std::fflush(stdout) == 0;
    if (p.isSet(o.report) && !WriteFileAtomically(report, PerformanceReportJson(verdicts), &why)) {
        PrintError(QCoreApplication::translate("CommandLine", "Cannot write %1: %2").arg(report, why));
        return kStatusRefused;
    }
    return bPrinted ? 0 : kStatusRefused;
}
}  // namespace

// Looks at the raw arguments only, so it can be asked before a Qt application object or a parser
// exists. Options that take a value are compared by prefix, so --export=out.png is found as well
// as --export; plain flags must match whole. The list has to stay in step with IsBatchCommand, and
// adds help and version, which ProcessCommandLine handles.
bool IsBatchCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--export", 8) == 0 || std::strcmp(argv[i], "--scale-info") == 0 ||
            std::strcmp(argv[i], "--all-keys") == 0 || std::strncmp(argv[i], "--log-csv", 9) == 0 ||
            std::strncmp(argv[i], "--check-performance", 19) == 0 || std::strcmp(argv[i], "--all-patterns") == 0 ||
            std::strncmp(argv[i], "--report", 8) == 0 || std::strncmp(argv[i], "--tolerance", 11) == 0 ||
            std::strncmp(argv[i], "--tune-file", 11) == 0 || std::strncmp(argv[i], "--check-chord", 13) == 0 ||
            std::strcmp(argv[i], "--own-guitar") == 0 ||
            std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    return false;
}

void AddCommandLineOptions(QCommandLineParser& parser, CommandLineOptions& options)
{
    // An option must be registered in this function to be usable: parse() rejects one it does not
    // know, and isSet() then reports it as not set.
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Modora: scales and fingering patterns on the guitar neck."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({options.soundFont, options.audioDriver, options.audioFile, options.play, options.exportTo,
                       options.scaleInfo, options.key, options.scale, options.mode, options.pattern, options.frets,
                       options.labels, options.allNotes, options.from, options.to, options.tempo, options.sound,
                       options.printMode, options.pageSize, options.pictureScale, options.leftHanded,
                       options.lowestPosition});
    parser.addOptions({options.groupKey, options.heading, options.allPatterns, options.allKeys});
    parser.addOptions({options.countIn, options.click, options.tempoStep, options.tempoMax, options.passesPerStep,
                       options.passes});
    parser.addOptions({options.tuning, options.capo});
    parser.addOption(options.logCsv);
    parser.addOptions({options.chord, options.arpeggio, options.drone});
    parser.addOptions({options.checkPerformance, options.report, options.tolerance, options.ownGuitar});
    parser.addOptions({options.tuneFile, options.a4, options.checkChord});
    parser.addOption(options.checkMyPlaying);
    parser.addPositionalArgument(QStringLiteral("file"), QCoreApplication::translate("CommandLine", "A settings file (.kvr) to open."),
                                 QStringLiteral("[FILE.kvr]"));
    parser.addOption(options.dataFolder);
}

// Builds the list from the raw argument bytes, the reverse of what PrintError does with
// LocalPathBytes. The program's name stays in front, because QCommandLineParser expects it as the
// first entry.
QStringList LocalArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << LocalPathFromBytes(QByteArray(argv[i]));
    return arguments;
}

// Returns -1 when the program should go on, otherwise the exit status. parse() comes first because
// process() would itself print a parse error and exit with status 1; this way the message has the
// program's own form and the status is 2.
int ProcessCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText());
        return kStatusBadOption;
    }
    parser.process(arguments);  // --help and --version end here
    return -1;
}

// --report, --tolerance and --own-guitar count although they start nothing by themselves. That way
// they reach RunBatchCommand, where CheckPerformanceOptions names them as having no effect.
bool IsBatchCommand(const QCommandLineParser& parser, const CommandLineOptions& options)
{
    return parser.isSet(options.exportTo) || parser.isSet(options.scaleInfo) || parser.isSet(options.allKeys) ||
           parser.isSet(options.allPatterns) || parser.isSet(options.logCsv) ||
           parser.isSet(options.checkPerformance) || parser.isSet(options.report) || parser.isSet(options.tolerance) ||
           parser.isSet(options.tuneFile) || parser.isSet(options.checkChord) || parser.isSet(options.ownGuitar);
}

// An option that is absent leaves its preference as it was. The first two can only switch
// something on, while --labels works both ways: --labels names switches interval labels off. An
// unknown label also gives false here; ReadChoice refuses it before it gets this far.
void ReadPracticeOptions(const QCommandLineParser& parser, const CommandLineOptions& options, Preferences& prefs)
{
    if (parser.isSet(options.leftHanded))
        prefs.bLeftHanded = true;
    if (parser.isSet(options.lowestPosition))
        prefs.bLowestPosition = true;
    if (parser.isSet(options.labels))
        prefs.bIntervalLabels = FindName(parser.value(options.labels), kLabelNames) == kIntervalLabelChoice;
}

// --count-in, --click and the speed trainer's options; any of the trainer's
// turns it on.
static bool ReadPlayPracticeOptions(const QCommandLineParser& parser, const CommandLineOptions& options,
                                    PlayPractice& practice, QString* pError)
{
    Failure failure;
    ChoiceReader r(parser, failure);
    if (r.Ok() && parser.isSet(options.countIn)) {
        // The position found here indexes kCountInChoices, so both must list the same counts in
        // the same order.
        const char* const counts[kNumCountInChoices] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
        if (const std::optional<int> i = r.Name(options.countIn, counts))
            practice.nCountIn = kCountInChoices[*i];
    }
    if (parser.isSet(options.click))
        practice.bClick = true;
    if (r.Ok() && parser.isSet(options.drone)) {
        const char* const drones[] = {"off", "key", "fifth"};
        if (const std::optional<int> i = r.Name(options.drone, drones))
            practice.nDrone = *i;  // as DroneValue numbers them
    }
    // A reference, so the values read below go straight into the caller's practice settings.
    SpeedTrainer& t = practice.trainer;
    struct Number {
        const QCommandLineOption& option;
        int& value;
        int nMin, nMax;
    };
    // Each row ties an option to the trainer field it fills and to its limits, which lets one loop
    // read the three alike.
    const Number numbers[] = {
        {options.tempoStep, t.nStepBpm, SpeedTrainer::kMinStepBpm, SpeedTrainer::kMaxStepBpm},
        {options.tempoMax, t.nMaxBpm, kMinTempo, kMaxTempo},
        {options.passesPerStep, t.nPassesPerStep, SpeedTrainer::kMinPasses, SpeedTrainer::kMaxPasses}};
    for (const Number& number : numbers)
        if (const std::optional<int> n = r.Number(number.option, number.nMin, number.nMax)) {
            number.value = *n;
            t.bOn = true;
        }
    // Values read before the failure stay in practice, so the caller should drop the settings when
    // this returns false. pError may be null.
    if (!r.Ok() && pError)
        *pError = failure.text;
    return r.Ok();
}

// Changes only the preferences whose options are given, and stops at the first bad one. What was
// read before stays changed: a good --tuning followed by a bad --capo returns false with the new
// tuning in prefs. pError may be null when the reason is not wanted.
bool ReadPreferenceOptions(const QCommandLineParser& parser, const CommandLineOptions& options, Preferences& prefs,
                           QString* pError)
{
    if (parser.isSet(options.groupKey)) {
        const char* const keys[] = {"G", "current"};
        const int i = FindName(parser.value(options.groupKey), keys);
        if (i < 0) {
            if (pError)
                *pError = BadValue(QStringLiteral("group-key"), parser.value(options.groupKey), Listed(keys)).text;
            return false;
        }
        // Position 1 is "current"; "G", at 0, switches the preference off even if it was on.
        prefs.bGroupSheetInCurrentKey = i == 1;
    }
    if (parser.isSet(options.heading))
        prefs.bPrintHeadings = true;
    if (parser.isSet(options.tuning)) {
        std::string why;
        if (!ParseTuning(parser.value(options.tuning).toStdString(), prefs.tuning, why)) {
            if (pError)
                *pError = QStringLiteral("--tuning: ") + QString::fromStdString(why);
            return false;
        }
    }
    if (parser.isSet(options.capo)) {
        bool bOk = false;
        const QString value = parser.value(options.capo);
        const int n = value.trimmed().toInt(&bOk);
        // bOk is tested first, as a text that is no number gives n = 0, which could otherwise pass
        // for a fret.
        if (!bOk || n < kMinCapo || n > kMaxCapo) {
            if (pError)
                *pError = QStringLiteral("--capo: \"%1\" is not a fret; accepted: %2 (no capo) to %3")
                              .arg(value)
                              .arg(kMinCapo)
                              .arg(kMaxCapo);
            return false;
        }
        prefs.nCapo = n;
    }
    // Cannot fail, so only the call after it decides the result.
    ReadPracticeOptions(parser, options, prefs);
    return ReadPlayPracticeOptions(parser, options, prefs.practice, pError);
}

// One process writes a whole set: each selection is shown on a form of its
// own, as a single export shows it, and written to every file asked for.
int RunBatchCommand(const QCommandLineParser& parser, const CommandLineOptions& options)
{
    // Comes before any work, so a command with an option that would do nothing ends with no file
    // written.
    if (Failure idle; !CheckPerformanceOptions(parser, options, idle)) {
        PrintError(idle.text);
        return idle.nStatus;
    }
    // The log is written first, and a failure there ends the command. On success it goes on only
    // if an export, the Scale Info or a performance check was asked for too: --log-csv a.csv
    // --export b.png writes both files.
    if (parser.isSet(options.logCsv)) {
        const int status = WriteLogCsv(parser.value(options.logCsv));
        if (status != 0 || !(parser.isSet(options.exportTo) || parser.isSet(options.scaleInfo) ||
                             parser.isSet(options.checkPerformance)))
            return status;
    }
    BatchChoice choice;
    Failure failure;
    CKivra01Doc base;
    if (parser.isSet(options.tuneFile)) {
        // The options are all checked, but only the preferences are passed on: tuning from a file
        // needs no settings document and no selection.
        if (!ReadChoice(parser, options, choice, failure)) {
            PrintError(failure.text);
            return failure.nStatus;
        }
        return RunTuneFile(parser, options, choice.prefs);
    }
    // The settings file is read once into base, and each member of the set starts from it.
    if (!ReadChoice(parser, options, choice, failure) || !PrepareDocument(choice, base, failure)) {
        PrintError(failure.text);
        return failure.nStatus;
    }
    const bool bSet = choice.bAllKeys || choice.bAllPatterns;
    int status = 0;
    for (const BatchChoice& member : SetMembers(choice, base)) {
        // A fresh copy for each member, so the key, pattern and play range of one selection do not
        // carry over to the next.
        CKivra01Doc doc = base;
        FormState state;
        if (!ApplySelection(member, doc, failure) || !ApplyPlayRange(member, doc, failure) ||
            !ShowSelection(member, doc, state, failure)) {
            // In a set, a selection that cannot be shown is left out; a bad
            // option ends the command.
            if (!bSet || failure.nStatus != kStatusRefused) {
                PrintError(failure.text);
                return failure.nStatus;
            }
            PrintError(QStringLiteral("skipped %1: %2").arg(Describe(member, base), failure.text));
            // The remaining members are still written, but the command ends with 1 so that a
            // script can tell the set is incomplete.
            status = kStatusRefused;
            continue;
        }
        // Returning from inside the loop loses no members: CheckPerformanceOptions has refused
        // --all-keys and --all-patterns with this option, so there is only one.
        if (parser.isSet(options.checkPerformance))
            return RunPerformanceCheck(parser, options, state);
        if (parser.isSet(options.checkChord))
            return RunChordCheck(parser, options, state);
        QString reason;
        if (parser.isSet(options.scaleInfo) && !PrintScaleInfo(state, reason)) {
            PrintError(QStringLiteral("Cannot write the Scale Info: %1").arg(reason));
            // Ends the command at once, unlike a file that cannot be written, because later
            // selections would print to the same failed output.
            return kStatusRefused;
        }
        for (const QString& out : choice.outs) {
            // Placeholders are filled from the placed state, so the name matches the selection
            // shown. The template was checked in ReadExports; the format is taken again from the
            // finished name.
            const QString path = ExpandExportName(out, state);
            QString why;
            if (!WriteExport(FormSource{doc, state, choice.prefs}, path, ExportFormatFor(path), choice.exportOptions, &why)) {
                PrintError(why);
                // One file that fails does not stop the others; the status stays 1 to the end,
                // since nothing resets it.
                status = kStatusRefused;
            }
        }
    }
    return status;
}
