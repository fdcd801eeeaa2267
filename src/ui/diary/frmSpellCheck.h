#pragma once

#include "ui/diary/SpellChecker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The spelling dialog: each word not in the dictionary in its context, with
// suggestions, and Change, Change all, Ignore, Ignore all and Add to the
// personal word list. Corrections are made in the diary in place.
class frmSpellCheck : public QDialog
{
    Q_OBJECT
public:
    frmSpellCheck(QTextEdit* editor, SpellChecker& checker, QWidget* parent = nullptr);

    // Finds the first word to show; false when there is none (nothing to show).
    bool start();
    QString word() const { return m_session.word(); }

    // The buttons' actions.
    void cmdChange_Click();
    void cmdChangeAll_Click();
    void cmdIgnore_Click();
    void cmdIgnoreAll_Click();
    void cmdAdd_Click();

private:
    // Shows the next word, or closes when there is none.
    void showNext();

    QTextEdit* m_editor;
    SpellChecker& m_checker;
    SpellCheckSession m_session;
    QTextEdit* txtContext = nullptr;
    QLineEdit* txtChangeTo = nullptr;
    QListWidget* lstSuggestions = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdChangeAll = nullptr;
};

// The spelling check of the diary in `editor`: says so when no dictionary is
// installed, or when every word is spelled right; otherwise the dialog.
void RunSpellCheck(QTextEdit* editor, QWidget* parent);

// The message when the check has gone through the whole diary.
QString SpellCheckCompleteMessage();
