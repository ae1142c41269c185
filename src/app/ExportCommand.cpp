// File > Export: the neck as a picture, the printout as PDF, the play list
// as a MIDI file.
#include "app/Kivra01App.h"

void CKivra01App::OnFileExport()
{
}
