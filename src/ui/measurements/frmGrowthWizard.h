#pragma once

#include "ui/wizard/WizardFrame.h"

#include <QDate>
#include <QList>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class SpinButton;

// The measurements wizard: one page per body measurement, pre-filled with the
// trainee's latest recording, and a note; Finish appends one growth row of
// the trainee dated today.
class frmGrowthWizard : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmGrowthWizard(const QString& trainee, QWidget* parent = nullptr);

    QString trainee() const { return m_trainee; }
    // The box of value i (0 .. 8, page order).
    QLineEdit* valueBox(int i) const { return m_boxes.value(i); }

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;

private:
    void buildPages();
    void loadLatest();
    // Steps back or on to page n, as far as the pages allow.
    void goToPage(int n);

    QString m_trainee;
    // The date of the latest recording; nothing when the trainee has none.
    std::optional<QDate> m_latest;
    bool m_noEarlierMeasurements = false;
    QList<QLineEdit*> m_boxes;
    QList<SpinButton*> m_spins;
    QPlainTextEdit* txtNotes = nullptr;
};

// Opens the measurements wizard for `trainee`, modal over `parent`.
void OpenGrowthWizard(QWidget* parent, const QString& trainee);
