#pragma once
// The settings document: the look of the neck and the current selection, in
// 25 integers, kept in a settings file of exactly 100 bytes.
#include <QByteArray>
#include <QString>
#include <cstdint>

using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr int kSettingsFileSize = 100;

class CKivra01Doc {
public:
    CKivra01Doc();

    // Display fields.
    COLORREF m_crBorder;
    COLORREF m_crNeckBack;
    COLORREF m_crFret;
    COLORREF m_crString;
    COLORREF m_crNonKeyText;
    COLORREF m_crNonKeyBack;
    COLORREF m_crKeyText;
    COLORREF m_crKeyBack;
    COLORREF m_crHiliteBack;
    COLORREF m_crHiliteText;
    int m_nNumFrets;
    int m_nKeyShape;
    int m_nNonKeyShape;
    int m_nNoteDisplay;
    int m_bFretMarkers;
    // Selection fields.
    int m_nKey;
    int m_nScaleType;
    int m_nMode;
    int m_nPatternSel;
    int m_nBPM;
    int m_nFromNote;
    int m_nToNote;
    int m_nSound;
    int m_nFretOffset;
    int m_nPatternKind;

    // Sets every field to its construction default.
    void SetDefaults();

    // The 100 bytes of the settings file, in file order.
    QByteArray Serialize() const;
    // Takes the fields from file bytes. An empty buffer changes nothing and
    // succeeds; fewer than 100 bytes or a value the program cannot show is
    // refused with a message and changes nothing. Bytes past 100 are ignored.
    bool Deserialize(const QByteArray& bytes, QString* pError = nullptr);

    // Framework state: path, title, modified flag.
    const QString& GetPathName() const { return m_strPathName; }
    QString GetTitle() const;
    void SetPathName(const QString& path);
    void SetTitle(const QString& title) { m_strTitle = title; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    // New document: the path is cleared, the title becomes "Untitled" and the
    // document is clean; the fields keep their values.
    bool OnNewDocument();

    // Reads a settings file into the document. On success the document takes
    // the path and is clean; on failure nothing changes and pError says why.
    bool OnOpenDocument(const QString& path, QString* pError);
    // Writes the whole file or nothing (written beside and renamed into
    // place). On success the document takes the path and is clean; on failure
    // the old file is intact, the document keeps its path and stays modified.
    bool OnSaveDocument(const QString& path, QString* pError);

    bool operator==(const CKivra01Doc& other) const { return Serialize() == other.Serialize(); }

private:
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
};

// The standard message for a settings file that is too short or holds a
// value the program cannot use.
inline const char* const kUnexpectedFileFormat = "Unexpected file format.";
