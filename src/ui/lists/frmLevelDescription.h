#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// The texts of the five expertise levels: one box per level, Apply (or Enter
// in a box) writes them once each level has a description of its own.
class frmLevelDescription : public QDialog
{
    Q_OBJECT
public:
    explicit frmLevelDescription(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes the five descriptions; false when they were refused or not written.
    bool cmdApplyLevel_Click();

    QList<QLineEdit*> txtLevelDescription;
    QPushButton* cmdApplyLevel;
    QPushButton* cmdOK;
};
