#pragma once
// A SoundFont as the synthesiser reads it, with only some of its presets.
// A General MIDI SoundFont describes some 200 instruments; the synthesiser
// keeps every zone of every preset it reads in memory (with FluidR3_GM about
// 8 MB), though the program plays eight guitars and a drum kit. A view keeps
// the file's samples, its sample headers and its information as they are,
// and rewrites only its preset data: the presets chosen, the instruments
// they use, and the zones, generators and modulators of both, their indexes
// renumbered. Sample numbers and offsets stay valid, so the synthesiser reads
// a preset's samples from the file itself when it is first chosen.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

// The bank and program of a preset.
using PresetFilter = std::function<bool(int nBank, int nProgram)>;

// The view of a file: what precedes its preset data (read from the file)
// and the preset data rewritten.
struct SoundFontView {
    QByteArray header;    // the file's RIFF header with the view's length
    qint64 nKeptFrom = 0;  // the file's bytes from here
    qint64 nKeptTo = 0;    // to here, then the rewritten preset data
    QByteArray presets;
    int nPresets = 0;      // presets in the view
    qint64 Size() const { return header.size() + (nKeptTo - nKeptFrom) + presets.size(); }
};

// The view of the SoundFont at strPath holding the presets bKeep chooses;
// nothing when the file is not a SoundFont whose preset data can be read
// whole and consistent.
std::optional<SoundFontView> MakeSoundFontView(const QString& strPath, const PresetFilter& bKeep);

// A view opened for reading, as a file would be.
class CSoundFontViewFile {
public:
    CSoundFontViewFile(const QString& strPath, SoundFontView view);
    bool IsOpen() const { return m_file.isOpen(); }
    // Reads exactly nCount bytes at the position; false past the end.
    bool Read(char* pBuf, qint64 nCount);
    bool Seek(qint64 nPos);
    qint64 Pos() const { return m_nPos; }
    qint64 Size() const { return m_view.Size(); }

private:
    QFile m_file;
    SoundFontView m_view;
    qint64 m_nPos = 0;
};
