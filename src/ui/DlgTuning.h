#pragma once
// View > Tuning: the guitar's tuning, from a preset or written string by
// string (4 to 8 strings, note names with octave, the lowest string first).
// It edits a copy; OK hands the tuning back once every line reads as a note
// and every note the neck can sound with it, on the most frets a neck shows
// and with the capo, is a MIDI note.
#include <QDialog>
#include <vector>

#include "theory/Tuning.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CDlgTuning : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTuning(const Tuning& tuning, QWidget* pParent = nullptr, int nCapo = kMinCapo);

    // The tuning the lines hold; false with strError when one does not read.
    bool ReadTuning(Tuning& out, std::string& strError) const;
    Tuning Result() const { return m_result; }

    void accept() override;

private:
    // Named "preset", "strings", "string1" (the lowest) to "string8" and "error".
    QComboBox* m_cbPreset;
    QSpinBox* m_spStrings;
    // Low to high; the first m_spStrings->value() are in use.
    std::vector<QLineEdit*> m_aLines;
    QLabel* m_lblError;
    void ShowTuning(const Tuning& tuning);
    void ShowStringCount(int nStrings);

    Tuning m_result;
    int m_nCapo;
};
