/*
 * Turns the document's 25 integers into a flat little-endian image and back, and moves that image
 * to and from disk. One table, kFileOrder, drives writing, reading and range checking, so its row
 * order is the file format. Opening runs from ReadRegularFile to Deserialize, which fills a
 * candidate copy, has FirstBadField check it and only then copies the fields over. Saving runs
 * from Serialize to WriteFileAtomically. An open or a save changes path, title and modified flag
 * only after everything before has succeeded.
 */
#include "document/Kivra01Doc.h"

#include <QCoreApplication>
#include <array>

#include "platform/SafeFile.h"

namespace {
// File order of the 25 fields. The highlight colours follow the fret-marker
// flag.
using Field = int CKivra01Doc::*;
using ColourField = COLORREF CKivra01Doc::*;

// Exactly one of colour and value is set in a row. Code that walks the table tests one pointer and
// then uses the other without a check, so a row with neither would go through a null member
// pointer. nMin and nMax are inclusive and count only for rows with a value.
struct FieldRef {
    const char* name;
    const char* words;   // the field as the user knows it
    ColourField colour;  // set for colours
    Field value;         // set for the others
    int nMin;
    int nMax;
};

// Row i fills bytes 4*i to 4*i+3: m_nNumFrets, row 8, sits at bytes 32 to 35. Moving, adding or
// removing a row changes the format, and the 25 rows must keep matching kSettingsFileSize. A range
// of INT32_MIN to INT32_MAX accepts every stored value.
const std::array<FieldRef, 25> kFileOrder = {{
    {"m_crBorder", "the border colour", &CKivra01Doc::m_crBorder, nullptr, 0, 0},
    {"m_crNeckBack", "the neck's colour", &CKivra01Doc::m_crNeckBack, nullptr, 0, 0},
    {"m_crFret", "the fret colour", &CKivra01Doc::m_crFret, nullptr, 0, 0},
    {"m_crString", "the string colour", &CKivra01Doc::m_crString, nullptr, 0, 0},
    {"m_crNonKeyText", "the other notes' text colour", &CKivra01Doc::m_crNonKeyText, nullptr, 0, 0},
    {"m_crNonKeyBack", "the other notes' colour", &CKivra01Doc::m_crNonKeyBack, nullptr, 0, 0},
    {"m_crKeyText", "the key note's text colour", &CKivra01Doc::m_crKeyText, nullptr, 0, 0},
    {"m_crKeyBack", "the key note's colour", &CKivra01Doc::m_crKeyBack, nullptr, 0, 0},
    {"m_nNumFrets", "the number of frets", nullptr, &CKivra01Doc::m_nNumFrets, 12, 24},
    {"m_nKeyShape", "the key note's shape", nullptr, &CKivra01Doc::m_nKeyShape, 0, 1},
    {"m_nNonKeyShape", "the other notes' shape", nullptr, &CKivra01Doc::m_nNonKeyShape, 0, 1},
    {"m_nNoteDisplay", "the note labels", nullptr, &CKivra01Doc::m_nNoteDisplay, 0, 2},
    {"m_bFretMarkers", "the fret markers", nullptr, &CKivra01Doc::m_bFretMarkers, INT32_MIN, INT32_MAX},
    {"m_crHiliteBack", "the played note's colour", &CKivra01Doc::m_crHiliteBack, nullptr, 0, 0},
    {"m_crHiliteText", "the played note's text colour", &CKivra01Doc::m_crHiliteText, nullptr, 0, 0},
    {"m_nKey", "the key", nullptr, &CKivra01Doc::m_nKey, 0, 14},
    {"m_nScaleType", "the scale type", nullptr, &CKivra01Doc::m_nScaleType, 0, 6},
    {"m_nMode", "the mode", nullptr, &CKivra01Doc::m_nMode, 0, 8},
    {"m_nPatternSel", "the pattern", nullptr, &CKivra01Doc::m_nPatternSel, 0, 13},
    {"m_nBPM", "the tempo", nullptr, &CKivra01Doc::m_nBPM, INT32_MIN, INT32_MAX},
    {"m_nFromNote", "the first note to play", nullptr, &CKivra01Doc::m_nFromNote, INT32_MIN, INT32_MAX},
    {"m_nToNote", "the last note to play", nullptr, &CKivra01Doc::m_nToNote, INT32_MIN, INT32_MAX},
    {"m_nSound", "the sound", nullptr, &CKivra01Doc::m_nSound, 0, 7},
    {"m_nFretOffset", "the fret position", nullptr, &CKivra01Doc::m_nFretOffset, 1, 24},
    {"m_nPatternKind", "the pattern kind", nullptr, &CKivra01Doc::m_nPatternKind, 0, 2},
}};

// Shifting puts the low byte first whatever the machine's own byte order: 0x004080 becomes 80 40
// 00 00.
void PutLE32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must make sure that offset + 3 lies inside the buffer; Deserialize does so by its
// size check.
std::uint32_t GetLE32(const QByteArray& in, int offset)
{
    std::uint32_t v = 0;
    // The step through unsigned char matters where char is signed: a byte 0x80 would otherwise
    // widen to 0xFFFFFF80 and spoil the bytes above it.
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(in[offset + i])) << (8 * i);
    return v;
}

