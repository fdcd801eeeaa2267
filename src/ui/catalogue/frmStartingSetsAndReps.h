#pragma once

#include "ui/catalogue/StartingSets.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The starting sets and repetitions of one exercise: five level rows of six
// two-digit boxes, one set each ("00" for none). Choosing an exercise shows
// its stored sets; Apply replaces them by what the boxes show; OK closes
// without saving.
class frmStartingSetsAndReps : public QDialog
{
    Q_OBJECT
public:
    explicit frmStartingSetsAndReps(QWidget* parent = nullptr);

    // The box of set `set` (0 to 5) of level `level` (1 to 5): mskLevel<level>_<set>.
    QLineEdit* box(int level, int set) const;
    StartingSets::Boxes boxes() const;

    void cboExercise_Click();
    void cmdApply_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadLevels();
    void ClearSetsAndReps();
    void showBoxes(const StartingSets::Boxes& boxes);

    QLabel* Label1 = nullptr;
    QComboBox* cboExercise = nullptr;
    QGroupBox* Frame1 = nullptr;
    QList<QLabel*> lblLevel;
    QList<QList<QLineEdit*>> mskLevel;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
};
