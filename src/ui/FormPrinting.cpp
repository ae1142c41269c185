/*
 * Sends the form's page to a printer or an on-screen preview, leaving the drawing itself to free
 * functions. Printing and preview meet in PrintPage. Each drawing call asks m_source afresh, so no
 * copy of the form's state is kept here.
 */
#include "ui/FormPrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "document/Kivra01Doc.h"
#include "document/Preferences.h"
#include "ui/PrintLayout.h"
#include "ui/Printout.h"

CFormPrinting::CFormPrinting(std::function<FormSource()> source, std::function<void(int)> setPrintMode,
                             QWidget* pDialogParent)
    : QObject(pDialogParent),
      m_source(std::move(source)),
      m_setPrintMode(std::move(setPrintMode)),
      m_pDialogParent(pDialogParent)
{
}

void CFormPrinting::OnFilePrint(CKivra01Doc& doc)
{
    // The print job takes the document's title: "Modora" for every job.
    const QString title = doc.GetTitle();
    // Set before setDocName reads it back; the old title returns below whether the user prints or
    // cancels.
    doc.SetTitle(QStringLiteral("Modora"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc.GetTitle());
    if (OnPreparePrinting(printer))
        PrintPage(printer);
    doc.SetTitle(title);
}

bool CFormPrinting::OnPreparePrinting(QPrinter& printer)
{
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, m_pDialogParent);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void CFormPrinting::OnFilePrintPreview()
{
    // Declared before the preview, which keeps a pointer to it, so it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Modora"));
    QPrintPreviewDialog preview(&printer, m_pDialogParent);
    // Runs during exec, again whenever the preview needs its page redrawn, as after a change of
    // orientation.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintPage(*pPrinter); });
    preview.exec();
}

// The leading :: reaches the free function, which this member's name hides.
void CFormPrinting::PrintPage(QPaintDevice& device) const
{
    ::PrintPage(device, m_source());
}

void CFormPrinting::OnPrint(QPainter& painter, int H, int V) const
{
    DrawPrintout(painter, H, V, m_source());
}

void CFormPrinting::PreparePrintNecks(int H, int V, const std::function<void(CGuitarNeck&)>& onNeck) const
{
    ::ForEachPrintNeck(H, V, m_source(), [&onNeck](CGuitarNeck& neck, const PrintedNeck&) { onNeck(neck); });
}
