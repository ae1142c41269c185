/*
 * Talks to an X server over a connection of its own to send key presses and time the repaints they
 * cause in another program's window. The constructor opens the display and checks for the
 * extensions, a search of the window tree finds the window by process id, and Watch must subscribe
 * to its damage before waits can see any. A measurement then runs Focus, Clear, Press and
 * WaitForRepaint in that order, as GiveKeyboardToList does. All calls share the one connection and
 * its event queue, so each wait also consumes events meant for nobody else.
 */
#include "XDamageWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <map>
#include <optional>
#include <poll.h>
#include <thread>

using Clock = std::chrono::steady_clock;

struct CXDamageWatch::X {
    Display* pDisplay = nullptr;
    // First event number the server gave the DAMAGE extension; event types are compared relative
    // to it.
    int nDamageEvent = 0;
    std::map<unsigned long, Damage> damages;
    Atom atomPid = 0;
};

// When this leaves an error text, the other methods must not be called: they use the display and
// the atom without checking them.
CXDamageWatch::CXDamageWatch(const char* pDisplayName) : m_x(std::make_unique<X>())
{
    m_x->pDisplay = XOpenDisplay(pDisplayName);
    if (!m_x->pDisplay) {
        m_strError = pDisplayName ? std::string("no X server answers at ") + pDisplayName
                                  : "no X server: DISPLAY names none that answers";
        return;
    }
    int nEvent = 0, nError = 0, nMajor = 0, nMinor = 0;
    if (!XTestQueryExtension(m_x->pDisplay, &nEvent, &nError, &nMajor, &nMinor)) {
        m_strError = "the X server has no XTest extension";
        return;
    }
    if (!XDamageQueryExtension(m_x->pDisplay, &m_x->nDamageEvent, &nError)) {
        m_strError = "the X server has no DAMAGE extension";
        return;
    }
    // The extension expects the client to announce its version before it makes other damage
    // requests.
    XDamageQueryVersion(m_x->pDisplay, &nMajor, &nMinor);
    m_x->atomPid = XInternAtom(m_x->pDisplay, "_NET_WM_PID", False);
}

CXDamageWatch::~CXDamageWatch()
{
    // The damage objects go with the connection (their windows may be gone
    // already, and them with them).
    if (m_x->pDisplay)
        XCloseDisplay(m_x->pDisplay);
}

namespace {
long long PidOf(Display* pDisplay, Window w, Atom atomPid)
{
    Atom type = 0;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    long long pid = -1;
    // Xlib hands back format 32 items as longs, whatever the width of long, hence the cast below.
    // A window without the property yields -1.
    if (XGetWindowProperty(pDisplay, w, atomPid, 0, 1, False, XA_CARDINAL, &type, &nFormat, &nItems, &nAfter,
                           &pData) == Success &&
        pData && nItems == 1 && nFormat == 32)
        pid = *reinterpret_cast<long*>(pData);
    if (pData)
        XFree(pData);
    return pid;
}

// The largest viewable window of the process under w, to a depth that
// reaches through a window manager's frames.
void FindWindow(Display* pDisplay, Window w, Atom atomPid, long long pid, int nDepth, Window& found, long long& nArea)
{
    Window root = 0, parent = 0;
    Window* pChildren = nullptr;
    unsigned int nChildren = 0;
    if (!XQueryTree(pDisplay, w, &root, &parent, &pChildren, &nChildren))
        return;
    for (unsigned int i = 0; i < nChildren; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(pDisplay, pChildren[i], &a) || a.map_state != IsViewable)
            continue;
        // Strictly larger, so of equal windows the first found stays. A match that is not larger
        // is still searched for children, while a new best is not.
        if (PidOf(pDisplay, pChildren[i], atomPid) == pid && (long long)a.width * a.height > nArea) {
            found = pChildren[i];
            nArea = (long long)a.width * a.height;
        } else if (nDepth > 0) {
            FindWindow(pDisplay, pChildren[i], atomPid, pid, nDepth - 1, found, nArea);
        }
    }
    if (pChildren)
        XFree(pChildren);
}
}  // namespace

