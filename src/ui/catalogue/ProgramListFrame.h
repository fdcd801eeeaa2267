#pragma once

#include "ui/catalogue/ProgramRules.h"

#include <QGroupBox>

class QListWidget;
class QPushButton;

// The page both program wizards share for choosing the program's exercises:
// the available exercises (lstExercises1) and the program's (lstProgramExercises)
// side by side, with "-->" (cmdExercises0) adding the selected available
// exercise and "<--" (cmdExercises1) removing the selected program exercise.
// A refused move shows its message; every change is signalled.
class ProgramListFrame : public QGroupBox
{
    Q_OBJECT
public:
    ProgramListFrame(bool editing, QWidget* parent = nullptr);

    // The available exercises, sorted, the first one selected.
    void setAvailable(const QStringList& exercises);
    // The program's stored exercises.
    void setProgramExercises(const QStringList& exercises);
    const ProgramRules::ProgramList& program() const { return m_program; }

    // "-->" and "<--".
    void addSelected();
    void removeSelected();

    QListWidget* lstExercises1 = nullptr;
    QListWidget* lstProgramExercises = nullptr;
    QPushButton* cmdExercises0 = nullptr;
    QPushButton* cmdExercises1 = nullptr;

signals:
    // The program list changed (no message was shown).
    void changed();

private:
    void showProgram(int selectRow);

    ProgramRules::ProgramList m_program;
};

// Fills `list` with `names` in the sorted lists' order, the first selected.
void FillAvailableList(QListWidget* list, const QStringList& names);
