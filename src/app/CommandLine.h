#pragma once
// The command line: the options of the program itself, and the batch
// commands that write an export or print the Scale Info lines and end.
#include <QCommandLineOption>
#include <QCoreApplication>

#include "app/Export.h"
#include "theory/Tuning.h"

class QCommandLineParser;
struct Preferences;

struct CommandLineOptions {
    QCommandLineOption dataFolder{QStringLiteral("data-folder"),
                                  QCoreApplication::translate("CommandLine", "Start in your data folder, $XDG_DATA_HOME/Modora (~/.local/share/"
                                                 "Modora), made with a default.kvr of default settings if missing.")};
    QCommandLineOption soundFont{QStringLiteral("soundfont"), QCoreApplication::translate("CommandLine", "General MIDI SoundFont to play with."),
                                 QStringLiteral("FILE")};
    QCommandLineOption audioDriver{QStringLiteral("audio-driver"),
                                   QCoreApplication::translate("CommandLine", "FluidSynth audio driver: alsa, pulseaudio, jack, file ..."),
                                   QStringLiteral("NAME")};
    QCommandLineOption audioFile{QStringLiteral("audio-file"),
                                 QCoreApplication::translate("CommandLine", "With the file driver: write what is played to this WAV file."),
                                 QStringLiteral("FILE")};
    QCommandLineOption play{QStringLiteral("play"),
                            QCoreApplication::translate("CommandLine", "Start playing as soon as the window is up, as if Play had been pressed.")};
    QCommandLineOption checkMyPlaying{
        QStringLiteral("check-my-playing"),
        QCoreApplication::translate("CommandLine", "Start Check My Playing as soon as the window is up, as if Play > Check "
                                                   "My Playing had been chosen.")};
    QCommandLineOption exportTo{QStringLiteral("export"),
                                // The formats from the one table the writer and its messages read.
                                QCoreApplication::translate("CommandLine", "Write OUT (%1) and end. May "
                                               "be given more than once; OUT may hold {key}, {scale}, {mode} and "
                                               "{pattern}.")
                                    .arg(ExportExtensions()),
                                QStringLiteral("OUT")};
    QCommandLineOption scaleInfo{QStringLiteral("scale-info"),
                                 QCoreApplication::translate("CommandLine", "Print the scale's notes, intervals and steps and end.")};
    QCommandLineOption key{QStringLiteral("key"), QCoreApplication::translate("CommandLine", "Key: C G D A E B F# C# F Bb Eb Ab Db Gb Cb."),
                           QStringLiteral("KEY")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QCoreApplication::translate("CommandLine", "Scale type: Major, \"Natural Minor\", \"Harmonic Minor\", \"Melodic "
                                            "Minor\", Pentatonic, \"Minor Pentatonic\", Blues."),
                             QStringLiteral("TYPE")};
    QCommandLineOption mode{QStringLiteral("mode"), QCoreApplication::translate("CommandLine", "Mode of the major scale, e.g. Dorian."),
                            QStringLiteral("MODE")};
    QCommandLineOption pattern{QStringLiteral("pattern"),
                               QCoreApplication::translate("CommandLine", "Pattern: \"CAGED 1\"..\"CAGED 5\", \"3 per string 1\"..\"3 per "
                                              "string 7\", \"Horizontal 1\", \"Horizontal 2\"."),
                               QStringLiteral("NAME")};
    QCommandLineOption frets{QStringLiteral("frets"), QCoreApplication::translate("CommandLine", "Number of frets, 12 to 24."),
                             QStringLiteral("N")};
    QCommandLineOption labels{QStringLiteral("labels"),
                              QCoreApplication::translate("CommandLine", "Note labels: names, fingers, none or intervals (each note's interval "
                                             "from the key note of the shown mode: 1, b3, #4 ...)."),
                              QStringLiteral("KIND")};
    QCommandLineOption allNotes{QStringLiteral("all-notes"), QCoreApplication::translate("CommandLine", "Show all notes of the scale too.")};
    QCommandLineOption from{QStringLiteral("from"), QCoreApplication::translate("CommandLine", "First note to play (from 1)."),
                            QStringLiteral("N")};
    QCommandLineOption to{QStringLiteral("to"), QCoreApplication::translate("CommandLine", "Last note to play (from 1)."), QStringLiteral("N")};
    QCommandLineOption tempo{QStringLiteral("tempo"), QCoreApplication::translate("CommandLine", "Tempo, 40 to 600 beats per minute."),
                             QStringLiteral("BPM")};
    QCommandLineOption sound{QStringLiteral("sound"), QCoreApplication::translate("CommandLine", "Sound: 1 to 8, or its name."),
                             QStringLiteral("SOUND")};
    QCommandLineOption printMode{QStringLiteral("print-mode"),
                                 QCoreApplication::translate("CommandLine", "Printout: screen, group-bw or group-color."),
                                 QStringLiteral("MODE")};
    QCommandLineOption pageSize{QStringLiteral("page-size"), QCoreApplication::translate("CommandLine", "Page size of a PDF: A4 or Letter."),
                                QStringLiteral("SIZE")};
    QCommandLineOption pictureScale{QStringLiteral("picture-scale"),
                                    QCoreApplication::translate("CommandLine", "Size factor of a PNG or SVG picture."), QStringLiteral("N")};

