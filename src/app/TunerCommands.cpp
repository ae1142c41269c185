/*
 * Runs two commands that read a WAV recording, analyse it, print the result as text and, on
 * request, write it as a JSON report. Each checks its options or chord before it reads the
 * recording, and returns the program's exit status. Errors go to standard error, so standard
 * output holds results only. The JSON is put together by hand because QJsonObject would sort the
 * keys.
 */
#include "app/TunerCommands.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "document/Preferences.h"
#include "listening/ChordCheck.h"
#include "listening/Tuner.h"
#include "listening/WavFile.h"
#include "patterns/FormState.h"
#include "platform/SafeFile.h"
#include "theory/Tuning.h"

namespace {
constexpr int kStatusRefused = 1;
constexpr int kStatusBadOption = 2;

void PrintError(const QString& text)
{
    // The text goes out as local path bytes, so a file name that is not valid UTF-8 keeps its own
    // bytes in the message.
    std::fprintf(stderr, "modora: %s\n", LocalPathBytes(text).constData());
}

bool ReadTake(const QString& path, WavAudio& audio)
{
    QString why;
    if (ReadWavFile(path, audio, &why))
        return true;
    PrintError(QStringLiteral("%1: %2").arg(path, why));
    return false;
}

// The report, when one is asked for, its keys in the order people read
// them; a failure names the file and the reason.
bool WriteReport(const QCommandLineParser& p, const CommandLineOptions& o, const QString& json)
{
    // No report asked for counts as success, so callers need no check of their own.
    if (!p.isSet(o.report))
        return true;
    const QString path = p.value(o.report);
    QString why;
    if (WriteFileAtomically(path, json.toUtf8() + '\n', &why))
        return true;
    PrintError(QStringLiteral("%1: %2").arg(path, why));
    return false;
}

// A text as a JSON string's contents.
QString JsonText(const QString& text)
{
    // The text is wrapped in an array of one because QJsonDocument takes an array or object at its
    // top. Compact output for Am is ["Am"], 6 bytes; dropping two at each end leaves the 2 bytes
    // Am, with any quotes or backslashes inside already escaped.
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(2, quoted.size() - 4));
}

// The exit status after printing: the flush brings out a late write error, such as a full disk,
// and ferror catches an earlier one, so lost output does not end with 0.
int Printed()
{
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : kStatusRefused;
}

// One decimal, as the printed lines have it: "-12.4", "3.0".
QString Decimal(double f)
{
    // For example, -12.36 becomes -123.6, rounds to -124 and gives "-12.4". QString::number writes
    // a decimal point in every locale, as JSON needs.
    return QString::number(std::round(f * 10.0) / 10.0, 'f', 1);
}

// The notes heard: each note's last steady reading, else its last.
std::vector<TunerReading> NotesHeard(const std::vector<TunerReading>& readings)
{
    std::vector<TunerReading> notes;
    // Whether the reading kept for the current note is a steady one; it starts afresh with each
    // new onset.
    bool bSteady = false;
    for (const TunerReading& r : readings) {
        if (notes.empty() || r.onsetMs != notes.back().onsetMs) {
            notes.push_back(r);
            bSteady = r.bSteady;
        } else if (r.bSteady || !bSteady) {
            // Once a steady reading is kept, only another steady one replaces it: unsteady,
            // steady, unsteady keeps the second, while three unsteady ones keep the third.
            // Readings of one note must follow each other, as only the last entry is compared.
            notes.back() = r;
            bSteady = bSteady || r.bSteady;
        }
    }
    return notes;
}

const char* VerdictText(StringVerdict v)
{
    switch (v) {
    case StringVerdict::Right:
        return "right";
    case StringVerdict::Wrong:
        return "wrong";
    case StringVerdict::Missing:
        break;
    }
    return "missing";
}
}  // namespace

