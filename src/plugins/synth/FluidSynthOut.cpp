// The output: the synthesiser loads on a thread of its own, keeps the sound
// and controllers it is given until it is ready, and is opened again when
// asked after a failure. Its parts are in FluidSynthParts.h.
#include "playback/FluidSynthOut.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "playback/Clock.h"
#include "playback/FluidSynthParts.h"
#include "playback/KeptMidiState.h"

struct CFluidSynthOut::Fluid {
    enum class State { Loading, Ready, Failed };

    Fluid(const MidiOutOptions& opts, const QStringList& candidates, FluidSynthHooks h)
        : options(opts), soundFontCandidates(candidates), hooks(std::move(h))
    {
        if (!hooks.pClock) {
            pOwnClock = std::make_unique<CSystemClock>();
            hooks.pClock = pOwnClock.get();
        }
    }

    ~Fluid()
    {
        {
            std::lock_guard lock(mutex);
            bShuttingDown = true;
        }
        if (loader.joinable())
            loader.join();
        handles.Reset();
    }

    // Called with the mutex held; the previous loader has published its
    // result, so joining it only waits for its return.
    void StartLoadLocked()
    {
        if (loader.joinable())
            loader.join();
        state = State::Loading;
        bLost = false;
        nWatchedTick.reset();
        ++nAttempts;
        ftLastAttempt = hooks.pClock->NowFileTime();
        loader = std::thread([this] { Load(); });
    }

    void RetryIfDueLocked()
    {
        const std::uint64_t ftInterval = std::uint64_t(kRetryIntervalMs) * 10000;
        // An output that went away while it played is opened again at
        // once: the user asks for the sound back.
        if (state == State::Failed && (bLost || hooks.pClock->NowFileTime() - ftLastAttempt >= ftInterval))
            StartLoadLocked();
    }

    // The synthesiser's clock runs as its driver renders. A driver whose
    // sound server (or device) went away renders no more and says nothing:
    // its clock stands still. The clock is watched across calls that come
    // close together (the player asks at every tick while it plays); calls
    // far apart prove nothing, the output being idle between them. The file
    // driver and rendering by hand never go away.
    bool StoodStillLocked(std::uint64_t nTick)
    {
        if (hooks.bRenderByHand || strDriverUsed == "file")
            return false;
        const std::uint64_t ftNow = hooks.pClock->NowFileTime();
        const bool bClose = ftNow - ftLastWatched <= std::uint64_t(kWatchGapMs) * 10000;
        ftLastWatched = ftNow;
        if (!bClose || nWatchedTick != nTick) {
            nWatchedTick = nTick;
            ftTickSince = ftNow;
            return false;
        }
        return ftNow - ftTickSince >= std::uint64_t(kStoodStillMs) * 10000;
    }

    // Nothing more sounds from this driver: what was stamped goes, and the
    // output is silent with the reason until it is opened again.
    void LoseOutputLocked()
    {
        scheduler.Cancel(handles.pSequencer.get());
        state = State::Failed;
        bLost = true;
        const bool bServer = strDriverUsed == "pulseaudio" || strDriverUsed == "pipewire";
        strSilence = bServer ? "the sound server went away" : "the sound device went away";
        std::fprintf(stderr, "Modora: no sound: %s\n", strSilence.c_str());
    }

    void ApplyLocked(std::uint32_t word)
    {
        if (hooks.onApplied)
            hooks.onApplied(word);
        ApplyShortMsg(handles.pSynth.get(), word);
    }

    // The sound and controllers chosen while the synthesiser was not ready.
    void RestoreStateLocked()
    {
        kept.Replay([this](std::uint32_t word) { ApplyLocked(word); });
    }

    // The sequencer of a ready synthesiser, if it has one.
    fluid_sequencer_t* SequencerLocked() const
    {
        return state == State::Ready ? handles.pSequencer.get() : nullptr;
    }

