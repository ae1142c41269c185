/*
 * Loads the synthesiser plugin on a background thread while a CDeferredMidiOut already takes the
 * calls meant for it. The installed factory gives each such output an opener and one shared
 * CStartGate; its thread waits at the gate, then runs the opener, which uses the first module file
 * found. Until that ends, short messages go to m_kept, and m_mutex guards the change from keeping
 * words to forwarding them. If opening fails, later words are dropped and SilenceReason gives the
 * cause.
 */
#include "playback/SynthModule.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <chrono>
#include <cstdio>

#include "platform/LateModule.h"


namespace {
const char* const kModuleName = "modora-synth.so";
}  // namespace

// The flag stays set, so an output created after this call passes without waiting.
void CStartGate::Open()
{
    std::lock_guard lock(m_mutex);
    m_bOpen = true;
    m_cv.notify_all();
}

CDeferredMidiOut::CDeferredMidiOut(Opener open, std::shared_ptr<CStartGate> pGate)
    : m_open(std::move(open)), m_pGate(std::move(pGate))
{
    m_thread = std::thread([this] { Open(); });
}

// A thread still waiting at the gate is woken and ends without opening anything. An opener already
// running is not interrupted: join blocks until it returns.
CDeferredMidiOut::~CDeferredMidiOut()
{
    if (m_pGate) {
        // Set under the mutex the wait uses. Otherwise the thread could test the condition just
        // before the change, miss the notification and sleep on, and join would never return.
        std::lock_guard lock(m_pGate->m_mutex);
        m_bClosing = true;
        m_pGate->m_cv.notify_all();
    }
    m_thread.join();
}

void CDeferredMidiOut::Open()
{
    bool bClosing = false;
    if (m_pGate) {
        std::unique_lock lock(m_pGate->m_mutex);
        m_pGate->m_cv.wait(lock, [this] { return m_pGate->m_bOpen || m_bClosing; });
        bClosing = !m_pGate->m_bOpen;  // an open gate is gone through, even when closing
    }
    std::string strWhy;
    // The opener runs without m_mutex, so callers are not held up while the module loads.
    std::unique_ptr<IMidiOut> pOut = bClosing ? nullptr : m_open(strWhy);
    std::lock_guard lock(m_mutex);
    if (pOut) {
        // Replayed under the lock and before m_pOut is set, so that no newer word overtakes the
        // kept ones.
        m_kept.Replay([&pOut](std::uint32_t word) { pOut->ShortMsg(word); });
        m_pOut = std::move(pOut);
    } else if (!bClosing) {
        m_strWhy = strWhy;
        std::fprintf(stderr, "Modora: no sound: %s\n", strWhy.c_str());
    }
    m_bOpening = false;
    m_opened.notify_all();
}

// Null means there is nothing to send to: the word was kept if opening is still under way, or is
// dropped if opening has failed.
IMidiOut* CDeferredMidiOut::OutputOrKeep(std::uint32_t word)
{
    std::lock_guard lock(m_mutex);
    if (m_pOut || !m_bOpening)
        return m_pOut.get();
    m_kept.Remember(word);
    return nullptr;
}

// The real output, once there, is never replaced: it is used outside the
// lock, so that a call it makes at once may come back here.
void CDeferredMidiOut::ShortMsg(std::uint32_t word)
{
    if (IMidiOut* pOut = OutputOrKeep(word))
        pOut->ShortMsg(word);
}

// A word that comes before the output is there loses its due time: m_kept gets the word alone.
void CDeferredMidiOut::ShortMsgAt(std::uint32_t word, std::uint64_t ftDue)
{
    if (IMidiOut* pOut = OutputOrKeep(word))
        pOut->ShortMsgAt(word, ftDue);
}

void CDeferredMidiOut::Retry()
{
    std::unique_lock lock(m_mutex);
    if (IMidiOut* pOut = m_pOut.get()) {
        lock.unlock();
        pOut->Retry();
    }
}

std::optional<std::uint64_t> CDeferredMidiOut::Now()
{
    std::unique_lock lock(m_mutex);
    IMidiOut* pOut = m_pOut.get();
    lock.unlock();
    return pOut ? pOut->Now() : std::nullopt;
}

// With no output, fn runs at once on the caller's thread, whatever ftDue says.
void CDeferredMidiOut::CallAt(std::uint64_t ftDue, std::function<void()> fn)
{
    std::unique_lock lock(m_mutex);
    IMidiOut* pOut = m_pOut.get();
    lock.unlock();
    if (pOut)
        pOut->CallAt(ftDue, std::move(fn));
    else
        fn();
}

