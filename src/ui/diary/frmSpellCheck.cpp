/*
 * Runs the spelling dialog over a diary editor: a SpellCheckSession over the editor's document
 * finds each unknown word, which is selected in the editor and shown in its paragraph with up to
 * twelve suggestions. Every button acts on the session's current word and then moves on to the
 * next; when none are left the dialog says so and closes. RunSpellCheck builds the checker and
 * calls start before exec, so a text with no unknown words gives the completion message without
 * the dialog ever appearing.
 */
#include "ui/diary/frmSpellCheck.h"

#include "app/Helpers.h"
#include "app/Prompt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
}

QString SpellCheckCompleteMessage()
{
    return QStringLiteral("The spelling check is complete.");
}

frmSpellCheck::frmSpellCheck(QTextEdit* editor, SpellChecker& checker, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_checker(checker), m_session(editor->document(), checker)
{
    setObjectName(QStringLiteral("frmSpellCheck"));
    setWindowTitle(QStringLiteral("Spelling"));
    SetWindowHelp(this, HelpTopic::SpellCheck);

    auto* lblContext = new QLabel(QStringLiteral("Not in the dictionary:"), this);
    txtContext = new QTextEdit(this);
    txtContext->setObjectName(QStringLiteral("txtContext"));
    txtContext->setReadOnly(true);
    txtContext->setAccessibleName(QStringLiteral("Not in the dictionary"));
    // Room for four lines of the paragraph plus a small margin.
    txtContext->setFixedHeight(fontMetrics().lineSpacing() * 4 + 12);
    // Kept out of the tab order: it only shows the word in context.
    txtContext->setFocusPolicy(Qt::NoFocus);
    lblContext->setBuddy(txtContext);

    auto* lblChangeTo = new QLabel(QStringLiteral("C&hange to:"), this);
    txtChangeTo = new QLineEdit(this);
    txtChangeTo->setObjectName(QStringLiteral("txtChangeTo"));
    txtChangeTo->setAccessibleName(QStringLiteral("Change to"));
    lblChangeTo->setBuddy(txtChangeTo);

    auto* lblSuggestions = new QLabel(QStringLiteral("&Suggestions:"), this);
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->setAccessibleName(QStringLiteral("Suggestions"));
    lblSuggestions->setBuddy(lstSuggestions);

    cmdChange = new QPushButton(QStringLiteral("&Change"), this);
    cmdChange->setObjectName(QStringLiteral("cmdChange"));
    cmdChange->setDefault(true);
    cmdChangeAll = new QPushButton(QStringLiteral("Change a&ll"), this);
    cmdChangeAll->setObjectName(QStringLiteral("cmdChangeAll"));
    auto* cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    auto* cmdIgnoreAll = new QPushButton(QStringLiteral("Ig&nore all"), this);
    cmdIgnoreAll->setObjectName(QStringLiteral("cmdIgnoreAll"));
    auto* cmdAdd = new QPushButton(QStringLiteral("&Add to word list"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblContext, 0, 0, 1, 2);
    grid->addWidget(txtContext, 1, 0, 1, 2);
    grid->addWidget(lblChangeTo, 2, 0);
    grid->addWidget(txtChangeTo, 3, 0);
    grid->addWidget(lblSuggestions, 4, 0);
    grid->addWidget(lstSuggestions, 5, 0, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdChange, cmdChangeAll, cmdIgnore, cmdIgnoreAll, cmdAdd})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 3, 1, 4, 1);
    grid->setColumnMinimumWidth(0, 300);

    connect(cmdChange, &QPushButton::clicked, this, &frmSpellCheck::cmdChange_Click);
    connect(cmdChangeAll, &QPushButton::clicked, this, &frmSpellCheck::cmdChangeAll_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmSpellCheck::cmdIgnore_Click);
    connect(cmdIgnoreAll, &QPushButton::clicked, this, &frmSpellCheck::cmdIgnoreAll_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSpellCheck::cmdAdd_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a suggestion copies it into the change-to box.
    connect(lstSuggestions, &QListWidget::currentTextChanged, txtChangeTo, &QLineEdit::setText);
    // A double-click first makes the item current, which already put its text in the box, so
    // Change uses that suggestion.
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, &frmSpellCheck::cmdChange_Click);
    // An empty box disables Change and Change all, matching the session, which refuses an empty
    // replacement.
    connect(txtChangeTo, &QLineEdit::textChanged, this, [this](const QString& text) {
        cmdChange->setEnabled(!text.isEmpty());
        cmdChangeAll->setEnabled(!text.isEmpty());
    });
    CentreOverMainWindow(this);
}

