/*
 * Offers the key's chords as one list and translates between a chord (degree, seventh or not) and
 * a row number. The constructor fills the list in the row order that RowOf counts in, and Degree
 * and Seventh undo that count from the current row. The three must change together, and the choice
 * lives in the list alone.
 */
#include "ui/DlgChords.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "theory/Chords.h"

namespace {
// Rows: none, the seven triads, the seven seventh chords.
int RowOf(int nDegree, bool bSeventh)
{
    // Degree 4 as a seventh chord gives 1 + 4 + 7 = row 12; a negative degree gives row 0 whatever
    // bSeventh says.
    return nDegree < 0 ? 0 : 1 + nDegree + (bSeventh ? kChordDegrees : 0);
}
}  // namespace

CDlgChords::CDlgChords(int nKey, int nScaleType, int nMode, int nDegree, bool bSeventh, QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(tr("Chords of the Key"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pLabel = new QLabel(tr("&Mark the tones of this chord inside the pattern:"), this);
    m_pList = new QListWidget(this);
    pLabel->setBuddy(m_pList);
    m_pList->addItem(tr("None"));
    for (bool seventh : {false, true})
        for (int d = 0; d < kChordDegrees; ++d) {
            const DiatonicChord c = GetDiatonicChord(nKey, nScaleType, nMode, d, seventh);
            QString notes;
            for (int i = 0; i < c.nCount; ++i)
                notes += (i ? QStringLiteral(" ") : QString()) + QString::fromStdString(c.aNotes[size_t(i)]);
            m_pList->addItem(QStringLiteral("%1\t%2\t%3")
                                 .arg(QString::fromStdString(c.strDegree), QString::fromStdString(c.strName), notes));
        }
    m_pList->setCurrentRow(RowOf(nDegree, bSeventh));
    // Room for the 15 entries and one row to spare, so the list need not scroll. The row height
    // comes from row 0, so the list must already be filled.
    m_pList->setMinimumHeight(m_pList->sizeHintForRow(0) * (2 * kChordDegrees + 2));
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemActivated, this, &QDialog::accept);
    pLayout->addWidget(pLabel);
    pLayout->addWidget(m_pList);
    pLayout->addWidget(pButtons);
    setWhatsThis(tr("Chords of the Key: the triads and seventh chords built in thirds on every degree of the shown "
                    "scale, counted from the shown mode's key note and spelled as the key spells them (pentatonic "
                    "and blues show those of their major or natural minor). The chord chosen has its tones marked "
                    "among the pattern's notes: the root a square labelled R, the third, fifth and seventh circles "
                    "labelled 3, 5 and 7 with their flats or sharps; the other notes of the pattern are passing "
                    "notes, drawn as small bars. Kept until the program ends, never in the settings file."));
}

int CDlgChords::Degree() const
{
    const int row = m_pList->currentRow();
    // Row 12 gives (12 - 1) % 7 = 4. No current row (-1) counts as none, like row 0.
    return row <= 0 ? -1 : (row - 1) % kChordDegrees;
}

bool CDlgChords::Seventh() const
{
    // Row 7 is the last triad, so seventh chords begin at row 8.
    return m_pList->currentRow() > kChordDegrees;
}
