#pragma once

#include "ui/catalogue/ChooserRouting.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The pattern of the New and Open choosers: a list of kinds of item with
// large icons on a one-tab strip, OK and Cancel. OK announces the route of the
// chosen kind, whose window opens while the chooser stays behind it, then
// closes the chooser.
class ChooserWindow : public QDialog
{
    Q_OBJECT
public:
    // The chosen kind: the current item of the list, the first one at opening.
    QString chosenKind() const { return m_kind; }

signals:
    // OK with a kind chosen that leads to a window: it is to open now.
    void routeChosen(const Chooser::Route& route);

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
    // `trainee` is the current trainee; empty for none.
    ChooserWindow(const Look& look, const QString& trainee, QWidget* parent);

    // The route of the chosen kind.
    virtual Chooser::Route route() const = 0;

    QString currentTrainee() const { return m_trainee; }

private:
    void BuildItems(const QStringList& kinds);
    void cmdOK_Click();

    QString m_trainee;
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
    // `trainee` is the current trainee; empty for none.
    explicit frmNewWhat(const QString& trainee, QWidget* parent = nullptr);

protected:
    Chooser::Route route() const override;
};
