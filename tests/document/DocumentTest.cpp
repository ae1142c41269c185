/*
 * Pins down how a settings document turns into bytes and back, how it opens and saves files, and
 * how file names that are not UTF-8 survive as text. Most of the settings tests start from the
 * default bytes or from Distinct(), change a field, and compare whole documents with ==. That
 * comparison covers the settings but not the path, title or modified flag: a document opened from
 * a file still equals a fresh Distinct(). Because Distinct() shares no field with the defaults, a
 * refused read that had already stored something would show up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/Kivra01Doc.h"
#include "support/AsNobody.h"
#include "platform/SafeFile.h"

namespace {
// The default file as 25 four-byte groups, low byte first, so group n starts at offset 4n. The
// group at 32 is 18000000, which reads 0x18 = 24 frets, and the one at 76 is 48000000, a tempo of
// 72. The tests below patch fields by these offsets.
const char* const kDefaultBytes =
    "80400000" "00000000" "FFFFFF00" "FFFFFF00" "00000000" "FFFF8000" "00000000" "FFFF8000"
    "18000000" "00000000" "01000000" "00000000" "01000000" "00000000" "FFFFFF00" "00000000"
    "00000000" "00000000" "00000000" "48000000" "00000000" "0E000000" "00000000" "07000000"
    "00000000";

QByteArray Bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// ASSERT_TRUE leaves only this helper when the open fails, so the calling test goes on. The bytes
// are on disk once f is destroyed at the end of the function.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A document with every field different from the defaults and from each other.
CKivra01Doc Distinct()
{
    CKivra01Doc d;
    d.m_crBorder = 0x010203;
    d.m_crNeckBack = 0x040506;
    d.m_crFret = 0x070809;
    d.m_crString = 0x0A0B0C;
    d.m_crNonKeyText = 0x0D0E0F;
    d.m_crNonKeyBack = 0x101112;
    d.m_crKeyText = 0x131415;
    d.m_crKeyBack = 0x161718;
    d.m_crHiliteBack = 0x191A1B;
    d.m_crHiliteText = 0x1C1D1E;
    d.m_nNumFrets = 17;
    d.m_nKeyShape = 1;
    d.m_nNonKeyShape = 0;
    d.m_nNoteDisplay = 2;
    d.m_bFretMarkers = 0;
    d.m_nKey = 13;
    // The values must also pass the checks in Deserialize, or the round trip could not work. Scale
    // types 4 to 6 have nine patterns, so 7 is a good position here.
    d.m_nScaleType = 5;
    d.m_nMode = 8;
    d.m_nPatternSel = 7;
    d.m_nBPM = 200;
    d.m_nFromNote = 2;
    d.m_nToNote = 9;
    d.m_nSound = 6;
    d.m_nFretOffset = 11;
    d.m_nPatternKind = 1;
    return d;
}
}  // namespace

TEST(SettingsFile, DefaultsAreTheHundredKnownBytes)
{
    EXPECT_EQ(CKivra01Doc().Serialize().toHex().toUpper(), QByteArray(kDefaultBytes));
}

TEST(SettingsFile, EveryFieldRoundTrips)
{
    const CKivra01Doc written = Distinct();
    CKivra01Doc read;
    ASSERT_TRUE(read.Deserialize(written.Serialize()));
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.m_crHiliteBack, 0x191A1Bu);
    EXPECT_EQ(read.m_nPatternKind, 1);
}

// The two colours sit at 52 and 56, right behind the flag at 48. Only the low byte of each is
// changed: FF FF FF 00 at 56 becomes 22 FF FF 00, which reads 0xFFFF22. The key colour is checked
// as well, to show that its neighbours did not shift.
TEST(SettingsFile, HighlightColoursFollowTheFretMarkerFlag)
{
    QByteArray bytes = Bytes(kDefaultBytes);
    bytes[52] = 0x11;
    bytes[56] = 0x22;
    CKivra01Doc d;
    ASSERT_TRUE(d.Deserialize(bytes));
    EXPECT_EQ(d.m_crHiliteBack, 0x11u);
    EXPECT_EQ(d.m_crHiliteText, 0xFFFF22u);
    EXPECT_EQ(d.m_crKeyBack, 0x80FFFFu);
}

TEST(SettingsFile, LengthsEmptyShortAndLong)
{
    // Empty input succeeds and leaves the document as it was, 99 bytes are refused without a
    // change, and anything after byte 100 is ignored.
    const CKivra01Doc distinct = Distinct();
    CKivra01Doc d = distinct;
    QString why;
    EXPECT_TRUE(d.Deserialize(QByteArray(), &why));
    EXPECT_TRUE(d == distinct);
    EXPECT_FALSE(d.Deserialize(Bytes(kDefaultBytes).left(99), &why));
    EXPECT_EQ(why, "Unexpected file format.");
    EXPECT_TRUE(d == distinct);
    EXPECT_TRUE(d.Deserialize(Bytes(kDefaultBytes) + "trailing junk", &why));
    EXPECT_TRUE(d == CKivra01Doc());
}

TEST(SettingsFile, ValuesThatCannotBeShownAreRefusedNamingTheFieldInPlainWords)
{
    struct Case {
        int offset;
        int value;
        const char* secondLine;
    };
    const Case cases[] = {
        {32, 11, "The file gives the number of frets as 11, which Modora cannot use."},
        {32, 25, "The file gives the number of frets as 25, which Modora cannot use."},
        {36, 2, "The file gives the key note's shape as 2, which Modora cannot use."},
        {40, -1, "The file gives the other notes' shape as -1, which Modora cannot use."},
        {44, 3, "The file gives the note labels as 3, which Modora cannot use."},
        {60, 15, "The file gives the key as 15, which Modora cannot use."},
        {64, 7, "The file gives the scale type as 7, which Modora cannot use."},
        {68, 7, "The file gives the mode as 7, which Modora cannot use."},
        {72, 14, "The file gives the pattern as 14, which Modora cannot use."},
        {88, 8, "The file gives the sound as 8, which Modora cannot use."},
        {92, 0, "The file gives the fret position as 0, which Modora cannot use."},
        {96, 3, "The file gives the pattern kind as 3, which Modora cannot use."},
    };
    for (const Case& c : cases) {
        QByteArray bytes = Bytes(kDefaultBytes);
        // Writes the value low byte first. Going through unsigned makes -1 come out as FF FF FF
        // FF, while 11 becomes 0B 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = char((unsigned(c.value) >> (8 * i)) & 0xFF);
        CKivra01Doc d = Distinct();
        QString why;
        EXPECT_FALSE(d.Deserialize(bytes, &why)) << c.secondLine;
        EXPECT_EQ(why, QStringLiteral("Unexpected file format.\n") + c.secondLine);
        EXPECT_TRUE(d == Distinct());
    }
    // Nine patterns only for the pentatonic and blues types.
    CKivra01Doc blues;
    // Positions count from 0, so the ninth pattern is 8 and 9 is the first one refused. The major
    // scale in the table above goes up to 13.
    blues.m_nScaleType = 6;
    blues.m_nMode = 8;
    blues.m_nPatternSel = 9;
    EXPECT_FALSE(CKivra01Doc().Deserialize(blues.Serialize()));
    blues.m_nPatternSel = 8;
    EXPECT_TRUE(CKivra01Doc().Deserialize(blues.Serialize()));
}

TEST(SettingsFile, OpenTakesPathAndTitleAndARefusalChangesNothing)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("lesson.kvr");
    const QString shortFile = dir.filePath("short.kvr");
    WriteFile(good, Distinct().Serialize());
    WriteFile(shortFile, QByteArray(99, '\0'));

    CKivra01Doc d;
    QString why;
    ASSERT_TRUE(d.OnOpenDocument(good, &why));
    EXPECT_EQ(d.GetTitle(), "lesson.kvr");
    EXPECT_FALSE(d.IsModified());
    d.SetModifiedFlag();
    // Three kinds of failure: a file one byte short, a file that does not exist, and a folder. The
    // modified flag was set beforehand so that a failed open that cleared it would be noticed.
    for (const QString& bad : {shortFile, dir.filePath("missing.kvr"), dir.path()}) {
        EXPECT_FALSE(d.OnOpenDocument(bad, &why)) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(d.GetPathName(), QDir(dir.path()).absoluteFilePath("lesson.kvr"));
        EXPECT_TRUE(d.IsModified());
        EXPECT_TRUE(d == Distinct());
    }
    // A new document drops the name and the modified flag but keeps the current settings; it does
    // not go back to the defaults.
    d.OnNewDocument();
    EXPECT_EQ(d.GetTitle(), "Untitled");
    EXPECT_FALSE(d.IsModified());
    EXPECT_TRUE(d == Distinct());
}

TEST(SettingsFile, AFailedSaveLeavesTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.kvr");
    CKivra01Doc d;
    QString why;
    ASSERT_TRUE(d.OnSaveDocument(path, &why));
    const QByteArray before = Bytes(kDefaultBytes);

    // A folder where the file should go, and a folder without write right.
    CKivra01Doc changed = Distinct();
    changed.SetModifiedFlag();
    EXPECT_FALSE(changed.OnSaveDocument(dir.path(), &why));
    EXPECT_TRUE(changed.IsModified());
    EXPECT_FALSE(why.isEmpty());
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Other accounts may list and enter the folder, so that the save below is stopped by the lack
    // of write permission and not by an unreachable path.
    const auto look = QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dir.path(), all | look);
    // The first function attempts the save and returns true if it was refused with a reason, with
    // the document still modified and still without a path. The second takes the owner's write
    // permission on the folder away and the third gives it back.
    EXPECT_TRUE(usertest::WithoutTheRight(
        [&] {
            QString reason;
            return !changed.OnSaveDocument(path, &reason) && !reason.isEmpty() && changed.IsModified() &&
                   changed.GetPathName().isEmpty();
        },
        [&] { QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | look); },
        [&] { QFile::setPermissions(dir.path(), all | look); }));
    QFile::setPermissions(dir.path(), all);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(FileNames, BytesThatAreNotUtf8SurviveTheTripThroughText)
{
    const QByteArray names[] = {
        "/music/lesson.kvr",
        "/music/\xc3\xa9tude \xe2\x99\xaf \xf0\x9f\x8e\xb8.kvr",  // valid UTF-8: 2, 3 and 4 bytes
        "/music/\xff\xfe.kvr",                                     // bytes that start nothing
        "/music/\xc3.kvr",                                           // a sequence cut short
        "/music/\xc0\x80.kvr",                                       // an overlong NUL
        "/music/\xed\xa0\x80.kvr",                                   // an encoded surrogate
        "/music/\xf4\x90\x80\x80.kvr",                               // past U+10FFFF
        "/music/\xf0\x9f\x8e\xb8\xb8.kvr",                           // a valid sequence, one byte too many
    };
    // The text form has to lead back to exactly the same bytes, or a file with such a name could
    // be listed but not opened. Plain UTF-8 decoding would replace a stray FF with U+FFFD, which
    // encodes as EF BF BD and names another file.
    for (const QByteArray& name : names) {
        const QString text = LocalPathFromBytes(name);
        EXPECT_EQ(LocalPathBytes(text), name) << name.toHex().constData();
        // Valid UTF-8 reads as any text does; the rest keeps the valid part.
        if (QString::fromUtf8(name).toUtf8() == name)
            EXPECT_EQ(text, QString::fromUtf8(name));
        EXPECT_TRUE(text.startsWith("/music/") && text.endsWith(".kvr"));
    }
    // Taking the file name and resolving "." and ".." must also leave the odd byte alone:
    // "/a/./b/../" shrinks to "/a/" and the FF stays.
    EXPECT_EQ(LocalFileName(LocalPathFromBytes("/music/\xff.kvr")), LocalPathFromBytes("\xff.kvr"));
    EXPECT_EQ(LocalPathBytes(AbsoluteLocalPath(LocalPathFromBytes("/a/./b/../\xff.kvr"))), QByteArray("/a/\xff.kvr"));
}
