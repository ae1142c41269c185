#pragma once
// The export formats, shared by File > Export and the command line: the neck
// picture as PNG or SVG, the printout as PDF, the play list as a Standard
// MIDI File, the placed pattern as JSON, the play list as MusicXML with
// tablature and the settings file.
#include <QByteArray>
#include <QPageSize>
#include <QString>

class CKivra01View;

enum class ExportFormat { Unknown, Png, Svg, Pdf, Midi, Json, Kvr, MusicXml };

// The format a file name asks for, by its extension (any case).
ExportFormat ExportFormatFor(const QString& path);
// The accepted extensions, for messages: ".png .svg .pdf .mid .json .kvr
// .musicxml".
QString ExportExtensions();

struct ExportOptions {
    double pictureScale = 1.0;                     // PNG and SVG size factor
    QPageSize::PageSizeId pageSize = QPageSize::A4;  // PDF paper
    // Passes of a MIDI file; 0: as the practice preferences give (one pass,
    // or with the speed trainer on, up to its highest tempo).
    int nMidiPasses = 0;
};

// The contents of each format for the view's current state.
QByteArray NeckPng(CKivra01View& view, double scale);
QByteArray NeckSvg(CKivra01View& view, double scale);
// One page of the view's current print mode.
QByteArray PrintoutPdf(CKivra01View& view, QPageSize::PageSizeId pageSize);
// Format 0, 480 ticks per quarter: tempo, program change, then one pass
// through the play list, one note per beat on channel 1; the count-in,
// clicks and trainer passes of the view's preferences when they are on.
QByteArray PlayListMidi(const CKivra01View& view, int nPasses = 0);
QByteArray PatternJson(const CKivra01View& view);
// MusicXML 4.0, one part on two staves: the play list once through as
// quarter notes at the tempo, in the treble clef an octave down and on a
// six-line tablature staff with each note's string and fret.
QByteArray PlayListMusicXml(const CKivra01View& view);

// A file name with {key}, {scale}, {mode} and {pattern} replaced by the
// view's selection ("F#", "Natural_Minor", "Dorian", "CAGED_3"; {mode} is
// empty for scale types without modes). The replacements keep letters,
// digits, '#', '+' and '-' and turn everything else into '_', so they can
// add no folder to the name.
QString ExpandExportName(const QString& name, const CKivra01View& view);
QString SafeFileNamePart(const QString& text);

// Writes the file whole or not at all. False with *pError set on failure.
bool WriteExport(CKivra01View& view, const QString& path, ExportFormat format, const ExportOptions& options,
                 QString* pError);
