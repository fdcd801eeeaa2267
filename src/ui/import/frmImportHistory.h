#pragma once

#include "import/HistoryImport.h"
#include "ui/wizard/WizardFrame.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

// The import of another app's workout history (Strong, Hevy, FitNotes): the
// file and the trainee; the app's exercises matched to the catalogue's, new
// ones or left out, remembered for the next import from that app; a preview;
// Finish writes it all in one transaction, with a progress bar and Cancel.
class frmImportHistory : public WizardFrame
{
    Q_OBJECT
public:
    enum Page
    {
        FilePage = 1,
        MapPage,
        PreviewPage,
        FinishPage,
        PageCount = FinishPage
    };

    // `trainee` is chosen in the trainee list at first.
    explicit frmImportHistory(const QString& trainee, QWidget* parent = nullptr);

    // What the window read and decided, for tests.
    const HistoryImport::HistoryFile& history() const { return m_history; }
    const HistoryImport::Prepared& prepared() const { return m_prepared; }
    // Cancels a write under way (the Cancel button).
    void cancelWrite() { m_cancelled = true; }

signals:
    // Entries (and perhaps new exercises) were added to the trainee's log.
    void historyImported(const QString& trainee);
    // Told during the write, after each part of it, for tests.
    void writeProgress(qsizetype written, qsizetype total);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    void EnterWizardPage(int n) override;
    bool FinishWizard() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void browse();
    bool readFile();
    void fillForeignList();
    QString foreignItemText(const HistoryImport::ForeignExercise& e) const;
    void showDecision();
    void takeDecision();
    QString previewText() const;

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QComboBox* cboTrainee = nullptr;
    QCheckBox* chkWarmups = nullptr;
    QListWidget* lstForeign = nullptr;
    QRadioButton* optExercise = nullptr;
    QComboBox* cboExercise = nullptr;
    QRadioButton* optCreate = nullptr;
    QComboBox* cboMuscleGroup = nullptr;
    QComboBox* cboEquipment = nullptr;
    QRadioButton* optSkip = nullptr;
    QPlainTextEdit* txtPreview = nullptr;
    QLabel* lblFinish = nullptr;
    QProgressBar* prgImport = nullptr;
    QPushButton* cmdCancel = nullptr;

    HistoryImport::HistoryFile m_history;
    QString m_readPath; // the file m_history was read from
    QList<HistoryImport::ForeignExercise> m_foreign;
    HistoryImport::Catalogue m_catalogue;
    QHash<QString, HistoryImport::Decision> m_decisions;
    HistoryImport::Prepared m_prepared;
    bool m_loadingDecision = false;
    bool m_writing = false;
    bool m_cancelled = false;
};
