#pragma once
// The export formats, shared by File > Export and the command line: the neck
// picture as PNG or SVG, the printout as PDF, the play list as a Standard
// MIDI File, the placed pattern as JSON, the play list as MusicXML with
// tablature and the settings file. Every format is made from the document,
// the form's state and the preferences; none needs a widget.
#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <span>

#include "patterns/FormState.h"

enum class ExportFormat { Unknown, Png, Svg, Pdf, Midi, Json, Kvr, MusicXml, AsciiTab };

struct ExportOptions {
    double pictureScale = 1.0;                     // PNG and SVG size factor
    QPageSize::PageSizeId pageSize = QPageSize::A4;  // PDF paper
    // Passes of a MIDI file; 0: as the practice preferences give (one pass,
    // or with the speed trainer on, up to its highest tempo).
    int nMidiPasses = 0;
};

// One row per format: adding a format is adding a row.
struct ExportFormatInfo {
    ExportFormat format;
    // The extension that asks for it (lower case, without the dot), the
    // one File > Export adds; another that asks for it too, or null.
    const char* extension;
    const char* otherExtension;
    // Its entry in File > Export's list, untranslated; null: written only
    // by name. File > Export offers every format the command line writes.
    const char* filter;
    QByteArray (*make)(const FormSource& source, const ExportOptions& options);
};
std::span<const ExportFormatInfo> ExportFormats();

// The format a file name asks for, by its extension (any case).
ExportFormat ExportFormatFor(const QString& path);
// The accepted extensions, for messages and --help: ".png .svg .pdf .mid
// .json .kvr .musicxml .txt".
QString ExportExtensions();
// File > Export's list of formats, as a file dialog filter.
QString ExportDialogFilters();
// The extension File > Export adds for a chosen filter; empty when the name
// already asks for a format the list offers.
QString ExtensionToAdd(const QString& path, const QString& chosenFilter);

// The contents of each format.
QByteArray NeckPng(const FormSource& source, double scale);
QByteArray NeckSvg(const FormSource& source, double scale);
// One page of the state's print mode.
QByteArray PrintoutPdf(const FormSource& source, QPageSize::PageSizeId pageSize);
// Format 0, 480 ticks per quarter: tempo, program change, then one pass
// through the play list, one note per beat on channel 1; the count-in,
// clicks and trainer passes of the preferences when they are on.
QByteArray PlayListMidi(const FormSource& source, int nPasses = 0);
QByteArray PatternJson(const FormSource& source);
// The play list as plain-text tablature: a line naming key, scale type,
// mode, pattern, tuning and capo, then a line per string, the highest
// first, labelled with its open note, the frets up and back down.
QByteArray PlayListAsciiTab(const FormState& s);
// MusicXML 4.0, one part on two staves: the play list once through as
// quarter notes at the tempo, in the treble clef an octave down and on a
// six-line tablature staff with each note's string and fret.
QByteArray PlayListMusicXml(const FormState& s);

// A file name with {key}, {scale}, {mode} and {pattern} replaced by the
// selection ("F#", "Natural_Minor", "Dorian", "CAGED_3"; {mode} is empty
// for scale types without modes). The replacements keep letters, digits,
// '#', '+' and '-' and turn everything else into '_', so they can add no
// folder to the name.
QString ExpandExportName(const QString& name, const FormState& s);
QString SafeFileNamePart(const QString& text);

// Writes the file whole or not at all. False with *pError set on failure.
bool WriteExport(const FormSource& source, const QString& path, ExportFormat format, const ExportOptions& options,
                 QString* pError);
