/*
 * Turns the document, the form's state and the preferences into the bytes of an export format and
 * writes them to a file. The table kFormats ties each format to its extensions, its dialog entry
 * and the function that makes it; name lookup, dialog filters and WriteExport all work from that
 * table. The makers return their contents as bytes and leave the file to WriteExport. Pictures and
 * the PDF are painted into a memory buffer, while MIDI, JSON and tablature are built from the
 * notes of the pattern or play list.
 */
#include "app/Export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/Preferences.h"
#include "document/Kivra01Doc.h"
#include "neck/NeckMarking.h"
#include "neck/NeckPicture.h"
#include "platform/SafeFile.h"
#include "playback/MidiFile.h"
#include "playback/SoundList.h"
#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "theory/Tuning.h"
#include "ui/Printout.h"
#include "ui/PrintLayout.h"

namespace {
// Paper the printer cannot reach; the printout's own margins come on top.
constexpr double kPageMarginMm = 10.0;

// Rounds to whole pixels, halves upwards: a width of 801 at scale 0.5 gives 401. The minimum of 1
// keeps a very small scale from producing an empty picture.
QSize PictureSize(const CGuitarNeck& neck, double scale)
{
    return {qMax(1, int(std::lround(neck.NeckRect().Width() * scale))),
            qMax(1, int(std::lround(neck.NeckRect().Height() * scale)))};
}

// The order matters: the dialog lists the formats in it, and the first row is what ExtensionToAdd
// falls back on. Extensions must be lower case, because ExportFormatFor lowers only the file
// name's. The filters are merely marked for translation here; FilterText translates them when they
// are used, after a translator can have been installed.
const ExportFormatInfo kFormats[] = {
    {ExportFormat::Png, "png", nullptr, QT_TRANSLATE_NOOP("Export", "PNG Image (*.png)"),
     [](const FormSource& src, const ExportOptions& o) { return NeckPng(src, o.pictureScale); }},
    {ExportFormat::Svg, "svg", nullptr, QT_TRANSLATE_NOOP("Export", "SVG Image (*.svg)"),
     [](const FormSource& src, const ExportOptions& o) { return NeckSvg(src, o.pictureScale); }},
    {ExportFormat::Pdf, "pdf", nullptr, QT_TRANSLATE_NOOP("Export", "PDF Printout (*.pdf)"),
     [](const FormSource& src, const ExportOptions& o) { return PrintoutPdf(src, o.pageSize); }},
    {ExportFormat::Midi, "mid", "midi", QT_TRANSLATE_NOOP("Export", "Standard MIDI File (*.mid)"),
     [](const FormSource& src, const ExportOptions& o) { return PlayListMidi(src, o.nMidiPasses); }},
    {ExportFormat::Json, "json", nullptr, QT_TRANSLATE_NOOP("Export", "Pattern as JSON (*.json)"),
     [](const FormSource& src, const ExportOptions&) { return PatternJson(src); }},
    {ExportFormat::Kvr, "kvr", nullptr, QT_TRANSLATE_NOOP("Export", "Copy of the Settings File (*.kvr)"),
     [](const FormSource& src, const ExportOptions&) { return src.doc.Serialize(); }},
    {ExportFormat::MusicXml, "musicxml", nullptr, QT_TRANSLATE_NOOP("Export", "MusicXML with Tablature (*.musicxml)"),
     [](const FormSource& src, const ExportOptions&) { return PlayListMusicXml(src.state); }},
    {ExportFormat::AsciiTab, "txt", nullptr, QT_TRANSLATE_NOOP("Export", "ASCII tab (*.txt)"),
     [](const FormSource& src, const ExportOptions&) { return PlayListAsciiTab(src.state); }},
};
}  // namespace

std::span<const ExportFormatInfo> ExportFormats()
{
    return kFormats;
}

ExportFormat ExportFormatFor(const QString& path)
{
    // Only the text after the last dot counts, so "riff.v2.MIDI" gives "midi" and matches the
    // second extension of the MIDI row. A name without a suffix matches no row and gives Unknown.
    const QString ext = QFileInfo(path).suffix().toLower();
    for (const ExportFormatInfo& f : kFormats)
        if (ext == QLatin1String(f.extension) || (f.otherExtension && ext == QLatin1String(f.otherExtension)))
            return f.format;
    return ExportFormat::Unknown;
}

QString ExportExtensions()
{
    QStringList list;
    for (const ExportFormatInfo& f : kFormats)
        list << QLatin1Char('.') + QLatin1String(f.extension);
    return list.join(QLatin1Char(' '));
}

