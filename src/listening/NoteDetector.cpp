#include "listening/NoteDetector.h"
#include "theory/Pitch.h"

#include <algorithm>
#include <cmath>

CNoteDetector::CNoteDetector(int nSampleRate, double nMinGapMs) : m_nRate(nSampleRate), m_nMinGapMs(nMinGapMs)
{
    if (IListenModule* pModule = ListenModule())
        m_p.reset(pModule->CreateOnsetPitch(nSampleRate, kWindow, kHop, nMinGapMs));
}

CNoteDetector::~CNoteDetector() = default;

int CNoteDetector::OnsetDelay() const
{
    return m_p ? m_p->OnsetDelay() : 0;
}

void CNoteDetector::Feed(std::span<const float> samples)
{
    m_pending.insert(m_pending.end(), samples.begin(), samples.end());
    std::size_t nUsed = 0;
    while (m_pending.size() - nUsed >= std::size_t(kHop)) {
        float* pHop = m_pending.data() + nUsed;
        TakeOutHum(pHop);
        m_kept.insert(m_kept.end(), pHop, pHop + kHop);
        nUsed += kHop;
        m_nSeen += kHop;
        if (!m_p)
            continue;
        float fMidi = 0.f;
        float fConfidence = 0.f;
        std::int64_t nAt = -1;
        m_p->Hop(pHop, &fMidi, &fConfidence, &nAt);
        m_pitches.push_back({m_nSeen, fMidi, fConfidence});
        LearnRoom(pHop);
        NotePitchChange();
        NoteNewPitchClass();
        NoteSteepRise();
        // aubio takes the first loud hop for an onset, the start of a
        // room's noise as well as of a note: what it finds before it has
        // heard a whole window is no attack.
        if (nAt >= 0 && m_nSeen > kWindow)
            AddOnset(nAt, Found::Level);
        // The spectral function also fires within a ringing note's partials:
        // it stands only where no other onset lies within two windows before.
        if (const std::int64_t nSpectral = m_p->SpectralOnset(); nSpectral >= 0 && m_nSeen > kWindow &&
            std::upper_bound(m_onsets.begin(), m_onsets.end(), nSpectral - 2 * kWindow) == m_onsets.end())
            AddOnset(nSpectral, Found::Spectral);
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(nUsed));
    DropBefore(m_nSeen - std::int64_t(kKeptSeconds * m_nRate));
}

// A new note slurred onto the last one may not raise the level enough for
// an onset: the pitch moving to a new steady note marks it too. yin sees
// the new note once it fills half its window, so the note began about half
// a window before the first hop that shows it.
void CNoteDetector::NotePitchChange()
{
    // A real note change spends tens of milliseconds at moderate confidence:
    // a new pitch that holds for three readings is a note.
    constexpr float kHeld = 0.5f;
    const std::size_t n = m_pitches.size();
    if (n < 5)
        return;
    auto held = [&](std::size_t i) { return m_pitches[i].fMidi > 0.f && m_pitches[i].fConfidence > kHeld; };
    for (std::size_t i = n - 5; i < n; ++i)
        if (!held(i))
            return;
    const PitchFrame& before2 = m_pitches[n - 5];
    const PitchFrame& before = m_pitches[n - 4];
    const PitchFrame& a = m_pitches[n - 3];
    // The old pitch steady, the new one steady for three readings, and the
    // two a clear step apart.
    if (std::abs(before.fMidi - before2.fMidi) >= 0.5f)
        return;
    for (std::size_t i = n - 2; i < n; ++i)
        if (std::abs(m_pitches[i].fMidi - a.fMidi) >= 0.5f)
            return;
    // yin slipping an octave (or to a sub-harmonic) is no new note.
    const float fMove = std::abs(a.fMidi - before.fMidi);
    if (fMove < 0.7f || std::abs(std::fmod(fMove, 12.f) - 6.f) > 5.3f || fMove > 11.5f)
        return;
    // Where the new note's attack was heard it has its onset already.
    const std::int64_t nAt = a.nEnd - kWindow / 2 - kHop;
    const auto last = std::upper_bound(m_onsets.begin(), m_onsets.end(), nAt - 4 * kWindow);
    if (last != m_onsets.end())
        return;
    AddOnset(nAt, Found::Pitch);
}

