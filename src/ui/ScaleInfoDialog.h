#pragma once
// The modeless Scale Info window: the notes of the current scale from tonic
// to tonic, the interval of each above the tonic, and the whole and half
// steps between them, drawn in TAB columns under three labels.
#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>

#include "platform/DrawSurface.h"
#include "ui/DialogUnits.h"
#include "ui/ScaleInfoText.h"

class QCheckBox;
class QLabel;

class CScaleInfoDialog : public QDialog {
    Q_OBJECT
public:
    // Where each line starts, in client pixels of the dialog font the window
    // was made for: key notes, intervals, steps. The steps start further
    // right so that each stands between its notes.
    static constexpr std::array<QPoint, 3> kLineOrigins{QPoint(100, 23), QPoint(100, 70), QPoint(125, 115)};
    // The mode's heading, notes, intervals and steps below them and the
    // check box that switches them, in the same columns.
    static constexpr std::array<QPoint, 4> kModeLineOrigins{QPoint(100, 186), QPoint(100, 216),
                                                            QPoint(100, 246), QPoint(125, 276)};
    // Where line nLine starts in a dialog font of these units.
    static QPoint LineOrigin(const CDialogUnits& units, size_t nLine);
    static QPoint ModeLineOrigin(const CDialogUnits& units, size_t nLine);
    // The lines' font: 10-point Arial.
    static CFontSpec LineFont() { return CFontSpec{QStringLiteral("Arial"), 100}; }

    // The window belongs to pOwner, the main window, and deletes itself when
    // it is closed.
    explicit CScaleInfoDialog(QWidget* pOwner);
    ~CScaleInfoDialog() override;

    // Moves the window to its place relative to the owner's client area.
    void MoveToTemplatePosition();

    // New lines from the view; the window repaints with them.
    void OnScaleInfoUpdate(const ScaleInfoText& text);
    // The check box of the mode's lines, set by the view without a signal.
    void SetModeLinesChecked(bool bOn);

    // The lines shown now; the first three a single blank until first set.
    const ScaleInfoText& Text() const { return m_text; }
    // Whether the mode's lines are asked for: the check box's state.
    bool ModeLinesChecked() const;

signals:
    // The user switched the mode's lines on or off.
    void modeLinesToggled(bool bOn);
    // The user closed the window (close box or Escape); the view forgets it.
    void closed();

public slots:
    // Escape and the close box end here; the window goes away for good.
    void done(int nResult) override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    // Places the labels for the window's font and fixes its size.
    void LayOutDialog();

    CDialogLayout m_layout;
    ScaleInfoText m_text{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    QLabel* m_stKeyNotes;
    QLabel* m_stIntervals;
    // Off, the window shows the three lines alone, whatever the mode.
    QCheckBox* m_chkModeLines;
};