// Which field of a candidate document is outside what the program can show;
// -1 when all are usable.
int FirstBadField(const CKivra01Doc& doc)
{
    for (size_t i = 0; i < kFileOrder.size(); ++i) {
        const FieldRef& f = kFileOrder[i];
        // Colours are skipped, as any 32 bits are accepted for them. An index returned from here
        // therefore belongs to a row with a value pointer, which the message in Deserialize relies
        // on.
        if (!f.value)
            continue;
        const int v = doc.*(f.value);
        if (v < f.nMin || v > f.nMax)
            return int(i);
        // Mode 7 lies inside the table's range of 0 to 8 but is refused on its own.
        if (f.value == &CKivra01Doc::m_nMode && v == 7)
            return int(i);
        // Scale types 4 to 6 have patterns 0 to 8 only, the others up to 13. The scale type's row
        // comes earlier in the table, so it is already known to be 0 to 6 here. Scale type 5 with
        // pattern 9 passes the plain range and is refused by this test.
        if (f.value == &CKivra01Doc::m_nPatternSel && doc.m_nScaleType >= 4 && v > 8)
            return int(i);
    }
    return -1;
}
}  // namespace

CKivra01Doc::CKivra01Doc()
{
    // The fields have no initialisers in the class, so SetDefaults must assign every one of them;
    // a field left out would start undefined.
    SetDefaults();
}

// Path, title and modified flag are left alone. The values must stay inside the ranges of
// kFileOrder, or a file saved from a fresh document could not be opened again.
void CKivra01Doc::SetDefaults()
{
    // Colours hold blue in the high byte and red in the low one: 0x004080 is red 0x80, green 0x40,
    // blue 0, a brown.
    m_crBorder = 0x004080;
    m_crNeckBack = 0x000000;
    m_crFret = 0xFFFFFF;
    m_crString = 0xFFFFFF;
    m_crNonKeyText = 0x000000;
    m_crNonKeyBack = 0x80FFFF;
    m_crKeyText = 0x000000;
    m_crKeyBack = 0x80FFFF;
    m_crHiliteBack = 0x000000;
    m_crHiliteText = 0xFFFFFF;
    m_nNumFrets = 24;
    m_nKeyShape = 0;
    m_nNonKeyShape = 1;
    m_nNoteDisplay = 0;
    m_bFretMarkers = 1;
    m_nKey = 0;
    m_nScaleType = 0;
    m_nMode = 0;
    m_nPatternSel = 0;
    m_nBPM = 72;
    m_nFromNote = 0;
    m_nToNote = 14;
    m_nSound = 0;
    m_nFretOffset = 7;
    m_nPatternKind = 0;
}

// Values are written without a range check, so one that FirstBadField refuses can be saved but not
// loaded. operator== compares these bytes, which leaves path, title and modified flag out of
// equality.
QByteArray CKivra01Doc::Serialize() const
{
    QByteArray out;
    out.reserve(kSettingsFileSize);
    for (const FieldRef& f : kFileOrder)
        PutLE32(out, f.colour ? this->*(f.colour) : static_cast<std::uint32_t>(this->*(f.value)));
    return out;
}

