#pragma once
// Key presses sent to another program's window as a user's are (XTest), and
// the window's repaint seen arriving at the X server (X DAMAGE): what a user
// at a desktop waits for, measured from outside the program. The X headers
// stay in the .cpp; windows are X ids.
#include <chrono>
#include <memory>
#include <string>

class CXDamageWatch {
public:
    // Opens the display named (DISPLAY when none is); Error() says why not.
    explicit CXDamageWatch(const char* pDisplayName = nullptr);
    ~CXDamageWatch();
    CXDamageWatch(const CXDamageWatch&) = delete;
    CXDamageWatch& operator=(const CXDamageWatch&) = delete;

    const std::string& Error() const { return m_strError; }

    // The top-level window of process pid once it is mapped (its
    // _NET_WM_PID); 0 when none appears within the time given.
    unsigned long WindowOfProcess(long long pid, std::chrono::milliseconds timeout);
    // Follows the window's damage from now on.
    void Watch(unsigned long window);
    // Gives the window the keyboard, then waits until what that repaints
    // has arrived (nothing damaged for quiet).
    void Focus(unsigned long window, std::chrono::milliseconds quiet);
    // Asks the window manager to maximise the window (_NET_WM_STATE), then
    // waits until the window has the size asked for, or timeout passed;
    // false if it did not get there.
    bool Maximise(unsigned long window, int nWidth, int nHeight, std::chrono::milliseconds timeout);
    // Forgets the damage so far.
    void Clear(unsigned long window);
    enum class Key { Down, Up, Tab };
    // Presses and releases the key; the time it was sent.
    std::chrono::steady_clock::time_point Press(Key key);
    struct Repaint {
        double dMicroseconds = -1;  // from the press to the last damage; -1 if none came
        long long nPixels = 0;      // the damaged rectangles' areas, summed
    };
    // Waits from the press just sent until the window was damaged and then
    // nothing more arrived for quiet (or timeout passed): the time of the
    // last damage after the press.
    Repaint WaitForRepaint(unsigned long window, std::chrono::steady_clock::time_point pressed,
                           std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // Makes sure the window's list holds the keyboard before presses are
    // timed: a Down that repaints at least nMinPixels (the list and what
    // its new choice changes, not a highlight passing by) proves it, and
    // an Up puts the choice back. Otherwise Tab, from the window given the
    // keyboard anew, moves it on, up to nTabs times. The pixels of the
    // proving press, 0 if none proved it.
    long long GiveKeyboardToList(unsigned long window, long long nMinPixels, int nTabs);

private:
    struct X;
    std::unique_ptr<X> m_x;
    std::string m_strError;
};
