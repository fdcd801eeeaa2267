#pragma once

#include "data/ListQueries.h"
#include "ui/lists/ListRules.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

// The workout tips, one at a time: step through them, change the one shown,
// add a new one or delete the one shown.
class frmBuildTips : public QDialog
{
    Q_OBJECT
public:
    explicit frmBuildTips(QWidget* parent = nullptr);

    const TipSteps& steps() const { return m_steps; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadTips();
    void ShowTip();
    void ShowButtons();
    void cmdFirst_Click();
    void cmdLast_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();

    QList<TipRow> m_tips;
    TipSteps m_steps;
    bool m_showing = false; // the program sets the text: no change to note
    QPlainTextEdit* txtTip;
    QGroupBox* fraTips;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QPushButton* cmdNew;
    QPushButton* cmdUpdate;
    QPushButton* cmdDelete;
    QPushButton* cmdOK;
};
