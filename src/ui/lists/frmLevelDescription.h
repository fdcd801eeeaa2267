#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

// The texts of the five expertise levels: one box per level, Apply writes them.
class frmLevelDescription : public QDialog
{
    Q_OBJECT
public:
    explicit frmLevelDescription(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdApplyLevel_Click();

    QList<QLineEdit*> txtLevelDescription;
    QPushButton* cmdApplyLevel;
    QPushButton* cmdOK;
};