    // The synthesiser with the first SoundFont that loads: the one the user
    // named, then the system's. A named one that cannot be used is reported
    // in one line that says why and what plays instead. Runs on the loader
    // thread while nothing else touches the handles.
    bool LoadSynth(std::string& strError)
    {
        if (!CreateSynth(handles, 0.0, strError, !hooks.bNoEffects)) {
            handles.Reset();
            return false;
        }
        scheduler.Attach(handles);
        fluid_synth_t* pSynth = handles.pSynth.get();
        std::string strWhy;
        if (!options.soundFont.isEmpty()) {
            strWhy = LoadSoundFont(pSynth, options.soundFont, &nSoundFontLoads);
            if (strWhy.empty())
                return true;
        }
        const std::string strNamed = "the SoundFont " + options.soundFont.toStdString() + " (" + strWhy + ")";
        for (const QString& strCandidate : soundFontCandidates) {
            if (strCandidate == options.soundFont || !LoadSoundFont(pSynth, strCandidate, &nSoundFontLoads).empty())
                continue;
            if (!strWhy.empty() && !bNamedReported) {
                std::fprintf(stderr, "Modora: cannot use %s; playing with %s instead\n", strNamed.c_str(),
                             strCandidate.toStdString().c_str());
                bNamedReported = true;
            }
            return true;
        }
        strError = strWhy.empty() ? "no SoundFont found"
                                  : "cannot use " + strNamed + ", and no system SoundFont can be used";
        handles.Reset();
        return false;
    }

    // The loader thread: everything slow happens here, outside the mutex. A
    // SoundFont that loaded on an earlier try is kept; only the audio
    // output is opened again.
    void Load()
    {
        std::string strError;
        bool bOk = handles.pSynth || LoadSynth(strError);
        std::string strRefused;
        if (bOk && !hooks.bRenderByHand)
            bOk = StartAudio(handles, options, strError, strDriverUsed, &strRefused);
        if (bOk && !strRefused.empty() && strRefused != strRefusedReported) {
            std::fprintf(stderr, "Modora: the audio driver %s did not open; playing through %s instead\n",
                         strRefused.c_str(), strDriverUsed.c_str());
            strRefusedReported = strRefused;
        }
        if (hooks.beforeReady)
            hooks.beforeReady();

        std::lock_guard lock(mutex);
        if (bOk && !bShuttingDown) {
            RestoreStateLocked();
            if (handles.pSettings)
                scheduler.SetCallDelayMs(hooks.bRenderByHand ? 0 : OutputBufferMs(handles.pSettings.get(), strDriverUsed));
            state = State::Ready;
            strSilence.clear();
            strDriverRefused = strRefused;
        } else {
            state = State::Failed;
            strSilence = strError.empty() ? "the synthesiser stopped" : strError;
            if (!bReported && !bShuttingDown && !strError.empty()) {
                std::fprintf(stderr, "Modora: no sound: %s\n", strError.c_str());
                bReported = true;
            }
        }
        ready.notify_all();
    }

    const MidiOutOptions options;
    const QStringList soundFontCandidates;
    FluidSynthHooks hooks;
    std::unique_ptr<IClock> pOwnClock;
    std::atomic<int> nSoundFontLoads = 0;
    bool bNamedReported = false;  // loader threads only, one after the other
    std::string strDriverUsed;    // written by the loader only while Loading
    std::string strRefusedReported;  // loader threads only

    // How long the clock may stand still between calls that come this close
    // together before the output counts as gone: far beyond any stall of a
    // busy desktop (a sound server's buffer is some 70 ms).
    static constexpr int kStoodStillMs = 2000;
    static constexpr int kWatchGapMs = 500;

    mutable std::mutex mutex;  // guards everything below
    std::condition_variable ready;
    State state = State::Loading;
    CKeptMidiState kept;
    std::uint64_t ftLastAttempt = 0;
    int nAttempts = 0;
    bool bReported = false;
    bool bShuttingDown = false;
    std::string strSilence;
    std::string strDriverRefused;
    bool bLost = false;  // the output went away while it was ready
    std::optional<std::uint64_t> nWatchedTick;
    std::uint64_t ftTickSince = 0;
    std::uint64_t ftLastWatched = 0;
    // Written by the loader only while Loading; read under the mutex once Ready.
    SynthHandles handles;
    CFluidScheduler scheduler;
    std::thread loader;
};

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options)
    : CFluidSynthOut(options, DefaultSoundFonts())
{
}

