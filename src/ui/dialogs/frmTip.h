#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The tip window: one workout tip at a time, the next one at each opening,
// across runs. Modeless.
class frmTip : public QDialog
{
    Q_OBJECT
public:
    explicit frmTip(QWidget* parent = nullptr);

    QString tip() const;

private:
    void cmdOK_Click();

    int m_count = 0;
    QLabel* lblTips;
    QCheckBox* chkTips;
    QPushButton* cmdOK;
};

// Opens a new tip window, modeless, over `parent`; it deletes itself on closing.
// The tip shown at start-up passes `activate` false: it shows beside the main
// window without taking the keys from it.
frmTip* OpenTipWindow(QWidget* parent, bool activate = true);
