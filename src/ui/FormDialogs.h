#pragma once
// The form's dialogs: the chords of the key (the chord whose tones the
// pattern marks, and Arpeggio Only) and Configure > Guitar Neck. Each lets
// the selection decide or edits a copy of the neck's looks; what changed
// goes back to the form through the callbacks it hands over, and the form
// shows it. The drone and the strum are the play controller's.
#include <QObject>
#include <functional>

#include "document/NeckLooks.h"
#include "patterns/Selection.h"

class CKivra01Doc;
class QWidget;

class CFormDialogs : public QObject {
    Q_OBJECT
public:
    // show: shows what a choice changed; pDialogParent: the widget whose
    // window the dialogs belong to and whose font they take.
    CFormDialogs(CSelection& selection, std::function<void(const SelectionChange&)> show, QWidget* pDialogParent);

    // View > Chords of the Key: the dialog, then the chord chosen.
    void OnViewChords();
    // The chord whose tones are marked (-1: none), and Arpeggio Only.
    void ChooseChord(int nDegree, bool bSeventh);
    void SetArpeggioOnly(bool bOn);
    // Configure > Guitar Neck: the dialog edits a copy of doc's looks; on OK
    // the document takes them and looksChosen tells the form.
    void OnConfigureGuitarNeck(CKivra01Doc& doc);

signals:
    // A chord of the key was chosen, after the form showed the change.
    void chordChosen();
    // The document took new looks; the neck is to show them.
    void looksChosen(const NeckLooks& looks);

private:
    CSelection& m_selection;
    std::function<void(const SelectionChange&)> m_show;
    QWidget* m_pDialogParent;
};
