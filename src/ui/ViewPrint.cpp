// The form's side of printing: the print dialog and the preview of the one
// page, which is drawn from the form's state (ui/Printout.h).
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "document/Preferences.h"
#include "document/Kivra01Doc.h"
#include "ui/Kivra01View.h"
#include "ui/PrintLayout.h"
#include "ui/Printout.h"

FormSource CKivra01View::Source() const
{
    Preferences prefs = m_pPrefs ? *m_pPrefs : Preferences{};
    // The practice aids the form was given.
    prefs.bLeftHanded = m_Neck.LeftHanded();
    prefs.bIntervalLabels = m_Neck.IntervalLabels();
    return {*m_pDoc, State(), prefs};
}

void CKivra01View::OnFilePrint()
{
    // The print job takes the document's title: "Modora" for every job.
    const QString title = m_pDoc->GetTitle();
    m_pDoc->SetTitle(QStringLiteral("Modora"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_pDoc->GetTitle());
    if (OnPreparePrinting(printer))
        PrintPage(printer);
    m_pDoc->SetTitle(title);
}

bool CKivra01View::OnPreparePrinting(QPrinter& printer)
{
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void CKivra01View::OnFilePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Modora"));
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* pPrinter) { PrintPage(*pPrinter); });
    preview.exec();
}

void CKivra01View::PrintPage(QPaintDevice& device)
{
    ::PrintPage(device, Source());
}

void CKivra01View::OnPrint(QPainter& painter, int H, int V)
{
    DrawPrintout(painter, H, V, Source());
}

void CKivra01View::PreparePrintNecks(int H, int V, const std::function<void(CGuitarNeck&)>& onNeck) const
{
    ::ForEachPrintNeck(H, V, Source(), [&onNeck](CGuitarNeck& neck, const PrintedNeck&) { onNeck(neck); });
}
