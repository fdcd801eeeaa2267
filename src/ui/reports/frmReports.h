#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The reports window: one of four prepared reports, previewed or printed.
// Two of them are for the current trainee, given at opening (empty: none).
class frmReports : public QDialog
{
    Q_OBJECT
public:
    explicit frmReports(const QString& trainee, QWidget* parent = nullptr);

    void cmdCreate_Click();
    bool sendToScreen() const { return m_sendToScreen; }

private:
    QString m_trainee;
    bool m_sendToScreen = true;
    bool m_sendToPrinter = false;
    QLabel* Label1;
    QListWidget* lstReports;
    QLabel* Picture1;
    QGroupBox* Frame1;
    QRadioButton* optDestination0;
    QRadioButton* optDestination1;
    QPushButton* cmdCreate;
    QPushButton* cmdOK;
};

// Opens the reports window modally.
void OpenReports(QWidget* parent, const QString& trainee);
