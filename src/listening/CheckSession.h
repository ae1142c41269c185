#pragma once
// A check of the player's playing, pass by pass: what the capture device
// hears goes to the detector, and the judge gives each step of the pass
// its verdict as soon as it can. Step 1 of a pass is the first note heard
// once the pass is armed; the others follow on the tempo's grid. Notes
// from MIDI input need no detector: they reach the judge with their time.
#include <QObject>
#include <memory>
#include <vector>

#include "listening/ListenModule.h"
#include "listening/PassJudge.h"

class CNoteDetector;

class CCheckSession : public QObject {
    Q_OBJECT
public:
    explicit CCheckSession(QObject* pParent = nullptr);
    ~CCheckSession() override;

    // A new pass: its notes, one per step, and the step length.
    void BeginPass(std::vector<int> expected, double stepMs);
    bool InPass() const { return m_pJudge != nullptr; }
    // What the capture heard, in order.
    void Feed(const std::vector<float>& samples);
    // A note from MIDI input at nMs on the check's clock: a note-on is
    // judged at once, on any channel (a MIDI guitar sends each string on
    // its own); a note-off plays no part.
    void FeedMidi(double nMs, const MidiNoteEvent& event);
    // The check's clock has reached nMs (MIDI input): steps whose time has
    // passed unplayed are missed.
    void AdvanceTo(double nMs);
    // Ends the pass: every step left is judged now.
    void EndPass();
    // Drops the pass under way without a verdict (the player stopped).
    void Abandon()
    {
        m_pJudge.reset();
        m_pJudgedPass.reset();
    }
    std::vector<StepVerdict> Verdicts() const;

signals:
    void stepJudged(const StepVerdict& verdict);
    // A pass is over, with its verdicts' counts (for the practice log too).
    void passJudged(int nRight, int nWrong, int nLate, int nEarly, int nMissed);

private:
    void Deliver(const std::vector<StepVerdict>& given);

    std::unique_ptr<CNoteDetector> m_pDetector;
    std::unique_ptr<CPassJudge> m_pJudge;
    std::unique_ptr<CPassJudge> m_pJudgedPass;  // the pass just judged, while the next one follows it
    std::vector<StepVerdict> m_last;
};