    // Handouts: sheets in the shown key, headings, whole sets in one command.
    QCommandLineOption groupKey{QStringLiteral("group-key"),
                                QCoreApplication::translate("CommandLine", "Key of a pattern-group printout: G (the default) or current, the "
                                               "key chosen (--key)."),
                                QStringLiteral("KEY")};
    QCommandLineOption heading{QStringLiteral("heading"),
                               QCoreApplication::translate("CommandLine", "Print key, scale type, mode and pattern above every neck.")};
    QCommandLineOption allPatterns{QStringLiteral("all-patterns"),
                                   QCoreApplication::translate("CommandLine", "Export every pattern of the scale type; OUT needs {pattern}.")};
    QCommandLineOption allKeys{QStringLiteral("all-keys"), QCoreApplication::translate("CommandLine", "Export in every key; OUT needs {key}.")};
    // Practice aids, kept in the program's preferences.
    QCommandLineOption leftHanded{QStringLiteral("left-handed"),
                                  QCoreApplication::translate("CommandLine", "Draw the neck for a left-handed player: mirrored, the nut on the "
                                                 "right (screen, printout, PNG, SVG, PDF).")};
    QCommandLineOption lowestPosition{QStringLiteral("lowest-position"),
                                      QCoreApplication::translate("CommandLine", "Place every pattern at the lowest octave where it fits the neck; "
                                                     "--pattern \"Open Position\" then shows the open position.")};
    // Practice aids of playing, kept in the program's preferences; --passes
    // is for the MIDI export alone.
    QCommandLineOption countIn{QStringLiteral("count-in"),
                               QCoreApplication::translate("CommandLine", "Clicks before the first note: 0 to 8 (playing and MIDI export; "
                                              "General MIDI channel 10)."),
                               QStringLiteral("N")};
    QCommandLineOption click{QStringLiteral("click"),
                             QCoreApplication::translate("CommandLine", "A click with every note (playing and MIDI export; channel 10).")};
    QCommandLineOption tempoStep{QStringLiteral("tempo-step"),
                                 QCoreApplication::translate("CommandLine", "Speed trainer on: the tempo rises by BPM (1 to 100) after every "
                                                "--passes-per-step passes, up to --tempo-max; a MIDI export writes "
                                                "a tempo event at the start of each faster pass."),
                                 QStringLiteral("BPM")};
    QCommandLineOption tempoMax{QStringLiteral("tempo-max"),
                                QCoreApplication::translate("CommandLine", "Speed trainer on: the highest tempo, 40 to 600 (default 200)."),
                                QStringLiteral("BPM")};
    QCommandLineOption passesPerStep{QStringLiteral("passes-per-step"),
                                     QCoreApplication::translate("CommandLine", "Speed trainer on: passes at each tempo, 1 to 99 (default 2)."),
                                     QStringLiteral("N")};
    // The guitar, kept in the program's preferences.
    QCommandLineOption tuning{QStringLiteral("tuning"),
                              QCoreApplication::translate("CommandLine", "The guitar's tuning: a preset (%1) or 4 to 8 notes with their "
                                             "octaves from the lowest string up, in one argument, e.g. "
                                             "\"D2 A2 D3 G3 A3 D4\".")
                                  .arg(QString::fromStdString(TuningPresetList())),
                              QStringLiteral("SPEC")};
    QCommandLineOption capo{QStringLiteral("capo"), QCoreApplication::translate("CommandLine", "A capo on fret N, 1 to 12; 0 for none."),
                            QStringLiteral("N")};
    QCommandLineOption logCsv{QStringLiteral("log-csv"),
                              QCoreApplication::translate("CommandLine",
                                                          "Write the practice log ($XDG_DATA_HOME/Modora/"
                                                          "practice.sqlite) as CSV to OUT and end."),
                              QStringLiteral("OUT")};
    QCommandLineOption passes{QStringLiteral("passes"),
                              QCoreApplication::translate("CommandLine", "MIDI export: N whole passes up and back down, 1 to 999 (default one "
                                             "pass; with the speed trainer, until its highest tempo has had its "
                                             "passes)."),
                              QStringLiteral("N")};
    // Harmony inside the position.
    QCommandLineOption chord{QStringLiteral("chord"),
                             QCoreApplication::translate("CommandLine", "Mark the tones of a chord of the key inside the pattern, by its "
                                            "degree above the shown mode's key note: I to VII, 7 for the seventh "
                                            "chord, e.g. ii7, V, vii (labels R, 3, 5, 7; JSON \"chordTone\")."),
                             QStringLiteral("DEGREE")};
    QCommandLineOption arpeggio{QStringLiteral("arpeggio"),
                                QCoreApplication::translate("CommandLine", "With --chord: show and play the chord's tones only, rising then "
                                               "falling.")};
    QCommandLineOption drone{QStringLiteral("drone"),
                             QCoreApplication::translate("CommandLine", "A drone under the notes on MIDI channel 3 (playing and MIDI export): "
                                            "key, the shown mode's key note; fifth, the key note and its fifth; "
                                            "off."),
                             QStringLiteral("KIND")};
    // Judging a recording of the play list.
    QCommandLineOption checkPerformance{
        QStringLiteral("check-performance"),
        QCoreApplication::translate("CommandLine", "Judge TAKE.wav, a recording of the selection's play list played at --tempo (step 1 is the "
                       "first note heard), print one summary line and end. With --passes N the list is played N "
                       "times."),
        QStringLiteral("TAKE.wav")};
    QCommandLineOption report{QStringLiteral("report"),
                              QCoreApplication::translate("CommandLine", "Write what --check-performance, --check-chord or "
                                                                         "--tune-file found to OUT.json."),
                              QStringLiteral("OUT.json")};
    // The tuner and the chord check on a recording.
    QCommandLineOption tuneFile{
        QStringLiteral("tune-file"),
        QCoreApplication::translate("CommandLine", "Read every note of WAV with the tuner against the strings of --tuning "
                                                   "(and --capo), print one line per note heard and end."),
        QStringLiteral("WAV")};
    QCommandLineOption a4{QStringLiteral("a4"),
                          QCoreApplication::translate("CommandLine", "--tune-file: the reference pitch A4, 415 to 466 Hz (default 440)."),
                          QStringLiteral("HZ")};
    QCommandLineOption checkChord{
        QStringLiteral("check-chord"),
        QCoreApplication::translate("CommandLine", "Judge the first strum of WAV against the voicing of --chord inside "
                                                   "the selection's position, string by string, print one line and end."),
        QStringLiteral("WAV")};
    QCommandLineOption tolerance{QStringLiteral("tolerance"),
                                 QCoreApplication::translate("CommandLine", "--check-performance: a note within MS of its time is on time "
                                                "(default 80 ms or 30 % of a step, whichever is smaller)."),
                                 QStringLiteral("MS")};
    QCommandLineOption ownGuitar{
        QStringLiteral("own-guitar"),
        QCoreApplication::translate("CommandLine", "--check-performance: the take holds the program's own guitar playing the play list "
                       "on the grid (as a check heard through the speakers does); its notes are not taken for the "
                       "player's. With --check-performance, --count-in N says the take begins with N clicks a step "
                       "apart (step 1 follows them) and --click that a click sounds on every step.")};
};