unsigned long CXDamageWatch::WindowOfProcess(long long pid, std::chrono::milliseconds timeout)
{
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        Window found = 0;
        long long nArea = 0;
        // Depth 2 looks at three levels: the root's children, their children and the children of
        // those.
        FindWindow(m_x->pDisplay, DefaultRootWindow(m_x->pDisplay), m_x->atomPid, pid, 2, found, nArea);
        if (found)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

void CXDamageWatch::Watch(unsigned long window)
{
    // Every rectangle drawn, as it is drawn, not only the first.
    m_x->damages[window] = XDamageCreate(m_x->pDisplay, window, XDamageReportRawRectangles);
    // Returns only once the server has handled the request, so drawing after this call is
    // reported.
    XSync(m_x->pDisplay, False);
}

void CXDamageWatch::Focus(unsigned long window, std::chrono::milliseconds quiet)
{
    XRaiseWindow(m_x->pDisplay, window);
    XSetInputFocus(m_x->pDisplay, window, RevertToParent, CurrentTime);
    const auto now = Clock::now();
    // If the focus change repaints nothing, this lasts the full ten times quiet: 2 seconds for a
    // quiet of 200 ms.
    WaitForRepaint(window, now, quiet, quiet * 10);
}

bool CXDamageWatch::Maximise(unsigned long window, int nWidth, int nHeight, std::chrono::milliseconds timeout)
{
    Display* d = m_x->pDisplay;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = long(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // from an application
    // The request goes to the root window with these masks because that is where a window manager
    // listens for it.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        XWindowAttributes a;
        // A maximised window fills the screen but for its frame's title bar.
        if (XGetWindowAttributes(d, window, &a) && a.width >= nWidth - 8 && a.height >= nHeight - 80)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void CXDamageWatch::Clear(unsigned long window)
{
    // Empties the whole damage region. The sync then brings in every event already under way, so
    // that the loop can discard them, whichever window they concern.
    XDamageSubtract(m_x->pDisplay, m_x->damages[window], None, None);
    XSync(m_x->pDisplay, False);
    XEvent event;
    while (XPending(m_x->pDisplay))
        XNextEvent(m_x->pDisplay, &event);
}

std::chrono::steady_clock::time_point CXDamageWatch::Press(Key key)
{
    const KeySym sym = key == Key::Down ? XK_Down : key == Key::Up ? XK_Up : XK_Tab;
    const KeyCode code = XKeysymToKeycode(m_x->pDisplay, sym);
    // XTest names no window: the key goes to whichever has the keyboard, so Focus comes first.
    XTestFakeKeyEvent(m_x->pDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(m_x->pDisplay, code, False, CurrentTime);
    XFlush(m_x->pDisplay);
    return Clock::now();
}

CXDamageWatch::Repaint CXDamageWatch::WaitForRepaint(unsigned long window, Clock::time_point pressed,
                                                     std::chrono::milliseconds quiet,
                                                     std::chrono::milliseconds timeout)
{
    Repaint r;
    Display* d = m_x->pDisplay;
    XFlush(d);
    std::optional<Clock::time_point> last;
    for (;;) {
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type != m_x->nDamageEvent + XDamageNotify)
                continue;
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (notify.drawable != window)
                continue;
            last = Clock::now();
            r.nPixels += (long long)notify.area.width * notify.area.height;
        }
        // Each new damage moves the end, but never past the timeout. With quiet 60 ms and timeout
        // 3000 ms, damage at 5 and 12 ms ends the wait at about 72 ms and gives about 12000
        // microseconds, the quiet time left out.
        const auto until = last ? std::min(*last + quiet, pressed + timeout) : pressed + timeout;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (wait <= 0)
            break;
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        // The wait was rounded down to whole milliseconds; one more keeps poll from waking just
        // before the end. Polling is right only after the queue was emptied above, as events
        // already read no longer make the socket readable.
        poll(&fd, 1, int(wait) + 1);
        if (fd.revents & POLLIN)
            XEventsQueued(d, QueuedAfterReading);
    }
    if (last)
        r.dMicroseconds = double(std::chrono::duration_cast<std::chrono::nanoseconds>(*last - pressed).count()) / 1000.0;
    return r;
}

long long CXDamageWatch::GiveKeyboardToList(unsigned long window, long long nMinPixels, int nTabs)
{
    using std::chrono::milliseconds;
    for (int i = 0;; ++i) {
        Focus(window, milliseconds(200));
        Clear(window);
        const Repaint down = WaitForRepaint(window, Press(Key::Down), milliseconds(300), milliseconds(2000));
        if (down.nPixels >= nMinPixels) {
            Focus(window, milliseconds(200));
            Clear(window);
            WaitForRepaint(window, Press(Key::Up), milliseconds(300), milliseconds(2000));
            return down.nPixels;
        }
        // Tested after the Down, so that the last Tab is also followed by a try: nTabs of 3 gives
        // up to four Downs and three Tabs.
        if (i == nTabs)
            return 0;
        Focus(window, milliseconds(200));
        WaitForRepaint(window, Press(Key::Tab), milliseconds(300), milliseconds(2000));
    }
}
