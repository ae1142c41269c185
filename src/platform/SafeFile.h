#pragma once
// Files on the local disk: the one writer every saved or exported file goes
// through, the reader of small regular files, and file names as the system
// knows them (bytes, not always valid UTF-8).
#include <QByteArray>
#include <QString>

// File names carry their bytes through a QString without loss: valid UTF-8
// decodes as usual, and each byte that is not part of valid UTF-8 becomes a
// lone surrogate U+DC80..U+DCFF, which no decoded text can contain.
QString LocalPathFromBytes(const QByteArray& bytes);
QByteArray LocalPathBytes(const QString& path);
// The absolute, cleaned form of a path, without a trip through a lossy
// encoding.
QString AbsoluteLocalPath(const QString& path);
// The last component of a path.
QString LocalFileName(const QString& path);

// Writes the whole file or nothing: the bytes go to a new file beside the
// target, every write and the final flush to the disk are checked, and only
// then is it renamed into place, so a failure (a full disk among others)
// leaves an existing file byte for byte. A symbolic link is followed and
// stays, except another user's link in a folder anyone may write to with
// the sticky bit set (/tmp), which is refused as the kernel refuses it. On
// failure *pReason is the system's reason, e.g. "No space left on device",
// or ReadOnlyFileReason() for an existing file that has no write bit. A file
// written over keeps its permissions; a new one gets 0666 less the umask.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* pReason);

// The reason given for a file kept because it is read-only: "the file is
// read-only".
QString ReadOnlyFileReason();

// The two calls that end a write, for tests that make them fail as a
// failing disk would; nullptr puts back the system's fsync and close.
struct SafeFileEndCalls {
    int (*sync)(int fd);
    int (*close)(int fd);
};
void SetSafeFileEndCallsForTests(const SafeFileEndCalls* pCalls);

// How reading a small file ended.
enum class ReadOutcome { Ok, NotFound, NotRegular, CannotOpen, CannotRead };

// Reads at most nMaxBytes from the start of a regular file. The file is
// opened without blocking and its type is checked on the opened descriptor,
// so a pipe or a device put in its place can neither hang the program nor be
// read. *pReason holds the system's reason for CannotOpen and CannotRead.
ReadOutcome ReadRegularFile(const QString& path, int nMaxBytes, QByteArray* pBytes, QString* pReason);
