#pragma once
// The tuner and the chord check from the command line: --tune-file reads
// every note of a recording, --check-chord judges its first strum against
// the chosen chord's voicing. Both print and end; the exit status is 0,
// 1 for a file that cannot be read or written or that holds nothing to
// judge, 2 for a bad value.
class QCommandLineParser;
struct CommandLineOptions;
struct FormState;
struct Preferences;

int RunTuneFile(const QCommandLineParser& parser, const CommandLineOptions& options, const Preferences& prefs);
int RunChordCheck(const QCommandLineParser& parser, const CommandLineOptions& options, const FormState& state);
