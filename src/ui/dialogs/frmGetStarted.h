#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The getting-started window: the three views of the program over a blue
// fading background, until the user ticks "Do not show again".
class frmGetStarted : public QDialog
{
    Q_OBJECT
public:
    explicit frmGetStarted(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();

    QCheckBox* chkNoShow;
    QLabel* Label2;
    QPushButton* cmdOK;
};

// Shows the getting-started window modally over `parent`.
void ShowGetStarted(QWidget* parent);
