#pragma once
// Which note was played, when the note that should have been is known:
// the expected note, a neighbour, or something further off. The detector's
// pitch alone can slip an octave (or to a lower partial for a frame); the
// spectrum around the expected pitch decides between the expected note
// and its neighbours, so that such a slip never turns a right note wrong.
#include <optional>
#include <span>

// The MIDI note a frequency lies nearest to, and back.
double MidiOfFrequency(double fHz);
double FrequencyOfMidi(double fMidi);

// How strongly the spectrum of the samples shows the partials of a MIDI
// note (mean over its first partials, each against the spectrum's own
// noise floor); a number to compare between notes, not a level.
double NoteSalience(std::span<const float> samples, int nRate, int nMidi);

// The note heard: the expected one when the detector's pitch names the same
// note in any octave or the spectrum shows it best among the notes up to a
// tritone either side; otherwise the note the spectrum shows best there.
int HeardNote(std::span<const float> samples, int nRate, int nExpected, std::optional<double> fDetectedMidi);

// The octave a note was played in, when the detector read it in another
// octave than the one expected (nDetected = nExpected plus whole octaves):
// the lowest of the two, or of the octaves between, whose odd partials (1st,
// 3rd, 5th, 7th) sound about as strongly as its even ones. The even partials
// are the partials of the note an octave above, the odd ones are none of
// its: a note played shows its odd partials, the octave below a note played
// shows next to none there. Where the samples are too few to resolve an
// octave's odd partials from its neighbour's (below 60 Hz in 70 ms), the
// expected note stands.
int OctaveHeard(std::span<const float> samples, int nRate, int nExpected, int nDetected);

// The pitch of the samples by themselves (a note's first few hundredths of a
// second, with none of the note before in them), sought within a semitone
// and a half of fNearMidi: the lag where the samples best repeat, as a MIDI
// pitch. None where they do not repeat clearly there or are too few to tell.
std::optional<double> PitchNear(std::span<const float> samples, int nRate, double fNearMidi);
