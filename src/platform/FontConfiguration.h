#pragma once
// The desktop's font configuration, read on a thread of its own as the
// program starts. Where Qt finds its fonts through fontconfig, its first
// text reads fontconfig's configuration files and caches first, some
// milliseconds that would come before the window's first paint; started at
// the top of main(), the reading runs while Qt connects to the display.
// Fontconfig guards its configuration for use from any thread. Where Qt
// uses no fontconfig, nothing is read.
#include <thread>

class CFontConfigurationReader {
public:
    CFontConfigurationReader();
    // Waits for the reading.
    ~CFontConfigurationReader();
    CFontConfigurationReader(const CFontConfigurationReader&) = delete;
    CFontConfigurationReader& operator=(const CFontConfigurationReader&) = delete;

    // Returns once the configuration has been read (at once where nothing
    // is read, or after the first call).
    void Wait();
    // After Wait(): whether a configuration was there to read and was read.
    bool WasRead() const { return m_bRead; }
    // Whether this build reads fontconfig's configuration at all.
    static bool ReadsFontconfig();

private:
    std::thread m_thread;
    bool m_bRead = false;
};
