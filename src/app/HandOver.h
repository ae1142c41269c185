#pragma once
// A second start with a file hands the file to the program already running
// for the same user, over a local socket in a folder that only this user can
// reach. Each side checks that the other end is the same user.
#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// True if path is a real folder (not a link to one), owned by this user, of
// mode 0700. Otherwise false, with the reason in *pWhy.
bool IsPrivateFolder(const QString& path, QString* pWhy = nullptr);

// The folder for the socket: xdgRuntimeDir when it is private, else
// <tempDir>/modora-<numeric user id>, made with mode 0700 when missing. Empty
// (with the reason in *pWhy) when that folder is not private either: the
// program then runs on its own, with no socket.
QString PrivateRuntimeFolder(const QString& xdgRuntimeDir, const QString& tempDir, QString* pWhy = nullptr);

// The socket of this user's running program, from $XDG_RUNTIME_DIR and the
// temporary folder; empty (with the reason in *pWhy) when no private folder
// can be had.
QString DefaultHandOverSocket(QString* pWhy = nullptr);

enum class HandOverResult {
    Handed,      // the running program took the file
    NoProgram,   // no running program of ours answers at that socket
    NotReached,  // a program answered but did not take the file
};

// What goes over the socket for path (made absolute): the count of its
// bytes in four bytes, most significant first, then the bytes of the name
// as the file system has them. Empty for a name too long to hand over.
QByteArray HandOverMessage(const QString& path);

// Hands path (made absolute) to the program listening at socketPath.
HandOverResult SendToRunningInstance(const QString& socketPath, const QString& path, QString* pWhy = nullptr);

struct HandOverLimits {
    int timeoutMs = 3000;     // a connection that sends no path within this is dropped
    int maxConnections = 8;   // connections served at once; more wait in the backlog
    int retryAcceptMs = 250;  // pause after a failed accept (no descriptors left)
};

// The running program's end: takes one path (see HandOverMessage) from each
// connection of this user and answers "OK".
class CHandOverServer : public QObject {
    Q_OBJECT
public:
    explicit CHandOverServer(HandOverLimits limits = {}, QObject* pParent = nullptr);
    ~CHandOverServer() override;

    // Listens at socketPath; replaces a socket of ours that no one answers.
    bool Listen(const QString& socketPath);
    void Close();
    bool IsListening() const { return m_fd >= 0; }
    int LiveConnections() const { return m_nLive; }

signals:
    void fileHandedOver(const QString& path);

private:
    void OnAcceptReady();
    void Adopt(int fd);
    void UpdateAccepting();

    HandOverLimits m_limits;
    QString m_path;
    int m_fd = -1;
    unsigned long long m_nInode = 0;
    int m_nLive = 0;
    QSocketNotifier* m_pNotifier = nullptr;
    QTimer* m_pRetry = nullptr;
};
