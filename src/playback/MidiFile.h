#pragma once
// The play list as a Standard MIDI File: format 0, 480 ticks per quarter, a
// tempo, a program change, then the notes one per beat on channel 1, each
// stopping as the next starts. Practice aids add a count-in and clicks on
// channel 10 and, for the speed trainer, more passes with a tempo event at
// the start of each faster one; with none of them the file is one pass.
#include <QByteArray>
#include <span>

#include "document/Practice.h"

struct MidiFileOptions {
    // Whole passes through the play list; 0: one, or with the trainer on as
    // many as take the tempo to its highest and give that its passes.
    int nPasses = 0;
    PlayPractice practice;
    // The drone's key note (MIDI), held on its own channel from the first
    // note to the end when the practice's drone is on; -1 for none.
    int nDroneRoot = -1;
};

// notes: the MIDI note numbers of the play list in order; nBpm: the tempo
// of the first pass; nProgramByte: the General MIDI program (0 to 127).
QByteArray PlayListMidiFile(std::span<const int> notes, int nBpm, int nProgramByte,
                            const MidiFileOptions& options = {});