// A note of a new pitch class: two readings in a row name the same note,
// and its pitch class is not the one named before. yin names a note once it
// fills most of its window, and aubio reports the level's onset later still;
// by now the whole attack has been heard, so it is sought in the samples of
// the last two windows. The readings need not be confident:
// the judge checks the note itself before it says anything.
void CNoteDetector::NoteNewPitchClass()
{
    constexpr float kNaming = 0.2f;
    constexpr float kClose = 0.35f;
    const std::size_t n = m_pitches.size();
    if (n < 2)
        return;
    auto named = [&](const PitchFrame& f) {
        return f.fMidi > 0.f && f.fConfidence > kNaming && std::abs(f.fMidi - std::round(f.fMidi)) <= kClose;
    };
    const PitchFrame& a = m_pitches[n - 2];
    const PitchFrame& b = m_pitches[n - 1];
    if (!named(a) || !named(b) || std::lround(a.fMidi) != std::lround(b.fMidi))
        return;
    const int nClass = PitchClass(int(std::lround(b.fMidi)));
    if (nClass == m_nSoundingClass)
        return;
    m_nSoundingClass = nClass;
    if (const std::optional<std::int64_t> start = AttackIn(b.nEnd - 2 * kWindow, b.nEnd, kPitchedRise))
        AddAttack(*start);
}

// A string struck hard enough not to need its pitch to tell: the level
// rose steeply a little while ago (the rise itself heard whole, not still
// going on at the end).
void CNoteDetector::NoteSteepRise()
{
    constexpr std::int64_t kWhole = 768;
    const std::optional<std::int64_t> start = AttackIn(m_nSeen - kWindow, m_nSeen, kSteepRise);
    if (start && *start < m_nSeen - kWhole)
        AddAttack(*start);
}

void CNoteDetector::AddAttack(std::int64_t nStart)
{
    const std::int64_t nAt = nStart + std::int64_t((kOnsetLagMs - kAttackLagMs) * m_nRate / 1000.0 + 0.5);
    // The same attack is found again from the next hops.
    const std::int64_t nGap = std::int64_t(m_nMinGapMs * m_nRate / 1000.0);
    if (m_lookedBackOnsets.empty() || std::abs(m_lookedBackOnsets.back() - nAt) >= nGap)
        m_lookedBackOnsets.push_back(nAt);
    AddOnset(nAt, Found::LookedBack);
}

