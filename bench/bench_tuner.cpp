// The tuner and the chord check, measured. BM_TunerSteadyDelay: from the
// pluck to the first steady reading within 2 cents of the string's settled
// reading (a second in), over every real recording of the shared folder
// and rendered open strings of a five-string bass and a guitar, fed in
// blocks of 512 as a capture device delivers them (counters delay_ms_median,
// delay_ms_p95, delay_ms_max, never_steady; goal: 300 ms). A string's pitch
// still falls a few cents in its first second, which no reading made sooner
// can know: now_delay_ms_* (and never_steady_now) count from the pluck to
// the first steady reading within 2 cents of the pitch of the samples it
// was read from (up to 370 ms), measured by the partials' peaks of one
// transform. BM_ChordStringVerdicts:
// the share of string verdicts exact (verdict_pct) on chords that no test
// holds: other voicings of real notes, strummed 10 to 40 ms apart either
// way, each with a seeded fault or none (goal: 95 %).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "listening/ChordCheck.h"
#include "listening/ChordTakes.h"
#include "listening/PitchSpectrum.h"
#include "listening/Tuner.h"
#include "listening/TunerTakes.h"

namespace {
// The pitch of the samples from fromMs to toMs as MIDI cents, by another way
// than the tuner's: each of the first three partials' peak near its multiple
// of the nominal note, divided by its number, averaged by its magnitude (the
// higher partials of a stiff low string lie sharp of their multiples).
std::optional<double> PitchThenCents(const std::vector<float>& note, double fromMs, double toMs, int nMidi)
{
    const auto from = std::size_t(std::max(0.0, fromMs) * 44.1);
    const auto to = std::min(note.size(), std::size_t(toMs * 44.1));
    if (to <= from + 2048)
        return std::nullopt;
    const std::span<const float> part = std::span<const float>(note).subspan(from, to - from);
    const CPitchSpectrum spectrum(part, 44100, 4 * PowerOfTwoAtLeast(part.size()));
    const double f0 = HzAtReference(nMidi, kDefaultReferenceA4);
    double sum = 0.0, weight = 0.0;
    for (int k = 1; k <= 3; ++k) {
        const CPitchSpectrum::Peak peak = spectrum.PeakNear(k * f0, 40.0);
        sum += peak.fMagnitude * peak.fHz / k;
        weight += peak.fMagnitude;
    }
    if (weight <= 0.0)
        return std::nullopt;
    return 100.0 * MidiAtReference(sum / weight, kDefaultReferenceA4);
}

struct NoteDelays {
    std::optional<double> settledMs;  // steady within 2 cents of its reading a second in
    std::optional<double> nowMs;      // steady within 2 cents of the pitch of the samples it read
};

// The delays of one note: none where it never steadies so.
NoteDelays SteadyDelays(const std::vector<float>& note, double attackMs, int nMidi)
{
    CTuner tuner(44100, {nMidi});
    std::vector<TunerReading> readings;
    for (std::size_t i = 0; i < note.size(); i += 512) {
        const auto block = std::span<const float>(note).subspan(i, std::min<std::size_t>(512, note.size() - i));
        for (const TunerReading& r : tuner.Feed(block))
            readings.push_back(r);
    }
    NoteDelays delays;
    std::optional<double> settled;
    for (const TunerReading& r : readings)
        if (r.tMs <= attackMs + 1000.0)
            settled = r.nMidi * 100.0 + r.fCents;
    if (!settled)
        return delays;
    for (const TunerReading& r : readings)
        if (r.bSteady && std::abs(r.nMidi * 100.0 + r.fCents - *settled) <= 2.0) {
            delays.settledMs = r.tMs - attackMs;
            break;
        }
    // A string's pitch falls a few cents as it rings: the reading against
    // the pitch of the samples it was made from (the last 370 ms, or since
    // the pluck).
    for (const TunerReading& r : readings) {
        const std::optional<double> then = PitchThenCents(note, std::max(attackMs, r.tMs - 370.0), r.tMs, nMidi);
        if (r.bSteady && then && std::abs(r.nMidi * 100.0 + r.fCents - *then) <= 2.0) {
            delays.nowMs = r.tMs - attackMs;
            break;
        }
    }
    return delays;
}

// The median, 95th percentile and largest of the delays, as counters.
void Percentiles(benchmark::State& state, std::vector<double> delays, const std::string& prefix)
{
    std::sort(delays.begin(), delays.end());
    if (delays.empty())
        return;
    state.counters[prefix + "_median"] = delays[delays.size() / 2];
    state.counters[prefix + "_p95"] = delays[std::min(delays.size() - 1, delays.size() * 95 / 100)];
    state.counters[prefix + "_max"] = delays.back();
}

void BM_TunerSteadyDelay(benchmark::State& state)
{
    std::vector<double> delays, nowDelays;
    int nNever = 0, nNeverNow = 0;
    auto add = [&](const NoteDelays& d) {
        if (d.settledMs)
            delays.push_back(*d.settledMs);
        else
            ++nNever;
        if (d.nowMs)
            nowDelays.push_back(*d.nowMs);
        else
            ++nNeverNow;
    };
    for (auto _ : state) {
        delays.clear();
        nowDelays.clear();
        nNever = nNeverNow = 0;
        QFile list(RealGuitarDir() + QStringLiteral("/notes.csv"));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            list.readLine();
            while (!list.atEnd()) {
                const QStringList f = QString::fromUtf8(list.readLine()).trimmed().split(QLatin1Char(','));
                if (f.size() < 3)
                    continue;
                const std::vector<float> note = RealNote(f[0]);
                add(SteadyDelays(note, AttackMs(note, 44100), f[2].toInt()));
            }
        }
        QTemporaryDir dir;
        QString why;
        if (CanRenderTakes(&why))
            for (const auto& [program, notes] : {std::pair{33, std::vector<int>{23, 28, 33, 38, 43}},
                                                 std::pair{25, std::vector<int>{40, 45, 50, 55, 59, 64}}}) {
                const std::vector<float> take = RenderNotes(dir, notes, program, 0, 2000, 1000);
                for (std::size_t i = 0; i < notes.size(); ++i) {
                    const auto from = std::size_t((100.0 + 3000.0 * double(i)) * 44.1);
                    std::vector<float> note(take.begin() + std::ptrdiff_t(from),
                                            take.begin() + std::ptrdiff_t(std::min(take.size(), from + 2 * 44100)));
                    add(SteadyDelays(note, 0.0, notes[i]));
                }
            }
    }
    Percentiles(state, delays, "delay_ms");
    Percentiles(state, nowDelays, "now_delay_ms");
    state.counters["notes"] = double(delays.size() + std::size_t(nNever));
    state.counters["never_steady"] = nNever;
    state.counters["never_steady_now"] = nNeverNow;
}
BENCHMARK(BM_TunerSteadyDelay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Voicings the tests do not hold, in standard tuning, low to high.
const std::vector<std::vector<ChordString>> kUnseenVoicings = {
    {{5, 0, 45}, {4, 2, 52}, {3, 2, 57}, {2, 2, 61}, {1, 0, 64}},             // A
    {{4, 0, 50}, {3, 2, 57}, {2, 3, 62}, {1, 2, 66}},                         // D
    {{6, 0, 40}, {5, 2, 47}, {4, 2, 52}, {3, 0, 55}, {2, 0, 59}, {1, 0, 64}}, // Em
    {{5, 2, 47}, {4, 4, 54}, {3, 4, 59}, {2, 3, 62}, {1, 2, 66}},             // Bm
    {{5, 3, 48}, {4, 2, 52}, {3, 3, 58}, {2, 1, 60}, {1, 0, 64}},             // C7
    {{6, 3, 43}, {5, 2, 47}, {4, 0, 50}, {3, 0, 55}, {2, 0, 59}, {1, 1, 65}}, // G7
    {{4, 0, 50}, {3, 2, 57}, {2, 3, 62}, {1, 1, 65}},                         // Dm
    {{4, 3, 53}, {3, 2, 57}, {2, 1, 60}, {1, 1, 65}},                         // F (four strings)
    {{5, 0, 45}, {4, 2, 52}, {3, 0, 55}, {2, 1, 60}, {1, 0, 64}},             // Am7
    {{6, 0, 40}, {5, 2, 47}, {4, 0, 50}, {3, 1, 56}, {2, 0, 59}, {1, 0, 64}}, // E7
    {{5, 5, 50}, {4, 7, 57}, {3, 7, 62}, {2, 7, 66}},                         // D at the fifth fret
    {{4, 5, 55}, {3, 4, 59}, {2, 3, 62}, {1, 3, 67}},                         // G, high
};

void BM_ChordStringVerdicts(benchmark::State& state)
{
    int nStrings = 0, nExact = 0, nChords = 0;
    for (auto _ : state) {
        std::mt19937 random(20270103);
        for (const std::vector<ChordString>& v : kUnseenVoicings)
            for (int take = 0; take < 6; ++take) {
                Strum strum;
                strum.gapMs = std::uniform_real_distribution<double>(10.0, 40.0)(random);
                strum.bUp = random() % 2 == 1;
                strum.fault = StrumFault(random() % 4);
                strum.nFaultString = random() % v.size();
                strum.nFretOff = random() % 2 ? 1 : -1;
                bool bComplete = false;
                const std::vector<float> samples = StrumChord(v, strum, RealAcousticNote, &bComplete);
                if (!bComplete)
                    continue;
                const std::optional<std::size_t> onset = StrumOnset(samples, 44100);
                const ChordVerdict verdict =
                    CheckChord(samples, 44100, onset.value_or(0), v, ChordLeniency::AllStrings);
                ++nChords;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    StringVerdict expected = StringVerdict::Right;
                    std::optional<int> heard = v[i].nMidi;
                    if (i == strum.nFaultString && strum.fault == StrumFault::FretOff) {
                        expected = StringVerdict::Wrong;
                        heard = v[i].nMidi + strum.nFretOff;
                    } else if (i == strum.nFaultString && strum.fault != StrumFault::None) {
                        expected = StringVerdict::Missing;
                        heard.reset();
                    }
                    ++nStrings;
                    nExact += verdict.strings[i].verdict == expected && verdict.strings[i].heard == heard;
                }
            }
    }
    state.counters["chords"] = nChords;
    state.counters["strings"] = nStrings;
    state.counters["verdict_pct"] = nStrings ? 100.0 * nExact / nStrings : 0.0;
}
BENCHMARK(BM_ChordStringVerdicts)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
