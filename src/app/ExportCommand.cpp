// File > Export: the neck as a picture, the printout as PDF, the play list
// as a MIDI file or as MusicXML with tablature.
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/Export.h"
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

namespace {
const char* const kExportFilters =
    "PNG Image (*.png);;SVG Image (*.svg);;PDF Printout (*.pdf);;Standard MIDI File (*.mid);;"
    "MusicXML with Tablature (*.musicxml)";

// The extension a filter offers: "PNG Image (*.png)" gives "png".
QString FilterExtension(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("png");
}
}  // namespace

void CKivra01App::OnFileExport()
{
    CKivra01View* view = GetView();
    if (!view)
        return;
    QString filter;
    QString path = QFileDialog::getSaveFileName(m_pFrame.get(), QStringLiteral("Export"), QString(),
                                                QString::fromLatin1(kExportFilters), &filter);
    if (path.isEmpty())
        return;
    // A name that says its format keeps it; otherwise the chosen filter's
    // extension is added.
    if (ExportFormatFor(path) == ExportFormat::Unknown || ExportFormatFor(path) == ExportFormat::Json ||
        ExportFormatFor(path) == ExportFormat::Kvr)
        path += QLatin1Char('.') + FilterExtension(filter);
    QString why;
    if (!WriteExport(*view, path, ExportFormatFor(path), ExportOptions{}, &why))
        AfxMessageBox(why, m_pFrame.get());
}