std::optional<std::int64_t> CNoteDetector::AttackIn(std::int64_t nFrom, std::int64_t nTo, double fRise) const
{
    // Frames of about a period of the lowest string, so that the level does
    // not swing with the waveform itself.
    constexpr int kFrame = 512;
    constexpr int kStep = 32;
    constexpr int kApart = kFrame / kStep;  // frames this far apart do not overlap
    constexpr int kQuiet = 16;              // the quiet before: this many frames more
    constexpr int kBefore = 128;            // the ringing before the quiet: this many frames (93 ms)
    constexpr double kAbove = 1.5;          // the new note this much louder than the ringing before
    constexpr double kCrossed = 0.1;        // the start: this far up from the quiet to the peak
    const std::int64_t nFirst = std::max(nFrom - std::int64_t(kBefore) * kStep, m_nKeptFrom);
    nFrom = std::max(nFrom, m_nKeptFrom);
    const std::vector<float> x = Samples(nFirst, nTo);
    if (std::int64_t(x.size()) < nFrom - nFirst + 4 * kFrame)
        return std::nullopt;
    std::vector<double> sum(x.size() + 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        sum[i + 1] = sum[i] + double(x[i]) * x[i];
    std::vector<double> e;
    for (std::size_t at = 0; at + kFrame <= x.size(); at += kStep)
        e.push_back(sum[at + kFrame] - sum[at] + 1e-12);
    const int nFrames = int(e.size());
    const int nOwn = int((nFrom - nFirst) / kStep);  // the first frame from nFrom on
    auto quietest = [&](int j) {
        int m = std::max(0, j - kApart - kQuiet);
        for (int k = m; k <= j - kApart; ++k)
            if (e[std::size_t(k)] < e[std::size_t(m)])
                m = k;
        return m;
    };
    int nRise = -1;
    double best = fRise;
    for (int j = nOwn + kApart; j < nFrames; ++j) {
        const double r = e[std::size_t(j)] / e[std::size_t(quietest(j))];
        if (r > best) {
            best = r;
            nRise = j;
        }
    }
    if (nRise < 0)
        return std::nullopt;
    const int nQuiet = quietest(nRise);
    const double peak = *std::max_element(e.begin() + nRise, e.begin() + std::min(nFrames, nRise + 4 * kApart));
    const double quiet = e[std::size_t(nQuiet)];
    // A swell of a ringing note (its partials beating) comes back to about
    // the level it had; a note struck anew rises above it.
    const double ringing = *std::max_element(e.begin() + std::max(0, nQuiet - kBefore), e.begin() + nQuiet + 1);
    if (peak < kAbove * ringing)
        return std::nullopt;
    int j = nQuiet + 1;
    while (j < nRise && e[std::size_t(j)] - quiet < kCrossed * (peak - quiet))
        ++j;
    return nFirst + std::int64_t(j) * kStep + kFrame / 2;
}

// Onsets in order; two closer than the shortest gap are one. An onset of
// the level is placed better than one of the pitch's move; one found by
// looking back stands (it may have been judged already).
void CNoteDetector::AddOnset(std::int64_t nAt, Found found)
{
    if (found == Found::Level)
        m_levelOnsets.push_back(nAt);
    const std::int64_t nGap = std::int64_t(m_nMinGapMs * m_nRate / 1000.0);
    // The onsets within the gap lie together; the first is the first after
    // nAt - nGap.
    const auto near = std::upper_bound(m_onsets.begin(), m_onsets.end(), nAt - nGap);
    if (near != m_onsets.end() && *near < nAt + nGap) {
        const std::ptrdiff_t i = near - m_onsets.begin();
        if (found != Found::Level || (m_found[std::size_t(i)] != Found::Pitch && m_found[std::size_t(i)] != Found::Spectral))
            return;
        // Moved, it takes its place in the order again.
        m_onsets.erase(near);
        m_found.erase(m_found.begin() + i);
    }
    const auto at = std::upper_bound(m_onsets.begin(), m_onsets.end(), nAt);
    m_found.insert(m_found.begin() + (at - m_onsets.begin()), found);
    m_onsets.insert(at, nAt);
}

std::vector<float> CNoteDetector::Samples(std::int64_t nFrom, std::int64_t nTo) const
{
    nFrom = std::max(nFrom, m_nKeptFrom);
    nTo = std::min(nTo, m_nBufferFrom + std::int64_t(m_kept.size()));
    if (nTo <= nFrom)
        return {};
    return {m_kept.begin() + (nFrom - m_nBufferFrom), m_kept.begin() + (nTo - m_nBufferFrom)};
}

std::span<const CNoteDetector::PitchFrame> CNoteDetector::PitchesEndingIn(std::int64_t nFrom, std::int64_t nTo) const
{
    nFrom = std::max(nFrom, m_nKeptFrom);
    auto before = [](const PitchFrame& f, std::int64_t n) { return f.nEnd < n; };
    const auto first = std::lower_bound(m_pitches.begin(), m_pitches.end(), nFrom, before);
    const auto last = std::upper_bound(first, m_pitches.end(), nTo,
                                       [](std::int64_t n, const PitchFrame& f) { return n < f.nEnd; });
    return {first, last};
}

std::span<const CNoteDetector::PitchFrame> CNoteDetector::Pitches() const
{
    return PitchesEndingIn(m_nKeptFrom, m_nSeen);
}

// Samples and readings before nFrom are no longer offered; their memory is
// given back in pieces of at least a third of what is held, so that each is
// moved at most a few times.
void CNoteDetector::DropBefore(std::int64_t nFrom)
{
    if (nFrom <= m_nKeptFrom)
        return;
    m_nKeptFrom = nFrom;
    const std::int64_t nDrop = std::min(m_nKeptFrom - m_nBufferFrom, std::int64_t(m_kept.size()));
    if (nDrop > 0 && 3 * nDrop >= std::int64_t(m_kept.size())) {
        m_kept.erase(m_kept.begin(), m_kept.begin() + nDrop);
        m_nBufferFrom += nDrop;
    }
    const std::ptrdiff_t nOld = Pitches().data() - m_pitches.data();
    if (nOld > 0 && 3 * std::size_t(nOld) >= m_pitches.size())
        m_pitches.erase(m_pitches.begin(), m_pitches.begin() + nOld);
}

void CNoteDetector::Forget(double nSeconds)
{
    DropBefore(m_nSeen - std::int64_t(nSeconds * m_nRate));
    const auto kept = std::lower_bound(m_onsets.begin(), m_onsets.end(), m_nKeptFrom);
    m_found.erase(m_found.begin(), m_found.begin() + (kept - m_onsets.begin()));
    m_onsets.erase(m_onsets.begin(), kept);
    std::erase_if(m_levelOnsets, [&](std::int64_t n) { return n < m_nKeptFrom; });
    std::erase_if(m_lookedBackOnsets, [&](std::int64_t n) { return n < m_nKeptFrom; });
}

float CNoteDetector::Biquad::Run(float x)
{
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return float(y);
}

namespace {
// The power of the samples at fHz (Goertzel), as a mean square.
double PowerAt(const std::vector<float>& x, int nRate, double fHz)
{
    const double w = 2.0 * M_PI * fHz / nRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : x) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double re = s1 - s2 * std::cos(w), im = s2 * std::sin(w);
    const double n = double(std::max<std::size_t>(1, x.size()));
    return 2.0 * (re * re + im * im) / (n * n);
}
}  // namespace