bool frmSpellCheck::start()
{
    showNext();
    // True when there is a first word to show; only then does the caller show the dialog.
    return !m_session.current().isNull();
}

void frmSpellCheck::showNext()
{
    const QTextCursor found = m_session.next();
    if (found.isNull()) {
        // While start runs the dialog is not yet shown, so the message is left to RunSpellCheck
        // and appears once.
        if (isVisible()) {
            ShowInformation(this, SpellCheckCompleteMessage());
            accept();
        }
        return;
    }
    m_editor->setTextCursor(found);
    m_editor->ensureCursorVisible();

    // The word in its paragraph, the word in bold.
    const QTextBlock block = found.block();
    // Offsets within the paragraph. Example: a block at 40 with the word selected from 46 to 49
    // gives start 6 and length 3, so the context holds six plain characters, three bold ones, then
    // the rest.
    const int start = found.selectionStart() - block.position();
    const int length = found.selectionEnd() - found.selectionStart();
    const QString text = block.text();
    txtContext->clear();
    QTextCursor context(txtContext->document());
    QTextCharFormat normal;
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setForeground(QColor(0xb0, 0x00, 0x20));
    context.insertText(text.left(start), normal);
    context.insertText(text.mid(start, length), marked);
    context.insertText(text.mid(start + length), normal);
    QTextCursor show(txtContext->document());
    // The context document holds only this paragraph, so the same offset scrolls the word into
    // view.
    show.setPosition(start);
    txtContext->setTextCursor(show);
    txtContext->ensureCursorVisible();

    const QString word = m_session.word();
    lstSuggestions->clear();
    // At most the first twelve suggestions; with none, the box gets the word itself to edit by
    // hand.
    const QStringList offered = m_checker.suggestions(word).mid(0, 12);
    lstSuggestions->addItems(offered);
    txtChangeTo->setText(offered.isEmpty() ? word : offered.first());
    if (!offered.isEmpty())
        lstSuggestions->setCurrentRow(0);
    txtChangeTo->setFocus();
    // Focused and selected, so typing replaces the proposal at once.
    txtChangeTo->selectAll();
}

void frmSpellCheck::cmdChange_Click()
{
    // When nothing was changed the dialog stays on the same word.
    if (!m_session.change(txtChangeTo->text()))
        return;
    showNext();
}

void frmSpellCheck::cmdChangeAll_Click()
{
    if (m_session.changeAll(txtChangeTo->text()) == 0)
        return;
    showNext();
}

void frmSpellCheck::cmdIgnore_Click()
{
    // ignore changes nothing in the session; next() already resumes after this word.
    m_session.ignore();
    showNext();
}

void frmSpellCheck::cmdIgnoreAll_Click()
{
    // The word is skipped from now on wherever it recurs in this pass, matched exactly, case
    // included.
    m_session.ignoreAll();
    showNext();
}

void frmSpellCheck::cmdAdd_Click()
{
    // The dialog moves on even when the list could not be written; the word already passes for the
    // rest of this check.
    if (!m_session.addToPersonal())
        ShowError(this, QStringLiteral("An error occurred adding the word to your word list."));
    showNext();
}

void RunSpellCheck(QTextEdit* editor, QWidget* parent)
{
    // A new checker for each check, so the personal list on disk is read afresh each time.
    SpellChecker checker;
    if (!checker.available()) {
        ShowInformation(parent, QStringLiteral("No spelling dictionary was found, so the "
                                               "spelling can not be checked. Install a "
                                               "Hunspell dictionary such as hunspell-en-us."));
        return;
    }
    frmSpellCheck dialog(editor, checker, parent);
    if (!dialog.start()) {
        ShowInformation(parent, SpellCheckCompleteMessage());
        return;
    }
    dialog.exec();
}
