#include "app/Export.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QSlider>
#include <QSvgGenerator>
#include <cmath>
#include <vector>

#include "app/Preferences.h"
#include "document/Kivra01Doc.h"
#include "neck/NeckPicture.h"
#include "platform/SafeFile.h"
#include "playback/MidiFile.h"
#include "playback/SoundList.h"
#include "theory/Intervals.h"
#include "theory/NoteNames.h"
#include "ui/Kivra01View.h"
#include "ui/PrintLayout.h"

namespace {
// Paper the printer cannot reach; the printout's own margins come on top.
constexpr double kPageMarginMm = 10.0;

QSize PictureSize(const CGuitarNeck& neck, double scale)
{
    return {qMax(1, int(std::lround(neck.m_rcNeck.Width() * scale))),
            qMax(1, int(std::lround(neck.m_rcNeck.Height() * scale)))};
}

int NeckFret(const CKivra01View& view, const PatternNote& e)
{
    return e.nFret + view.m_nFretOffset;
}
}  // namespace

ExportFormat ExportFormatFor(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return ExportFormat::Png;
    if (ext == QLatin1String("svg"))
        return ExportFormat::Svg;
    if (ext == QLatin1String("pdf"))
        return ExportFormat::Pdf;
    if (ext == QLatin1String("mid") || ext == QLatin1String("midi"))
        return ExportFormat::Midi;
    if (ext == QLatin1String("json"))
        return ExportFormat::Json;
    if (ext == QLatin1String("kvr"))
        return ExportFormat::Kvr;
    if (ext == QLatin1String("musicxml"))
        return ExportFormat::MusicXml;
    return ExportFormat::Unknown;
}

QString ExportExtensions()
{
    return QStringLiteral(".png .svg .pdf .mid .json .kvr .musicxml");
}

QByteArray NeckPng(CKivra01View& view, double scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RenderNeckPicture(view.m_Neck, scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray NeckSvg(CKivra01View& view, double scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = PictureSize(view.m_Neck, scale);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kScreenPixelsPerInch);
    svg.setTitle(QStringLiteral("Modora"));
    QPainter painter(&svg);
    painter.scale(scale, scale);
    PaintNeckPicture(view.m_Neck, painter);
    painter.end();
    return bytes;
}

QByteArray PrintoutPdf(CKivra01View& view, QPageSize::PageSizeId pageSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(pageSize));
        writer.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                              QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Modora"));
        writer.setCreator(QStringLiteral("Modora"));
        view.PrintPage(writer);
    }
    return bytes;
}

QByteArray PlayListMidi(const CKivra01View& view, int nPasses)
{
    std::vector<int> notes;
    for (int i = 0; i < view.m_nPlayCount; ++i) {
        const PatternNote& e = view.m_aPlayNotes[i];
        notes.push_back(CGuitarNeck::MidiNoteNumber(e.nString, NeckFret(view, e)));
    }
    MidiFileOptions options;
    options.nPasses = nPasses;
    if (const Preferences* pPrefs = view.GetPreferences())
        options.practice = pPrefs->practice;
    return PlayListMidiFile(notes, view.m_slTempo->value(), SoundProgramByte(qMax(0, view.m_cbSound->currentIndex())),
                            options);
}

