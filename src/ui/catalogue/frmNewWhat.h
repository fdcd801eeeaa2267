#pragma once

#include "ui/catalogue/ChooserRouting.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class frmTrainees;

// What the Diary choice of the New chooser opens: the diary wizard for
// `trainee` over `parent`.
using DiaryWizardOpener = std::function<void(QWidget* parent, const QString& trainee)>;

// The pattern of the New and Open choosers: a list of kinds of item with
// large icons on a one-tab strip, OK and Cancel. OK opens the window of the
// chosen kind while the chooser stays behind it, then closes the chooser.
class ChooserWindow : public QDialog
{
    Q_OBJECT
public:
    // The chosen kind; empty until an item is clicked.
    QString chosenKind() const { return m_kind; }

protected:
    struct Look
    {
        QString name;
        QString caption;
        QString tab;
        QString tabTip;
        QString label;
        QStringList kinds;
    };
    ChooserWindow(const Look& look, frmTrainees* main, QWidget* parent);

    // The route of the chosen kind.
    virtual Chooser::Route route() const = 0;
    // Opens what a route that is not a menu item or a message leads to.
    virtual void openTarget(const Chooser::Route& route) = 0;

    frmTrainees* mainWindow() const { return m_main; }
    QString currentTrainee() const;

private:
    void BuildItems(const QStringList& kinds);
    void cmdOK_Click();

    frmTrainees* m_main;
    QTabWidget* TabStrip1 = nullptr;
    QListWidget* lvNew = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString m_kind;
};

// The New chooser: trainee, routine, program, exercise or diary.
class frmNewWhat : public ChooserWindow
{
    Q_OBJECT
public:
    explicit frmNewWhat(frmTrainees* main, DiaryWizardOpener diaryWizard = {});

protected:
    Chooser::Route route() const override;
    void openTarget(const Chooser::Route& route) override;

private:
    DiaryWizardOpener m_diaryWizard;
};

// Opens the New chooser over the main window. The Diary choice runs
// `diaryWizard`; with none given it opens nothing.
void OpenNewWhat(frmTrainees* main, const DiaryWizardOpener& diaryWizard);
