#pragma once
// Strummed chords for the chord check to hear: single notes, real or
// rendered, summed with their attacks 10 to 40 ms apart, down from the low
// string or up from the high one; a string can be left out, a fret off or
// muted (its note cut off within 30 ms, as a palm on the string does).
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "listening/ChordCheck.h"
#include "listening/TunerTakes.h"

// Real acoustic guitar notes, D2 to D5, by MIDI number; empty where none.
inline std::vector<float> RealAcousticNote(int nMidi)
{
    static const char* const names[] = {"C", "Cs", "D", "Ds", "E", "F", "Fs", "G", "Gs", "A", "As", "B"};
    if (nMidi < 38 || nMidi > 74)
        return {};
    const QString name = QStringLiteral("acoustic-guitar/%1%2.wav").arg(QLatin1String(names[nMidi % 12])).arg(nMidi / 12 - 1);
    std::vector<float> note = RealNote(name);
    // From its attack on.
    const auto from = std::size_t(AttackMs(note, 44100) * 44.1);
    note.erase(note.begin(), note.begin() + std::ptrdiff_t(std::min(from, note.size())));
    return note;
}

// Rendered notes of a steel-string guitar, each from its onset, 2.5 s long.
class CRenderedNotes {
public:
    explicit CRenderedNotes(const QTemporaryDir& dir, std::vector<int> notes) : m_notes(std::move(notes))
    {
        const std::vector<float> take = RenderNotes(dir, m_notes, 25, 0, 2500, 500);
        for (std::size_t i = 0; i < m_notes.size() && !take.empty(); ++i) {
            const auto from = std::size_t((100.0 + double(i) * 3000.0) * 44.1);
            const auto to = std::min(take.size(), from + std::size_t(2500 * 44.1));
            if (from < to)
                m_rendered[m_notes[i]].assign(take.begin() + std::ptrdiff_t(from), take.begin() + std::ptrdiff_t(to));
        }
    }
    std::vector<float> Note(int nMidi) const
    {
        const auto it = m_rendered.find(nMidi);
        return it == m_rendered.end() ? std::vector<float>{} : it->second;
    }

private:
    std::vector<int> m_notes;
    std::map<int, std::vector<float>> m_rendered;
};

enum class StrumFault { None, LeftOut, FretOff, Muted };

struct Strum {
    double gapMs = 20;
    bool bUp = false;
    StrumFault fault = StrumFault::None;
    std::size_t nFaultString = 0;  // the index in the voicing of the string at fault
    int nFretOff = 1;              // with FretOff: the frets up (+) or down (-)
};

// The chord strummed half a second into the take: the voicing's notes, low
// to high, from noteOf (a note's samples by MIDI number).
template <typename NoteOf>
std::vector<float> StrumChord(const std::vector<ChordString>& voicing, const Strum& strum, NoteOf noteOf,
                              bool* pComplete)
{
    std::vector<float> take(std::size_t(3.0 * 44100), 0.0f);
    *pComplete = true;
    const std::size_t n = voicing.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (strum.fault == StrumFault::LeftOut && i == strum.nFaultString)
            continue;
        int midi = voicing[i].nMidi;
        if (strum.fault == StrumFault::FretOff && i == strum.nFaultString)
            midi += strum.nFretOff;
        std::vector<float> note = noteOf(midi);
        if (note.empty()) {
            *pComplete = false;
            return {};
        }
        if (strum.fault == StrumFault::Muted && i == strum.nFaultString)
            for (std::size_t j = 0; j < note.size(); ++j)
                note[j] *= float(j < 441 ? 1.0 : std::exp(-double(j - 441) / 200.0));
        const std::size_t order = strum.bUp ? n - 1 - i : i;
        const auto at = std::size_t((500.0 + double(order) * strum.gapMs) * 44.1);
        for (std::size_t j = 0; j < note.size() && at + j < take.size(); ++j)
            take[at + j] += 0.5f * note[j];
    }
    return take;
}
