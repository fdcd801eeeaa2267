#pragma once

#include "ui/wizard/WizardFrame.h"

// The diary wizard: two pages of text, and on Finish a new diary file for the
// trainee holding a short header (plain text, which the diary editor opens
// and saves back as rich text).
class frmNewDiaryWizard : public WizardFrame
{
    Q_OBJECT
public:
    frmNewDiaryWizard(const QString& trainee, QWidget* parent = nullptr);

    QString trainee() const { return m_trainee; }

    // The four lines of a new diary, each ended by CR LF, dated `today`.
    static QByteArray NewDiaryText(const QDate& today);

protected:
    QStringList DrawPageText(int n) const override;
    bool FinishWizard() override;

private:
    QString m_trainee;
};

// Opens the diary wizard for `trainee`, modally; refuses with a message when
// no trainee is chosen (empty).
void OpenNewDiaryWizard(QWidget* parent, const QString& trainee);
