// The judge for notes that come with their time and pitch (MIDI input):
// nothing to detect, so a note-on is judged the moment it arrives. The
// timeline is kept in samples at the capture rate, like the detector's, so
// that the grid and the windows are the same as for notes heard by ear.
#include <algorithm>
#include <cmath>

#include "listening/ListenModule.h"
#include "listening/PassJudge.h"

namespace {
double ToSamples(double nMs)
{
    return nMs * kCaptureRate / 1000.0;
}
}  // namespace

std::vector<StepVerdict> CPassJudge::PassTime(double nMs, bool bEnd)
{
    std::vector<StepVerdict> given;
    if (!m_firstStep && !bEnd)
        return given;
    const double nNow = ToSamples(nMs);
    const double window = 0.75 * m_stepMs * kCaptureRate / 1000.0;
    // The windows close in step order: the first still open ends the search.
    for (int i = m_nFirstOpen; i < int(m_steps.size()); ++i) {
        Step& step = m_steps[std::size_t(i)];
        if (step.verdict)
            continue;
        if (!bEnd && nNow <= StepSample(i, kCaptureRate) + window)
            break;
        StepVerdict v;
        v.nStep = i + 1;
        v.nExpected = step.nExpected;
        Give(i, v, given);
    }
    return given;
}

std::vector<StepVerdict> CPassJudge::HearAt(double nMs, int nNote)
{
    const double nAt = ToSamples(nMs);
    if (!m_firstStep)
        m_firstStep = nAt;
    std::vector<StepVerdict> given = PassTime(nMs);
    const double window = 0.75 * m_stepMs * kCaptureRate / 1000.0;
    std::vector<int> candidates;
    const auto [nFrom, nTo] = StepsNear(*m_firstStep, nAt, window, kCaptureRate);
    for (int i = nFrom; i < nTo; ++i)
        if (!m_steps[std::size_t(i)].verdict && std::abs(nAt - StepSample(i, kCaptureRate)) <= window)
            candidates.push_back(i);
    if (candidates.empty())
        return given;  // between the steps: no note of the pass
    // The earliest step whose note it is; else the nearest takes it as wrong.
    auto mine = std::find_if(candidates.begin(), candidates.end(),
                             [&](int i) { return m_steps[std::size_t(i)].nExpected == nNote; });
    const int i = mine != candidates.end()
                      ? *mine
                      : *std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
                            return std::abs(nAt - StepSample(a, kCaptureRate)) <
                                   std::abs(nAt - StepSample(b, kCaptureRate));
                        });
    StepVerdict v;
    v.nStep = i + 1;
    v.nExpected = m_steps[std::size_t(i)].nExpected;
    v.nHeard = nNote;
    v.nOnset = std::int64_t(nAt);
    v.offsetMs = (nAt - StepSample(i, kCaptureRate)) * 1000.0 / kCaptureRate;
    v.verdict = Judged(nNote, v.nExpected, *v.offsetMs);
    m_nLastHeard = nNote;
    Give(i, v, given);
    return given;
}