namespace {
QString FilterText(const ExportFormatInfo& f)
{
    // The dialog list and the comparison in ExtensionToAdd must both use this text; a filter the
    // dialog hands back is recognised only if it matches exactly.
    return QCoreApplication::translate("Export", f.filter);
}
}  // namespace

QString ExportDialogFilters()
{
    QStringList filters;
    for (const ExportFormatInfo& f : kFormats)
        if (f.filter)
            filters << FilterText(f);
    return filters.join(QStringLiteral(";;"));
}

// The name's own extension wins over the filter: "riff.mid" with the SVG filter gives an empty
// result. "riff" or "riff.v2" with that filter gives "svg", without the dot, which the caller
// adds. A filter text that matches no row, such as an empty one, gives the first row's extension.
QString ExtensionToAdd(const QString& path, const QString& chosenFilter)
{
    const ExportFormat asked = ExportFormatFor(path);
    const ExportFormatInfo* chosen = &kFormats[0];
    for (const ExportFormatInfo& f : kFormats) {
        if (f.filter && f.format == asked)
            return {};
        if (f.filter && chosenFilter == FilterText(f))
            chosen = &f;
    }
    return QLatin1String(chosen->extension);
}

QByteArray NeckPng(const FormSource& source, double scale)
{
    CGuitarNeck neck;
    BuildScreenNeck(neck, source.doc, source.state, source.prefs);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of the save is not passed on. If nothing was written the array stays empty, which
    // WriteExport reports as a failure.
    RenderNeckPicture(neck, scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray NeckSvg(const FormSource& source, double scale)
{
    CGuitarNeck neck;
    BuildScreenNeck(neck, source.doc, source.state, source.prefs);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = PictureSize(neck, scale);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // The view box equals the size, so one SVG unit is one pixel of the scaled picture. The
    // enlargement comes from the painter's scale below, which lets PaintNeckPicture draw in the
    // neck's own coordinates.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kScreenPixelsPerInch);
    svg.setTitle(QStringLiteral("Modora"));
    QPainter painter(&svg);
    painter.scale(scale, scale);
    PaintNeckPicture(neck, painter);
    // The generator writes its document into the buffer when painting ends, so this has to happen
    // before the bytes are returned.
    painter.end();
    return bytes;
}

QByteArray PrintoutPdf(const FormSource& source, QPageSize::PageSizeId pageSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, so that whatever it
        // still has to write is in the buffer by then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(pageSize));
        writer.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                              QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Modora"));
        writer.setCreator(QStringLiteral("Modora"));
        PrintPage(writer, source);
    }
    return bytes;
}

QByteArray PlayListMidi(const FormSource& source, int nPasses)
{
    const FormState& s = source.state;
    PatternNote list[kMaxPlayNotes];
    const int n = PlayListOf(s, list);
    // Pitches are worked out in two steps: NeckFret gives the fret on the neck for the current
    // state, then SoundingMidi turns string and fret into a MIDI note. PatternJson takes the same
    // route, so both exports name the same pitches.
    std::vector<int> notes;
    for (int i = 0; i < n; ++i)
        notes.push_back(SoundingMidi(s, list[i].nString, NeckFret(s, list[i])));
    MidiFileOptions options;
    options.nPasses = nPasses;
    options.practice = source.prefs.practice;
    options.nDroneRoot = DroneRootOf(s);
    // A negative sound index is taken as 0, the first sound.
    return PlayListMidiFile(notes, s.nBPM, SoundProgramByte(qMax(0, s.nSound)), options);
}

QByteArray PatternJson(const FormSource& source)
{
    const CKivra01Doc& doc = source.doc;
    const FormState& s = source.state;
    CGuitarNeck neck;
    BuildScreenNeck(neck, doc, s, source.prefs);
    PatternNote notes[kMaxPatternNotes];
    const int n = CurrentPattern(s, notes);
    QJsonArray jsonNotes;
    for (int i = 0; i < n; ++i) {
        const PatternNote& e = notes[i];
        const int fret = NeckFret(s, e);
        // Notes count strings from 1 but the neck's cells count them from 0, so string 6 is read
        // from row 5. The fret is limited for this lookup only; the "fret" value written below is
        // the unlimited one.
        const int semitone = neck.Cell(e.nString - 1, qBound(0, fret, kMaxNeckFrets)).m_nNote;
        // "key" is true where the note's degree equals the chosen mode. "label" follows the
        // preference for intervals or note names, so the same pattern can give different labels.
        jsonNotes.append(QJsonObject{
            {QStringLiteral("string"), e.nString},
            {QStringLiteral("fret"), fret},
            {QStringLiteral("finger"), e.nFinger},
            {QStringLiteral("key"), e.nDegree == s.nMode},
            {QStringLiteral("label"),
             QString::fromStdString(source.prefs.bIntervalLabels
                                        ? GetIntervalLabel(s.nKey, s.nScaleType, IntervalRootMode(s),
                                                           semitone)
                                        : GetSpelledNoteName(s.nKey, s.nScaleType, semitone))},
            {QStringLiteral("midi"), SoundingMidi(s, e.nString, fret)}});
        // With a chord chosen every note says which of its tones it is.
        if (HasChord(s)) {
            // This is a copy of the entry just appended; changing it does not change the array, so
            // it is put back with replace. A note outside the chord gets a null "chordTone", and
            // without a chord the field is absent.
            QJsonObject note = jsonNotes.last().toObject();
            const std::string tone = ChordToneOf(s, e);
            note.insert(QStringLiteral("chordTone"),
                        tone.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(tone)));
            jsonNotes.replace(jsonNotes.size() - 1, note);
        }
    }
    QJsonArray playList;
    PatternNote list[kMaxPlayNotes];
    // The play list is written apart from the notes above because it has its own order and length:
    // it is what gets played, in sequence, while "notes" is the pattern as placed.
    const int nPlay = PlayListOf(s, list);
    for (int i = 0; i < nPlay; ++i) {
        const PatternNote& e = list[i];
        playList.append(QJsonObject{{QStringLiteral("string"), e.nString},
                                    {QStringLiteral("fret"), NeckFret(s, e)},
                                    {QStringLiteral("midi"), SoundingMidi(s, e.nString, NeckFret(s, e))}});
    }
    // A negative position means that no listed pattern is shown; "pattern" is then null rather
    // than missing.
    const int listPos = ShownListPos(s);
    // QJsonObject keeps its keys sorted, so the order here does not decide the order in the file.
    // The range test on the mode must come before the name lookup, which it guards.
    QJsonObject root{
        {QStringLiteral("key"), QString::fromLatin1(g_strKeyNames[s.nKey])},
        {QStringLiteral("scaleType"), QString::fromLatin1(g_strScaleTypeNames[s.nScaleType])},
        // Modes belong to the major scale; the other types have none.
        {QStringLiteral("mode"), s.nScaleType == kScaleMajor && s.nMode >= 0 && s.nMode < kNumModes
                                     ? QJsonValue(QString::fromLatin1(g_strModeNames[s.nMode]))
                                     : QJsonValue()},
        {QStringLiteral("pattern"),
         listPos >= 0 ? QJsonValue(QString::fromLatin1(PatternListText(s.nScaleType, listPos))) : QJsonValue()},
        {QStringLiteral("fretOffset"), s.nFretOffset},
        {QStringLiteral("numFrets"), doc.m_nNumFrets},
        {QStringLiteral("notes"), jsonNotes},
        {QStringLiteral("playList"), playList}};
    if (HasChord(s)) {
        const DiatonicChord chord = ChosenChord(s);
        QJsonArray chordNotes;
        for (int i = 0; i < chord.nCount; ++i)
            chordNotes.append(QString::fromStdString(chord.aNotes[size_t(i)]));
        root.insert(QStringLiteral("chord"),
                    QJsonObject{{QStringLiteral("degree"), QString::fromStdString(chord.strDegree)},
                                {QStringLiteral("name"), QString::fromStdString(chord.strName)},
                                {QStringLiteral("notes"), chordNotes},
                                {QStringLiteral("arpeggioOnly"), ArpeggioOnly(s)}});
    }
    // Another guitar says which; the standard one writes what it always did.
    if (IsTuned(s)) {
        QJsonArray names;
        for (const std::string& name : s.tuning.Names())
            names.append(QString::fromStdString(name));
        root.insert(QStringLiteral("tuning"), names);
        root.insert(QStringLiteral("capo"), s.nCapo);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray PlayListAsciiTab(const FormState& s)
{
    const int listPos = ShownListPos(s);
    QStringList header{QString::fromLatin1(g_strKeyNames[s.nKey]),
                       QString::fromLatin1(g_strScaleTypeNames[s.nScaleType])};
    // ModeName gives an empty text where there is no mode to name, and the header then leaves the
    // field out instead of showing an empty place between commas.
    if (const QString mode = ModeName(s.nScaleType, s.nMode); !mode.isEmpty())
        header << mode;
    if (listPos >= 0)
        header << QString::fromLatin1(PatternListText(s.nScaleType, listPos)).simplified();
    header << QStringLiteral("tuning %1").arg(QString::fromStdString(s.tuning.Text()));
    header << (s.nCapo > 0 ? QStringLiteral("capo %1").arg(s.nCapo) : QStringLiteral("no capo"));

    // One column per played note, as wide as the widest fret number, and a
    // dash between columns.
    PatternNote list[kMaxPlayNotes];
    const int n = PlayListOf(s, list);
    const int nStrings = s.tuning.StringCount();
    int nameWidth = 0;
    // Finds the longest open-string name so that the bars line up: with "E" and "F#" the width is
    // 2, and the lines start "E |-" and "F#|-".
    for (int j = 1; j <= nStrings; ++j)
        nameWidth = std::max(nameWidth, int(s.tuning.OpenName(j).size()));
    QStringList lines(nStrings);
    for (int j = 1; j <= nStrings; ++j)
        lines[j - 1] = QString::fromStdString(s.tuning.OpenName(j)).leftJustified(nameWidth) + QStringLiteral("|-");
    for (int i = 0; i < n; ++i) {
        const QString fret = QString::number(NeckFret(s, list[i]));
        // Every string gets the same number of characters for each note, which keeps the columns
        // aligned. For fret 12 the played string gets "12-" and the others "---"; for fret 5 they
        // get "5-" and "--".
        for (int j = 1; j <= nStrings; ++j)
            lines[j - 1] += (list[i].nString == j ? fret : QString()).leftJustified(fret.size(), QLatin1Char('-')) +
                            QLatin1Char('-');
    }
    QString text = header.join(QStringLiteral(", ")) + QLatin1Char('\n');
    // With an empty play list the loop above adds nothing, and a string named E comes out as
    // "E|-|".
    for (const QString& line : lines)
        text += line + QStringLiteral("|\n");
    return text.toUtf8();
}

QString SafeFileNamePart(const QString& text)
{
    QString out;
    // Spaces are trimmed and runs of them collapsed first, so "CAGED  3 " becomes "CAGED_3" with a
    // single underscore. Dots and slashes are replaced like other signs, and so is each UTF-16
    // unit beyond ASCII, even if it is a letter.
    for (const QChar c : text.simplified()) {
        const bool keep = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('#') ||
                          c == QLatin1Char('+') || c == QLatin1Char('-');
        out += keep ? c : QLatin1Char('_');
    }
    return out;
}

QString ExpandExportName(const QString& name, const FormState& s)
{
    const int listPos = ShownListPos(s);
    const std::pair<const char*, QString> fields[] = {
        {"{key}", QString::fromLatin1(g_strKeyNames[s.nKey])},
        {"{scale}", QString::fromLatin1(g_strScaleTypeNames[s.nScaleType])},
        {"{mode}", ModeName(s.nScaleType, s.nMode)},
        {"{pattern}", listPos >= 0 ? QString::fromLatin1(PatternListText(s.nScaleType, listPos)) : QString()},
    };
    QString out = name;
    // Only the inserted values are cleaned; the rest of the name stays as given, so
    // "{key}/riff.mid" keeps its folder. The cleaned values hold no braces, so one replacement
    // cannot create a field for a later one. An unknown field is left in place, and one without a
    // value, such as {pattern} with no pattern shown, disappears.
    for (const auto& [field, text] : fields)
        out.replace(QLatin1String(field), SafeFileNamePart(text));
    return out;
}

bool WriteExport(const FormSource& source, const QString& path, ExportFormat format, const ExportOptions& options,
                 QString* pError)
{
    const auto formats = ExportFormats();
    // Unknown has no row in the table, so a name with an unaccepted extension ends here, before
    // anything is made or written.
    const auto row = std::find_if(formats.begin(), formats.end(),
                                  [format](const ExportFormatInfo& f) { return f.format == format; });
    if (row == formats.end()) {
        if (pError)
            *pError = QStringLiteral("Unknown export format; accepted: %1").arg(ExportExtensions());
        return false;
    }
    const QByteArray bytes = row->make(source, options);
    // Every format is made in memory first; the one writer then puts it in
    // place whole or not at all.
    QString reason = QStringLiteral("the export could not be made");
    // The emptiness test comes first, so an export that produced nothing never reaches the writer
    // and a file already at the path stays untouched. In that case the message carries the default
    // reason set above; otherwise the writer is given the chance to set its own.
    if (bytes.isEmpty() || !WriteFileAtomically(path, bytes, &reason)) {
        if (pError)
            *pError = QStringLiteral("Cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}
