// The view's side of the neck configuration dialog and the Scale Info window.
#include "ui/Kivra01View.h"

void CKivra01View::OnConfigureGuitarNeck()
{
}

void CKivra01View::OnViewScaleInfo()
{
}

void CKivra01View::UpdateScaleInfo()
{
}

void CKivra01View::OnScaleInfoClosed()
{
    m_pScaleInfoDlg = nullptr;
}
