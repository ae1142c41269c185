#pragma once
// Printing the form: the print dialog and the preview of the one page, drawn
// from what the form shows (ui/Printout.h). The form hands over how to read
// its document, state and preferences; printing calls nothing else of it.
#include <QObject>
#include <functional>

#include "patterns/FormState.h"

class CGuitarNeck;
class CKivra01Doc;
class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

class CFormPrinting : public QObject {
    Q_OBJECT
public:
    // source: the document, the state and the preferences as printed now;
    // setPrintMode: keeps the print mode in the form's state;
    // pDialogParent: the window the dialogs belong to.
    CFormPrinting(std::function<FormSource()> source, std::function<void(int)> setPrintMode,
                  QWidget* pDialogParent);

    // The print mode the File menu chooses.
    void SetPrintMode(int nPrintMode) { m_setPrintMode(nPrintMode); }

    // File > Print: the job takes the title "Modora", which doc gets back.
    void OnFilePrint(CKivra01Doc& doc);
    void OnFilePrintPreview();
    // One page; the print dialog. False when the user cancels.
    bool OnPreparePrinting(QPrinter& printer);
    // Draws the page of the current print mode on a page of H x V pixels.
    void OnPrint(QPainter& painter, int H, int V) const;
    // The page on a printer or PDF writer: its printable area, origin at the
    // area's top-left corner.
    void PrintPage(QPaintDevice& device) const;
    // Sets up the print neck for each neck of that page in turn and hands it
    // to onNeck; the neck has no window and paints only where onNeck draws.
    void PreparePrintNecks(int H, int V, const std::function<void(CGuitarNeck&)>& onNeck) const;

private:
    std::function<FormSource()> m_source;
    std::function<void(int)> m_setPrintMode;
    QWidget* m_pDialogParent;
};
