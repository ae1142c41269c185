#pragma once
// Play > Check My Chord: the chosen chord's voicing in the position (the
// notes Play the Chord sounds, one a string), a button to listen, and once
// the player has strummed, each string's verdict (rang right, missing, or
// wrong and what was heard there) and the chord's, under the leniency of
// the preferences. The listening and the judging are its controller's, on
// a thread of their own.
#include <QDialog>
#include <vector>

#include "listening/ChordCheck.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class CChordListener;

class CChordCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit CChordCheckDialog(QWidget* pParent = nullptr);
    ~CChordCheckDialog() override;

    // The chord's name and voicing; an empty voicing: no chord chosen.
    void SetChord(const QString& strName, const std::vector<ChordString>& voicing);
    void SetLenient(bool bLenient);
    bool Lenient() const;
    void SetDevice(const QByteArray& deviceId) { m_device = deviceId; }
    CChordListener* Listener() const { return m_pListener; }
    // The overall verdict as shown (and read to a screen reader).
    QString VerdictText() const;

signals:
    void lenientChanged(bool bLenient);

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void Listen();
    void ShowVerdict(const ChordVerdict& verdict);
    void ShowVoicing();

    CChordListener* m_pListener;
    QLabel* m_stChord;
    QListWidget* m_lbStrings;
    QPushButton* m_btListen;
    QCheckBox* m_chLenient;
    QLabel* m_stVerdict;
    std::vector<ChordString> m_voicing;
    QByteArray m_device;
};
