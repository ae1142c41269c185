#pragma once
// The program's own preferences, beside the settings document: what the
// program can do beyond the settings file, each off by default but the
// mode's lines in Scale Info. They live in the profile's "Preferences"
// group (the profile that also keeps the recent-file list), are read once
// at start, are handed to the view, the printout and the exports like the
// document, and change only through their menu items, the Scale Info
// window's check box and the command line. The 100-byte settings file
// knows nothing of them.
#include <QString>

#include "document/Practice.h"
#include "theory/Tuning.h"

class QSettings;

struct Preferences {
    // Keys of the profile, under kGroup.
    static constexpr const char* kGroup = "Preferences";
    static constexpr const char* kGroupSheetInCurrentKey = "GroupSheetInCurrentKey";
    static constexpr const char* kPrintHeadings = "PrintHeadings";

    // A pattern-group sheet placed and spelled in the view's key; off: in G.
    bool bGroupSheetInCurrentKey = false;
    // A line naming key, scale type, mode and pattern above every printed neck.
    bool bPrintHeadings = false;

    // Missing or unreadable keys keep their defaults.
    void Read(QSettings& settings);
    void Write(QSettings& settings) const;

    bool operator==(const Preferences&) const = default;

    // Practice aids on the neck.
    static constexpr const char* kLeftHanded = "LeftHanded";
    static constexpr const char* kIntervalLabels = "IntervalLabels";
    // The neck mirrored for a left-handed player, nut on the right.
    bool bLeftHanded = false;
    // Every note labelled with its interval above the shown mode's key note,
    // in place of the settings file's label choice.
    bool bIntervalLabels = false;
    // View > Lowest Position: every pattern at the lowest octave where it
    // fits the neck at fret 1 or above (or the capo), and the open position
    // at the end of the pattern list.
    static constexpr const char* kLowestPosition = "LowestPosition";
    bool bLowestPosition = false;
    // View > German Note Names: H for B and B for B flat on the neck, on
    // screen and on the printout; files, exports and the command line keep
    // the English names. Unset in the profile, it is on when the program
    // speaks German.
    static constexpr const char* kGermanNoteNames = "GermanNoteNames";
    bool bGermanNoteNames = false;

    // Practice aids of playing: the count-in, the click on every step and
    // the speed trainer; they reach the player and the MIDI export.
    static constexpr const char* kCountIn = "CountIn";
    static constexpr const char* kClickEveryStep = "ClickEveryStep";
    static constexpr const char* kSpeedTrainer = "SpeedTrainer";
    static constexpr const char* kTrainerStep = "TrainerStepBpm";
    static constexpr const char* kTrainerPasses = "TrainerPassesPerStep";
    static constexpr const char* kTrainerMax = "TrainerMaxBpm";
    static constexpr const char* kDrone = "Drone";
    PlayPractice practice;

    // The Scale Info window's check box: the lines of the shown mode below
    // the scale's three lines. On by default, as the window showed them
    // before it had the box.
    static constexpr const char* kScaleInfoModeLines = "ScaleInfoModeLines";
    bool bScaleInfoModeLines = true;

    // The guitar: its tuning, stored as its text ("D2 A2 D3 G3 B3 E4"), and
    // the capo's fret, 0 for none. Standard tuning without a capo places
    // every pattern as the catalogue has it.
    static constexpr const char* kTuning = "Tuning";
    static constexpr const char* kCapo = "Capo";
    Tuning tuning;
    int nCapo = 0;

    // Play > Keep a Practice Log: every run from Play to Stop goes into the
    // practice log (a database in the data folder, opened at the first Play).
    // On by default, as practice adds up only if it is kept from the start;
    // off, Play writes nothing.
    static constexpr const char* kKeepPracticeLog = "KeepPracticeLog";
    bool bKeepPracticeLog = true;
    // Configure > Preferences > Sound: the audio driver and its device, the
    // SoundFont (empty: as the desktop has them, the system's SoundFont) and
    // the volume in per cent of the synthesiser's own level. The command
    // line's --audio-driver and --soundfont win over them.
    static constexpr const char* kAudioDriver = "AudioDriver";
    static constexpr const char* kAudioDevice = "AudioDevice";
    static constexpr const char* kSoundFont = "SoundFont";
    static constexpr const char* kVolume = "Volume";
    static constexpr int kMaxVolume = 200;
    QString strAudioDriver;
    QString strAudioDevice;
    QString strSoundFont;
    int nVolume = 100;
    // Checking the player's playing: the guitar silent while checking (the
    // player plays to the clicks alone), the capture device and the MIDI
    // input port chosen on the Input page (empty: the default device, no
    // MIDI input), and the speed ladder that listens.
    static constexpr const char* kMuteWhileChecking = "MuteGuitarWhileChecking";
    static constexpr const char* kCaptureDevice = "CaptureDevice";
    static constexpr const char* kMidiInputPort = "MidiInputPort";
    static constexpr const char* kRaiseAfterCleanPass = "RaiseTempoAfterCleanPass";
    static constexpr const char* kLowerAfterMistakes = "LowerTempoAfterMistakes";
    bool bMuteWhileChecking = false;
    QString captureDevice;
    QString midiInputPort;
    // The speed trainer raises the tempo only after a clean pass; lowers it
    // by a step after a pass with mistakes.
    bool bRaiseAfterCleanPass = false;
    bool bLowerAfterMistakes = false;

    // Play > Tuner...: the reference pitch A4 in Hz, 415 to 466. Play >
    // Check My Chord: a chord passes when all its strings ring right, or
    // (lenient) at least 60 % of them.
    static constexpr const char* kReferenceA4 = "TunerReferenceA4";
    static constexpr const char* kChordLenient = "ChordCheckLenient";
    static constexpr int kMinReferenceA4 = 415;
    static constexpr int kMaxReferenceA4 = 466;
    int nReferenceA4 = 440;
    bool bChordLenient = false;
};
