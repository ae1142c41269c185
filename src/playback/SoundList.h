#pragma once
// The eight guitar sounds of the Sound list: entry i is General MIDI program
// 25 + i, sent as the program byte 24 + i.
constexpr int kNumSounds = 8;
constexpr int kFirstGuitarProgramByte = 24;

inline const char* const g_strSoundNames[kNumSounds] = {
    "Acoustic (nylon)",  "Acoustic (steel)",  "Electric  (jazz)", "Electric  (clean)",
    "Electric  (muted)", "Overdriven ",       "Distortion",       "Harmonics"};

constexpr int SoundProgramByte(int nSound)
{
    return kFirstGuitarProgramByte + nSound;
}
