#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QGroupBox;
class QPushButton;

// The About window. At start-up it stands on screen as the progress display
// (the connecting frame); opened from Help > About it shows the program's
// version and disk space with the OK button.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(bool aboutMode, QWidget* parent = nullptr);

    // Progress display: the label and the bar of the connecting frame.
    void setDescription(const QString& text);
    void setProgressRange(int minimum, int maximum);
    void setProgressValue(int value);
    QString description() const;

    // The path of the system-information program; empty when none was found.
    QString systemInfoProgram() const { return m_sysInfo; }

private:
    bool m_aboutMode;
    QLabel* lbProgram;
    QLabel* lbVersion;
    QLabel* lbCopyright;
    QLabel* lbComments;
    QLabel* lbInfo;
    QGroupBox* fraDiskSpace;
    QLabel* lblFree;
    QLabel* lblUsed;
    QLabel* lblTotal;
    QPushButton* cmdSysInfo;
    QString m_sysInfo;
    QFrame* fraConnectToDatabases;
    QLabel* lblDescription;
    QProgressBar* pbConnectToDatabases;
    QPushButton* cmdOK;
};
