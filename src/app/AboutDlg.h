#pragma once
#include <QDialog>

// "About Modora": the program's icon, its version and a short notice.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
