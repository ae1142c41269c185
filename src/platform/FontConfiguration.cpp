/*
 * Runs FcInit on a worker thread that stores its result in a plain bool, so WasRead is dependable
 * only after Wait has joined the thread.
 */
#include "platform/FontConfiguration.h"

#ifdef MODORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

CFontConfigurationReader::CFontConfigurationReader()
{
#ifdef MODORA_HAVE_FONTCONFIG
    m_thread = std::thread([this] { m_bRead = FcInit() == FcTrue; });
#endif
}

CFontConfigurationReader::~CFontConfigurationReader()
{
    Wait();
}

void CFontConfigurationReader::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool CFontConfigurationReader::ReadsFontconfig()
{
#ifdef MODORA_HAVE_FONTCONFIG
    return true;
#else
    return false;
#endif
}