CFluidSynthOut::CFluidSynthOut(const MidiOutOptions& options, const QStringList& soundFontCandidates,
                               FluidSynthHooks hooks)
    : m_pFluid(std::make_unique<Fluid>(options, soundFontCandidates, std::move(hooks)))
{
    QuietSynthLogs();
    std::lock_guard lock(m_pFluid->mutex);
    m_pFluid->StartLoadLocked();
}

CFluidSynthOut::~CFluidSynthOut() = default;

void CFluidSynthOut::ShortMsg(std::uint32_t word)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    f.kept.Remember(word);
    // Before the synthesiser is ready (or on one that failed) a note is
    // dropped: played later, it would come in a burst with its neighbours.
    if (f.state == Fluid::State::Ready)
        f.ApplyLocked(word);
}

std::optional<std::uint64_t> CFluidSynthOut::Now()
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq)
        return std::nullopt;
    const std::uint64_t ftTick = CFluidScheduler::Now(pSeq);
    if (f.StoodStillLocked(ftTick)) {
        f.LoseOutputLocked();
        return std::nullopt;
    }
    return ftTick;
}

void CFluidSynthOut::ShortMsgAt(std::uint32_t word, std::uint64_t ftDue)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    f.kept.Remember(word);
    if (f.state != Fluid::State::Ready)
        return;  // a note is dropped, as when sent at once
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq) {
        f.ApplyLocked(word);
        return;
    }
    f.scheduler.SendAt(pSeq, word, ftDue);
}

void CFluidSynthOut::CallAt(std::uint64_t ftDue, std::function<void()> fn)
{
    Fluid& f = *m_pFluid;
    std::unique_lock lock(f.mutex);
    fluid_sequencer_t* pSeq = f.SequencerLocked();
    if (!pSeq) {
        lock.unlock();
        fn();
        return;
    }
    f.scheduler.CallAt(pSeq, ftDue, std::move(fn));
}

void CFluidSynthOut::CancelScheduled()
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    f.scheduler.Cancel(f.SequencerLocked());
}

void CFluidSynthOut::Retry()
{
    std::lock_guard lock(m_pFluid->mutex);
    m_pFluid->RetryIfDueLocked();
}

bool CFluidSynthOut::WaitUntilReady(int ms)
{
    Fluid& f = *m_pFluid;
    std::unique_lock lock(f.mutex);
    f.ready.wait_for(lock, std::chrono::milliseconds(ms), [&] { return f.state != Fluid::State::Loading; });
    return f.state == Fluid::State::Ready;
}

bool CFluidSynthOut::IsOpening()
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Loading;
}

std::string CFluidSynthOut::DriverInUse()
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Ready ? m_pFluid->strDriverUsed : std::string();
}

std::string CFluidSynthOut::DeviceInUse()
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    if (f.state != Fluid::State::Ready || f.strDriverUsed.empty() || f.strDriverUsed == "file")
        return {};
    char* pDevice = nullptr;
    std::string strDevice;
    if (fluid_settings_dupstr(f.handles.pSettings.get(), ("audio." + f.strDriverUsed + ".device").c_str(),
                              &pDevice) == FLUID_OK && pDevice) {
        strDevice = pDevice;
        fluid_free(pDevice);
    }
    return strDevice;
}

std::string CFluidSynthOut::DriverRefused()
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Ready ? m_pFluid->strDriverRefused : std::string();
}

std::string CFluidSynthOut::SilenceReason()
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Failed ? m_pFluid->strSilence : std::string();
}

bool CFluidSynthOut::IsReady() const
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->state == Fluid::State::Ready;
}

int CFluidSynthOut::OpenAttempts() const
{
    std::lock_guard lock(m_pFluid->mutex);
    return m_pFluid->nAttempts;
}

int CFluidSynthOut::SoundFontLoads() const
{
    return m_pFluid->nSoundFontLoads;
}

std::vector<float> CFluidSynthOut::RenderByHand(int nFrames)
{
    Fluid& f = *m_pFluid;
    std::lock_guard lock(f.mutex);
    if (!f.hooks.bRenderByHand || f.state != Fluid::State::Ready || nFrames <= 0)
        return {};
    std::vector<float> left(nFrames), right(nFrames), mono(nFrames);
    fluid_synth_write_float(f.handles.pSynth.get(), nFrames, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < nFrames; ++i)
        mono[i] = 0.5f * (left[i] + right[i]);
    return mono;
}