void CDeferredMidiOut::CancelScheduled()
{
    std::unique_lock lock(m_mutex);
    IMidiOut* pOut = m_pOut.get();
    lock.unlock();
    if (pOut)
        pOut->CancelScheduled();
}

// Stays true past this object's own opening for as long as the real output reports that it is
// opening.
bool CDeferredMidiOut::IsOpening()
{
    std::unique_lock lock(m_mutex);
    if (m_bOpening)
        return true;
    IMidiOut* pOut = m_pOut.get();
    lock.unlock();
    return pOut && pOut->IsOpening();
}

IMidiOut* CDeferredMidiOut::Opened()
{
    std::lock_guard lock(m_mutex);
    return m_pOut.get();
}

std::string CDeferredMidiOut::DriverInUse()
{
    IMidiOut* pOut = Opened();
    return pOut ? pOut->DriverInUse() : std::string();
}

std::string CDeferredMidiOut::DeviceInUse()
{
    IMidiOut* pOut = Opened();
    return pOut ? pOut->DeviceInUse() : std::string();
}

std::string CDeferredMidiOut::DriverRefused()
{
    IMidiOut* pOut = Opened();
    return pOut ? pOut->DriverRefused() : std::string();
}

std::string CDeferredMidiOut::SilenceReason()
{
    std::unique_lock lock(m_mutex);
    if (m_bOpening)
        return {};
    IMidiOut* pOut = m_pOut.get();
    lock.unlock();
    // m_strWhy can be read without the lock: it is written before m_bOpening turns false and not
    // changed afterwards.
    return pOut ? pOut->SilenceReason() : m_strWhy;
}

// False covers both a timeout and a failed opening; IsOpening tells them apart.
bool CDeferredMidiOut::WaitUntilOpened(int ms)
{
    std::unique_lock lock(m_mutex);
    m_opened.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_bOpening; });
    return m_pOut != nullptr;
}

QStringList SynthModulePaths(const QString& strProgramDir)
{
    return late_module::ModulePaths(strProgramDir, QString::fromLatin1(kModuleName));
}

// The first path that is a file decides: if it cannot be used, later paths are not tried. On a
// null result strWhy holds the reason.
std::unique_ptr<IMidiOut> OpenSynthModule(const QStringList& modulePaths, const MidiOutOptions& options,
                                          std::string& strWhy)
{
    for (const QString& strPath : modulePaths) {
        if (!QFileInfo(strPath).isFile())
            continue;
        // Never unloaded: the synthesiser's threads run its code until the
        // program ends.
        QPluginLoader loader(strPath);
        QObject* pInstance = loader.instance();
        auto* pModule = qobject_cast<ISynthModule*>(pInstance);
        if (!pModule) {
            const QString why =
                pInstance ? late_module::NotThatModule(MODORA_SYNTH_MODULE_IID) : loader.errorString();
            strWhy = "cannot use the synthesiser module " + strPath.toStdString() + " (" + why.toStdString() + ")";
            return nullptr;
        }
        std::unique_ptr<IMidiOut> pOut(pModule->CreateSynthOut(options));
        if (!pOut)
            strWhy = "the synthesiser module " + strPath.toStdString() + " cannot create a synthesiser";
        return pOut;
    }
    strWhy = "the synthesiser module is not installed (no " +
             (modulePaths.isEmpty() ? std::string(kModuleName) : modulePaths.first().toStdString()) + ")";
    return nullptr;
}

std::shared_ptr<CStartGate> InstallSynthModuleAsDefault(const MidiOutOptions& options,
                                                        const QStringList& modulePaths)
{
    return InstallSynthModuleAsDefault(std::make_shared<const MidiOutOptions>(options), modulePaths);
}

std::shared_ptr<CStartGate> InstallSynthModuleAsDefault(std::shared_ptr<const MidiOutOptions> pOptions,
                                                        const QStringList& modulePaths,
                                                        std::function<void(IMidiOut*)> onOpened)
{
    auto pGate = std::make_shared<CStartGate>();
    SetMidiOutFactory([pOptions, modulePaths, pGate, onOpened]() -> std::unique_ptr<IMidiOut> {
        return std::make_unique<CDeferredMidiOut>(
            [pOptions, modulePaths, onOpened](std::string& strWhy) {
                std::unique_ptr<IMidiOut> pOut = OpenSynthModule(modulePaths, *pOptions, strWhy);
                // Called on the opening thread, with null after a failure, and before any kept
                // word is replayed.
                if (onOpened)
                    onOpened(pOut.get());
                return pOut;
            },
            pGate);
    });
    return pGate;
}