// The room's floor: the quietest of a few frames of about 46 ms from the
// first sound on, if they held within 3 dB of each other (a note at the
// start rises and decays more than that).
void CNoteDetector::LearnRoom(const float* pHop)
{
    if (m_bRoomLearnt)
        return;
    double p = 0;
    for (int i = 0; i < kHop; ++i)
        p += double(pHop[i]) * pHop[i];
    p /= kHop;
    if (m_nRoomFrom < 0) {
        if (p < 1e-14)
            return;
        m_nRoomFrom = m_nSeen - kHop;
    }
    m_roomPowers.push_back(p);
    // A note names a pitch a string can play; the room names none, or hum's.
    constexpr float kLowestPlayable = 36.f;
    if (const PitchFrame& f = m_pitches.back(); f.fConfidence > 0.8f && f.fMidi >= kLowestPlayable)
        ++m_nRoomPitched;
    constexpr int kFrameHops = 8;
    const int nHops = int(kRoomMs * m_nRate / 1000.0 / kHop);
    if (int(m_roomPowers.size()) < nHops)
        return;
    m_bRoomLearnt = true;
    std::vector<double> frames;
    for (std::size_t i = 0; i + kFrameHops <= m_roomPowers.size(); i += kFrameHops) {
        double sum = 0;
        for (int k = 0; k < kFrameHops; ++k)
            sum += m_roomPowers[i + std::size_t(k)];
        frames.push_back(sum / kFrameHops);
    }
    const std::size_t nHeard = m_roomPowers.size();
    m_roomPowers = {};
    const auto [lo, hi] = std::minmax_element(frames.begin(), frames.end());
    if (2 * std::size_t(m_nRoomPitched) > nHeard)
        return;  // a note held from the start
    // A room is quiet beside a note: a steady sound louder than this is a
    // note held from the start.
    constexpr double kRoomAtMost = 3e-3;  // -25 dBFS
    if (frames.empty() || *hi > 2.0 * *lo || *lo > kRoomAtMost)
        return;
    m_floorDb = 10.0 * std::log10(*lo + 1e-20);
    if (m_p)
        m_p->SetSilence(float(std::clamp(*m_floorDb + kOverFloorDb, -60.0, -30.0)));
    const std::vector<float> x = Samples(m_nRoomFrom, m_nSeen);
    double hum = 0;
    for (const double mains : {50.0, 60.0}) {
        double h = 0;
        for (int k = 1; k <= 3; ++k)
            h += PowerAt(x, m_nRate, k * mains);
        hum = std::max(hum, h);
    }
    m_bHum = hum > 0.3 * *lo;
    // A fourth-order Butterworth high-pass a little under the lowest note.
    const double fLowest = 440.0 * std::pow(2.0, (m_nLowestNote - 69) / 12.0);
    const double fCut = 0.8 * fLowest;
    if (!m_bHum || m_nLowestNote <= 0 || fCut < 55.0)
        return;
    const double k = std::tan(M_PI * fCut / m_nRate);
    for (const double q : {0.5411961, 1.3065630}) {
        Biquad b;
        const double norm = 1.0 / (1.0 + k / q + k * k);
        b.b0 = norm;
        b.b1 = -2.0 * norm;
        b.b2 = norm;
        b.a1 = 2.0 * (k * k - 1.0) * norm;
        b.a2 = (1.0 - k / q + k * k) * norm;
        m_highPass.push_back(b);
    }
}

void CNoteDetector::TakeOutHum(float* pHop)
{
    for (Biquad& b : m_highPass)
        for (int i = 0; i < kHop; ++i)
            pHop[i] = b.Run(pHop[i]);
}