int RunTuneFile(const QCommandLineParser& p, const CommandLineOptions& o, const Preferences& prefs)
{
    double fA4 = kDefaultReferenceA4;
    if (p.isSet(o.a4)) {
        bool bOk = false;
        // Read with a decimal point whatever the desktop's language; both limits are themselves
        // accepted.
        fA4 = p.value(o.a4).trimmed().toDouble(&bOk);
        if (!bOk || fA4 < kMinReferenceA4 || fA4 > kMaxReferenceA4) {
            PrintError(QStringLiteral("invalid value \"%1\" for --a4; accepted: %2 to %3 (Hz)")
                           .arg(p.value(o.a4))
                           .arg(kMinReferenceA4)
                           .arg(kMaxReferenceA4));
            return kStatusBadOption;
        }
    }
    WavAudio audio;
    if (!ReadTake(p.value(o.tuneFile), audio))
        return kStatusRefused;
    // One target for each string, from string 1 on, as it sounds with the capo: an open string at
    // MIDI 64 with the capo at fret 2 gives 66.
    std::vector<int> targets;
    for (int s = 1; s <= prefs.tuning.StringCount(); ++s)
        targets.push_back(prefs.tuning.OpenMidi(s) + prefs.nCapo);
    CTuner tuner(audio.nRate, targets, fA4);
    QStringList notes;
    for (const TunerReading& r : NotesHeard(tuner.Feed(audio.samples))) {
        const QString name = QString::fromStdString(MidiNoteName(r.nMidi));
        // A string number of 0 or less means the note has no string: the printed line leaves the
        // string out and the report has null.
        if (r.nString > 0)
            std::printf("string %d %s: %+.1f cents\n", r.nString, name.toUtf8().constData(), r.fCents);
        else
            std::printf("%s: %+.1f cents\n", name.toUtf8().constData(), r.fCents);
        notes << QStringLiteral(R"({"timeMs":%1,"string":%2,"note":"%3","midi":%4,"cents":%5})")
                     .arg(qint64(std::lround(r.onsetMs)))
                     .arg(r.nString > 0 ? QString::number(r.nString) : QStringLiteral("null"), name)
                     .arg(r.nMidi)
                     .arg(Decimal(r.fCents));
    }
    // With no notes heard the report is {"notes":[]}, and that still counts as success. The text
    // lines are already printed by now, even if the report then fails.
    if (!WriteReport(p, o, QStringLiteral(R"({"notes":[%1]})").arg(notes.join(QLatin1Char(',')))))
        return kStatusRefused;
    return Printed();
}

int RunChordCheck(const QCommandLineParser& p, const CommandLineOptions& o, const FormState& state)
{
    const std::vector<StrumString> strum = StrumVoicing(state);
    if (strum.empty()) {
        // An empty voicing has two causes: with --chord given, the chord has no notes in the
        // position (status 1); without it, the options are incomplete (status 2).
        PrintError(p.isSet(o.chord) ? QStringLiteral("the chord has no notes inside the position")
                                    : QStringLiteral("--check-chord goes with --chord"));
        return p.isSet(o.chord) ? kStatusRefused : kStatusBadOption;
    }
    const QString take = p.value(o.checkChord);
    WavAudio audio;
    if (!ReadTake(take, audio))
        return kStatusRefused;
    // CheckChord needs the place where the strum begins, so a recording without one ends here.
    const std::optional<std::size_t> onset = StrumOnset(audio.samples, audio.nRate);
    if (!onset) {
        PrintError(QStringLiteral("%1: no strum heard").arg(take));
        return kStatusRefused;
    }
    std::vector<ChordString> voicing;
    for (const StrumString& s : strum)
        voicing.push_back({s.nString, s.nFret, s.nMidi});
    const ChordVerdict verdict = CheckChord(audio.samples, audio.nRate, *onset, voicing, ChordLeniency::AllStrings);
    const QString chord = QString::fromStdString(ChosenChord(state).strName);
    QStringList strings;
    // The heard note goes in unquoted, as a number, or as null when there is none.
    for (const StringCheck& c : verdict.strings)
        strings << QStringLiteral(R"({"string":%1,"fret":%2,"expected":%3,"verdict":"%4","heard":%5})")
                       .arg(c.expected.nString)
                       .arg(c.expected.nFret)
                       .arg(c.expected.nMidi)
                       .arg(QLatin1String(VerdictText(c.verdict)),
                            c.heard ? QString::number(*c.heard) : QStringLiteral("null"));
    // One arg call fills in the chord and the strings together, so a "%2" in the chord's name is
    // not taken for the strings' place.
    const QString report = QStringLiteral(R"({"chord":"%1","strings":[%2],"rang":%3,"of":%4,"passed":%5})")
                               .arg(JsonText(chord), strings.join(QLatin1Char(',')))
                               .arg(verdict.nRang)
                               .arg(verdict.nOf)
                               .arg(verdict.bPassed ? QStringLiteral("true") : QStringLiteral("false"));
    // Written before the summary is printed, so a failed report leaves no verdict on standard
    // output.
    if (!WriteReport(p, o, report))
        return kStatusRefused;
    std::printf("%s: %s: %d of %d strings rang right, %s\n", LocalPathBytes(take).constData(),
                chord.toUtf8().constData(), verdict.nRang, verdict.nOf, verdict.bPassed ? "passed" : "not passed");
    // A chord that did not pass still ends with 0: the status tells whether it could be judged,
    // and the verdict is in the text and the report.
    return Printed();
}