bool CKivra01Doc::Deserialize(const QByteArray& bytes, QString* pError)
{
    // Success here means that OnOpenDocument gives an empty file's path to the document while the
    // present fields stay.
    if (bytes.isEmpty())
        return true;
    if (bytes.size() < kSettingsFileSize) {
        if (pError)
            *pError = QString::fromLatin1(kUnexpectedFileFormat);
        return false;
    }
    // All values go into a copy first, because the pattern can be judged only together with the
    // scale type and a refusal must leave this document untouched.
    CKivra01Doc candidate(*this);
    for (size_t i = 0; i < kFileOrder.size(); ++i) {
        const std::uint32_t v = GetLE32(bytes, int(i) * 4);
        if (kFileOrder[i].colour)
            candidate.*(kFileOrder[i].colour) = v;
        else
            candidate.*(kFileOrder[i].value) = static_cast<int>(v);
    }
    const int bad = FirstBadField(candidate);
    if (bad >= 0) {
        // The two-argument arg fills %1 and %2 in one go; the next one fills the lowest marker
        // left, %3, with the refused number.
        if (pError)
            *pError = QCoreApplication::translate("CKivra01Doc", "%1\nThe file gives %2 as %3, which Modora cannot use.")
                          .arg(QString::fromLatin1(kUnexpectedFileFormat),
                               QString::fromLatin1(kFileOrder[bad].words))
                          .arg(candidate.*(kFileOrder[bad].value));
        return false;
    }
    // Only the fields change: path, title and modified flag are the caller's.
    for (const FieldRef& f : kFileOrder) {
        if (f.colour)
            this->*(f.colour) = candidate.*(f.colour);
        else
            this->*(f.value) = candidate.*(f.value);
    }
    return true;
}

// The empty title stands for an untitled document and is translated at each call, so the stored
// title never holds the translated word.
QString CKivra01Doc::GetTitle() const
{
    return m_strTitle.isEmpty() ? QCoreApplication::translate("CKivra01Doc", "Untitled") : m_strTitle;
}

// This replaces a title given through SetTitle, so a caller who wants its own title must set it
// afterwards.
void CKivra01Doc::SetPathName(const QString& path)
{
    m_strPathName = path;
    m_strTitle = LocalFileName(path);
}

bool CKivra01Doc::OnNewDocument()
{
    m_strPathName.clear();
    m_strTitle.clear();
    m_bModified = false;
    return true;
}

bool CKivra01Doc::OnOpenDocument(const QString& path, QString* pError)
{
    // Puts the path on a line above the reason and returns false, so each failing case can return
    // it directly.
    auto fail = [&](const QString& why) {
        if (pError)
            *pError = path + QLatin1Char('\n') + why;
        return false;
    };
    // Never read more than the settings need: a file that grows while read
    // cannot keep us here.
    QByteArray bytes;
    QString reason;
    switch (ReadRegularFile(path, kSettingsFileSize, &bytes, &reason)) {
    case ReadOutcome::Ok: break;
    case ReadOutcome::NotFound: return fail(QCoreApplication::translate("CKivra01Doc", "Cannot find this file."));
    case ReadOutcome::NotRegular: return fail(QCoreApplication::translate("CKivra01Doc", "This is not a settings file but a folder or a device."));
    case ReadOutcome::CannotOpen: return fail(QCoreApplication::translate("CKivra01Doc", "Cannot open this file: %1").arg(reason));
    case ReadOutcome::CannotRead: return fail(QCoreApplication::translate("CKivra01Doc", "Cannot read this file: %1").arg(reason));
    }
    QString why;
    // The message from Deserialize is passed on as it is, without the path line that fail adds.
    if (!Deserialize(bytes, &why)) {
        if (pError)
            *pError = why;
        return false;
    }
    SetPathName(AbsoluteLocalPath(path));
    m_bModified = false;
    return true;
}

bool CKivra01Doc::OnSaveDocument(const QString& path, QString* pError)
{
    QString reason;
    if (!WriteFileAtomically(path, Serialize(), &reason)) {
        // A read-only file is refused in the words every write of the
        // program uses for it, a save as much as an export.
        if (pError)
            *pError = reason == ReadOnlyFileReason()
                          ? QCoreApplication::translate("CKivra01Doc", "Cannot write %1: %2").arg(path, reason)
                          : QCoreApplication::translate("CKivra01Doc", "%1\nCannot save this file: %2").arg(path, reason);
        return false;
    }
    // Saving under a new name also retitles the document after the new file.
    SetPathName(AbsoluteLocalPath(path));
    m_bModified = false;
    return true;
}
