// Printing: the neck on screen, or every pattern of the current kind.
#include "ui/Kivra01View.h"

void CKivra01View::OnFilePrint()
{
}

void CKivra01View::OnFilePrintPreview()
{
}

void CKivra01View::OnPrint(QPainter&, int, int)
{
}
