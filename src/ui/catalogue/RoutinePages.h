#pragma once

#include "ui/catalogue/DayList.h"
#include "ui/wizard/WizardFrame.h"

#include <QList>
#include <QStringList>

class QAbstractItemView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;

// The pages that the new and the edit routine wizards share: the overview of
// the available programs (lvPrograms0, a report with the columns "Programs" and
// "Description") and the seven day pages. On day page d the user moves
// programs from lvPrograms<d> (large icons) into the day's list lstDays<d-1>
// with "-->" (cmdAdd<d-1>) or by dragging, and takes them out with "<--"
// (cmdMove<d-1>); the rules of each day are those of DayList.
class RoutineWizard : public WizardFrame
{
    Q_OBJECT
public:
    static constexpr int kDays = 7;

    // The MIME type of a program dragged from a program list.
    static QString programMimeType();

    // Day d (1 to 7) and its controls; list views 0 (overview) to 7.
    const DayList& day(int d) const { return m_days.at(d - 1); }
    QListWidget* lstDays(int index) const { return m_dayLists.value(index); }
    QAbstractItemView* lvPrograms(int index) const { return m_programViews.value(index); }
    QPushButton* cmdAdd(int index) const { return m_addButtons.value(index); }
    QPushButton* cmdMove(int index) const { return m_moveButtons.value(index); }
    // The seven days' entries, day 1 first, as they are saved.
    QList<QStringList> dayEntries() const;

    // The program last clicked in any program list; cleared by Next, by "-->",
    // by a drop on a day and when the program list's selection goes.
    QString clickedProgram() const { return m_clickedProgram; }

    // The user's actions, also for tests.
    void lvPrograms_ItemClick(const QString& program);
    void lvPrograms_ColumnClick(int index, int column);
    void cmdAdd_Click(int index);
    void cmdMove_Click(int index);
    // `program` dropped on day list `index`.
    void lstDays_DragDrop(int index, const QString& program);

signals:
    // The routine was saved under this name.
    void routineSaved(const QString& routine);

protected:
    struct Pages
    {
        int overview;           // the page of lvPrograms0
        int firstDay;           // the page of day 1
        DayList::Order order;   // of the day lists
        bool numberedDayLabels; // "Day d programs..." in place of "This day's list"
    };
    RoutineWizard(const QString& name, const QString& title, int pageCount, const Pages& pages,
                  QWidget* parent);

    // Fills the eight program lists from programNames.
    void LoadPrograms();
    // Days 1 to 6 "off", day 7 "repeat".
    void NewRoutine();
    // The days of a saved routine (element d - 1 for day d).
    void loadDays(const QList<QStringList>& days);

    // The day (1 to 7) of page n, or 0.
    int dayOfPage(int n) const;
    // "Day d" / empty / "Select the program(s) ..." and, with `markerNote`,
    // the two lines about "off" and "repeat".
    static QStringList dayPageText(int d, bool markerNote);

    // The description box of a page: multi-line, Tab moves on, its whole text
    // selected when it gets the focus, its changes update the buttons.
    QPlainTextEdit* makeDescriptionBox(QWidget* page);
    // Page n: "&Description:" over such a box, which it returns.
    QPlainTextEdit* buildDescriptionPage(int n);

    // Clears the clicked program; wizards that override it call it.
    void EnterWizardPage(int n) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOverviewPage();
    void buildDayPage(int d);
    void showDay(int d);

    Pages m_pages;
    QList<DayList> m_days;
    QList<QStandardItemModel*> m_programModels;
    QList<QAbstractItemView*> m_programViews;
    QList<QListWidget*> m_dayLists;
    QList<QPushButton*> m_addButtons;
    QList<QPushButton*> m_moveButtons;
    QList<QPlainTextEdit*> m_descriptionBoxes;
    QString m_clickedProgram;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder; // the first click sorts ascending
};