QByteArray PatternJson(const CKivra01View& view)
{
    const CKivra01Doc& doc = *view.GetDocument();
    PatternNote notes[kMaxPatternNotes];
    const int n = CModoraPatterns().GetPattern(view.m_nScaleType, view.m_nPatternKind, view.m_nPatternIndex, notes);
    QJsonArray jsonNotes;
    for (int i = 0; i < n; ++i) {
        const PatternNote& e = notes[i];
        const int fret = NeckFret(view, e);
        const int semitone = view.m_Neck.Cell(e.nString - 1, qBound(0, fret, kMaxNeckFrets)).m_nNote;
        jsonNotes.append(QJsonObject{
            {QStringLiteral("string"), e.nString},
            {QStringLiteral("fret"), fret},
            {QStringLiteral("finger"), e.nFinger},
            {QStringLiteral("key"), e.nDegree == view.m_nMode},
            {QStringLiteral("label"),
             QString::fromStdString(view.m_Neck.m_bIntervalLabels
                                        ? GetIntervalLabel(view.m_nKey, view.m_nScaleType, view.IntervalRootMode(),
                                                           semitone)
                                        : GetSpelledNoteName(view.m_nKey, view.m_nScaleType, semitone))},
            {QStringLiteral("midi"), CGuitarNeck::MidiNoteNumber(e.nString, fret)}});
    }
    QJsonArray playList;
    for (int i = 0; i < view.m_nPlayCount; ++i) {
        const PatternNote& e = view.m_aPlayNotes[i];
        playList.append(QJsonObject{{QStringLiteral("string"), e.nString},
                                    {QStringLiteral("fret"), NeckFret(view, e)},
                                    {QStringLiteral("midi"), CGuitarNeck::MidiNoteNumber(e.nString, NeckFret(view, e))}});
    }
    const int listPos = ListPosFromPattern(view.m_nScaleType, view.m_nPatternKind, view.m_nPatternIndex);
    QJsonObject root{
        {QStringLiteral("key"), QString::fromLatin1(g_strKeyNames[view.m_nKey])},
        {QStringLiteral("scaleType"), QString::fromLatin1(g_strScaleTypeNames[view.m_nScaleType])},
        // Modes belong to the major scale; the other types have none.
        {QStringLiteral("mode"), view.m_nScaleType == 0 && view.m_nMode >= 0 && view.m_nMode < kNumModes
                                     ? QJsonValue(QString::fromLatin1(g_strModeNames[view.m_nMode]))
                                     : QJsonValue()},
        {QStringLiteral("pattern"),
         listPos >= 0 ? QJsonValue(QString::fromLatin1(PatternListText(view.m_nScaleType, listPos))) : QJsonValue()},
        {QStringLiteral("fretOffset"), view.m_nFretOffset},
        {QStringLiteral("numFrets"), doc.m_nNumFrets},
        {QStringLiteral("notes"), jsonNotes},
        {QStringLiteral("playList"), playList}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString SafeFileNamePart(const QString& text)
{
    QString out;
    for (const QChar c : text.simplified()) {
        const bool keep = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('#') ||
                          c == QLatin1Char('+') || c == QLatin1Char('-');
        out += keep ? c : QLatin1Char('_');
    }
    return out;
}

QString ExpandExportName(const QString& name, const CKivra01View& view)
{
    const int listPos = ListPosFromPattern(view.m_nScaleType, view.m_nPatternKind, view.m_nPatternIndex);
    const std::pair<const char*, QString> fields[] = {
        {"{key}", QString::fromLatin1(g_strKeyNames[view.m_nKey])},
        {"{scale}", QString::fromLatin1(g_strScaleTypeNames[view.m_nScaleType])},
        {"{mode}", ModeName(view.m_nScaleType, view.m_nMode)},
        {"{pattern}", listPos >= 0 ? QString::fromLatin1(PatternListText(view.m_nScaleType, listPos)) : QString()},
    };
    QString out = name;
    for (const auto& [field, text] : fields)
        out.replace(QLatin1String(field), SafeFileNamePart(text));
    return out;
}

bool WriteExport(CKivra01View& view, const QString& path, ExportFormat format, const ExportOptions& options,
                 QString* pError)
{
    QByteArray bytes;
    switch (format) {
    case ExportFormat::Png: bytes = NeckPng(view, options.pictureScale); break;
    case ExportFormat::Svg: bytes = NeckSvg(view, options.pictureScale); break;
    case ExportFormat::Pdf: bytes = PrintoutPdf(view, options.pageSize); break;
    case ExportFormat::Midi: bytes = PlayListMidi(view, options.nMidiPasses); break;
    case ExportFormat::Json: bytes = PatternJson(view); break;
    case ExportFormat::Kvr: bytes = view.GetDocument()->Serialize(); break;
    case ExportFormat::MusicXml: bytes = PlayListMusicXml(view); break;
    case ExportFormat::Unknown:
        if (pError)
            *pError = QStringLiteral("Unknown export format; accepted: %1").arg(ExportExtensions());
        return false;
    }
    // Every format is made in memory first; the one writer then puts it in
    // place whole or not at all.
    QString reason = QStringLiteral("the export could not be made");
    if (bytes.isEmpty() || !WriteFileAtomically(path, bytes, &reason)) {
        if (pError)
            *pError = QStringLiteral("Cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}
