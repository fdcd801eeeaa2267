#pragma once

#include "ui/catalogue/ExerciseRules.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Database;
class QListWidget;
class QPlainTextEdit;
class WizardFrame;
struct ExerciseRecord;

// The pages the new and edit exercise wizards share, from the major muscle
// group to the how-to text: lstMajorMuscle, lstSpecificMuscle, lstEquipment,
// lstPosition, txtBenefit and txtDescription, built on pages 3 to 8 of the
// wizard given. Every list starts with "(none)", nothing chosen, and a page
// is incomplete while its list has "(none)" selected or its box is empty.
class ExercisePages : public QObject
{
    Q_OBJECT
public:
    explicit ExercisePages(WizardFrame* wizard);

    // The major groups, then LoadMuscles, LoadEquipment and LoadPosition;
    // every list with its first entry selected. Throws DbError (the lists
    // keep what was read before the error; the groups are always there).
    void FillLists(Database& db);
    // The specific muscles of `group`, "(none)" selected. Throws DbError.
    void LoadMusclesOfGroup(Database& db, const QString& group);
    // Makes the specific muscles those of the group now selected: when the
    // list holds another group's (or every group's) muscles it is built again
    // with `muscle` selected if it is one of them, otherwise "(none)"; when it
    // holds this group's already, the pick stays. Throws DbError.
    void FollowMajorMuscle(Database& db, const QString& muscle = QString());

    // The page rule of pages 3 to 8; false for the others.
    bool isPageIncomplete(int n) const;

    // The stored values of `record` in the pages: each list selects the
    // first entry equal to its field (no match leaves its selection), the
    // muscles are those of the now selected group, the boxes take the texts
    // (a Null text leaves its box as it was). Throws DbError.
    void showExercise(Database& db, const ExerciseRecord& record);

    QString majorMuscle() const;
    QString specificMuscle() const;
    QString equipment() const;
    QString position() const;
    QString benefit() const;
    QString description() const;
    // The entries as the review shows them, under `name`.
    ExerciseRules::Entries entries(const QString& name) const;
    // The pages' choices and texts into `record` (the names are left as they are).
    void fillRecord(ExerciseRecord& record) const;

    QListWidget* lstMajorMuscle = nullptr;
    QListWidget* lstSpecificMuscle = nullptr;
    QListWidget* lstEquipment = nullptr;
    QListWidget* lstPosition = nullptr;
    QPlainTextEdit* txtBenefit = nullptr;
    QPlainTextEdit* txtDescription = nullptr;

private:
    QListWidget* makeList(int page, const QString& name, const QString& accessibleName);
    QPlainTextEdit* makeTextBox(int page, const QString& name, const QString& accessibleName);
    void updateButtons();

    WizardFrame* m_wizard;
    // The group whose muscles lstSpecificMuscle holds; unset while it holds
    // every group's.
    std::optional<QString> m_musclesGroup;
};

// Fills `list` with "(none)" and `names` in the lists' order and selects the
// first entry.
void FillSortedList(QListWidget* list, const QStringList& names);
// Selects the first entry of `list` equal to `text`; none: no change.
void SelectEntry(QListWidget* list, const QString& text);
// The text of the selected entry; empty when none is selected.
QString SelectedEntry(const QListWidget* list);
// A page's list entry counts as chosen when it is not "(none)".
bool NothingChosen(const QListWidget* list);
// A multi-line text box on a page of `wizard`: Tab leaves it, it selects its
// whole text when it gets the focus, and its changes update the buttons.
QPlainTextEdit* MakeWizardTextBox(WizardFrame* wizard, QWidget* parent, const QString& name,
                                  const QString& accessibleName);
// Sets a list's height to show `rows` whole rows.
void ShowRows(QListWidget* list, int rows);
