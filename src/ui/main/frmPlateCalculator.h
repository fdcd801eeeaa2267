#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The plate calculator of Utilities > Plate calculator...: the plates per side
// for any weight typed, on the bar and plates of the preferences, as the log
// panel shows them for a barbell exercise.
class frmPlateCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit frmPlateCalculator(QWidget* parent = nullptr);

private:
    void txtWeight_Change();

    QLineEdit* txtWeight;
    QLabel* lblPlates;
    QLabel* lblSetup;
    QPushButton* cmdOK;
};
