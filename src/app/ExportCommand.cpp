// File > Export: every format the command line writes, the neck as a
// picture, the printout as PDF, the play list as a MIDI file, MusicXML with
// tablature or plain-text tab, the placed pattern as JSON and a copy of the
// settings file.
#include <QFileDialog>
#include <QFileInfo>

#include "app/Export.h"
#include "app/Kivra01App.h"
#include "app/MainFrame.h"
#include "platform/MessageBox.h"
#include "ui/Kivra01View.h"

void CKivra01App::OnFileExport()
{
    CKivra01View* view = GetView();
    if (!view)
        return;
    QString filter;
    QString path = QFileDialog::getSaveFileName(m_pFrame.get(), tr("Export"), QString(),
                                                ExportDialogFilters(), &filter);
    if (path.isEmpty())
        return;
    // A name that says its format keeps it; otherwise the chosen filter's
    // extension is added.
    if (const QString ext = ExtensionToAdd(path, filter); !ext.isEmpty())
        path += QLatin1Char('.') + ext;
    QString why;
    // Files keep the English note names, whatever the screen shows.
    FormSource source = view->Source();
    source.prefs.bGermanNoteNames = false;
    if (!WriteExport(source, path, ExportFormatFor(path), ExportOptions{}, &why))
        AfxMessageBox(why, m_pFrame.get());
}