// True when argv asks for something that needs no display: a batch
// command, --help or --version (read before any Qt object exists).
bool IsBatchCommandLine(int argc, char** argv);
void AddCommandLineOptions(QCommandLineParser& parser, CommandLineOptions& options);
// The arguments as given, file names keeping their bytes even when they are
// not valid UTF-8 (QCoreApplication::arguments() would lose them). Pass argv
// as the application left it.
QStringList LocalArguments(int argc, char** argv);
// Reads the command line. --help and --version print and end the program;
// an unknown option or one without its value is reported and gives the
// status 2, returned. -1: go on.
int ProcessCommandLine(QCommandLineParser& parser, const QStringList& arguments);
bool IsBatchCommand(const QCommandLineParser& parser, const CommandLineOptions& options);
// The practice aids the command line asks for: --left-handed turns the
// left-handed neck on, --labels intervals the interval labels (another
// --labels value turns them off). What is not given stays as it is.
void ReadPracticeOptions(const QCommandLineParser& parser, const CommandLineOptions& options, Preferences& prefs);
// Runs it; the exit status: 0 done, 1 the selection cannot be shown, the
// settings file is refused or the output cannot be written, 2 a bad option
// or value. With --all-patterns or --all-keys a selection that cannot be
// shown is reported and skipped, every other file is written, and the
// status is 1.
int RunBatchCommand(const QCommandLineParser& parser, const CommandLineOptions& options);
// The preferences the command line gives (--group-key, --heading, the
// practice aids, --tuning, --capo, --count-in, --click and the speed trainer's options), over
// those in prefs. False with *pError set for a bad value.
bool ReadPreferenceOptions(const QCommandLineParser& parser, const CommandLineOptions& options, Preferences& prefs,
                           QString* pError);
