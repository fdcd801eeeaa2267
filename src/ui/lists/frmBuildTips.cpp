/*
 * Shows the workout tips one at a time in a text box, with a bar of move buttons and New, Update,
 * Delete and OK. ReadTips loads the rows into m_tips, and TipSteps holds the 1-based position, the
 * count and which buttons are enabled. Each handler first changes TipSteps or the table, then
 * calls ShowTip, which shows the tip at the position and copies the caption and button states.
 * After a save or a delete the tips are read again, so positions always refer to the fresh list.
 * m_showing marks text set by the program, so only the user's typing enables Update.
 */
#include "ui/lists/frmBuildTips.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

frmBuildTips::frmBuildTips(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBuildTips"));
    setWindowTitle(QStringLiteral("Workout tips"));
    SetWindowHelp(this, HelpTopic::BuildTips);

    txtTip = new QPlainTextEdit(this);
    txtTip->setObjectName(QStringLiteral("txtTip"));
    txtTip->setAccessibleName(QStringLiteral("Tip"));
    // Tab moves the focus instead of inserting a tab character, so the buttons can be reached by
    // keyboard.
    txtTip->setTabChangesFocus(true);
    txtTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTip->setMinimumSize(txtTip->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 34,
                           txtTip->fontMetrics().height() * 6);
    txtTip->installEventFilter(this);

    auto button = [this](const QString& name, const QString& caption, const QString& description) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        // Only the move buttons, whose captions are signs, get a spoken name and a tooltip; the
        // others are read by their captions.
        if (!description.isEmpty()) {
            b->setAccessibleName(description);
            b->setToolTip(description);
        }
        return b;
    };
    fraTips = new QGroupBox(this);
    fraTips->setObjectName(QStringLiteral("fraTips"));
    cmdFirst =
        button(QStringLiteral("cmdFirst"), QStringLiteral("|<"), QStringLiteral("First tip"));
    cmdPrevious =
        button(QStringLiteral("cmdPrevious"), QStringLiteral("<"), QStringLiteral("Previous tip"));
    cmdNext = button(QStringLiteral("cmdNext"), QStringLiteral(">"), QStringLiteral("Next tip"));
    cmdLast = button(QStringLiteral("cmdLast"), QStringLiteral(">|"), QStringLiteral("Last tip"));
    auto* moves = new QHBoxLayout(fraTips);
    for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        // Reparented into fraTips, whose title shows the caption such as "Tip 1 of 25".
        b->setParent(fraTips);
        moves->addWidget(b);
    }
    cmdNew = button(QStringLiteral("cmdNew"), QStringLiteral("&New"), {});
    cmdUpdate = button(QStringLiteral("cmdUpdate"), QStringLiteral("&Update"), {});
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), {});
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&OK"), {});
    cmdOK->setDefault(true);

    auto* actions = new QHBoxLayout;
    actions->addWidget(cmdNew);
    actions->addWidget(cmdUpdate);
    actions->addWidget(cmdDelete);
    actions->addStretch();
    actions->addWidget(cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(txtTip, 1);
    column->addWidget(fraTips);
    column->addLayout(actions);

    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { cmdLast_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Any edit by the user enables Update; ShowTip and cmdNew_Click set m_showing around their own
    // text changes so that those do not.
    connect(txtTip, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            cmdUpdate->setEnabled(true);
    });

    // The tips are read before load() so the position and buttons fit the count; Update starts
    // disabled.
    ReadTips();
    m_steps.load(static_cast<int>(m_tips.size()));
    ShowTip();
    cmdUpdate->setEnabled(false);
    CentreOverMainWindow(this);
}

void frmBuildTips::ReadTips()
{
    // On a failed read m_tips is emptied, so no rows from an earlier read remain shown.
    if (!Guarded(this, QStringLiteral("An error occurred loading the tips."),
                 [&] { m_tips = TipRows(Tables().database()); }))
        m_tips.clear();
}

void frmBuildTips::ShowTip()
{
    m_showing = true;
    const int n = m_steps.position();
    // Position 0 (an empty table) or a position past m_tips shows an empty box; for example n = 3
    // shows m_tips[2].
    txtTip->setPlainText(n >= 1 && n <= m_tips.size() ? m_tips.at(n - 1).tip : QString());
    m_showing = false;
    fraTips->setTitle(m_steps.caption());
    fraTips->setAccessibleName(m_steps.caption());
    ShowButtons();
}

void frmBuildTips::ShowButtons()
{
    const TipSteps::Buttons& b = m_steps.buttons();
    cmdFirst->setEnabled(b.first);
    cmdPrevious->setEnabled(b.previous);
    cmdNext->setEnabled(b.next);
    cmdLast->setEnabled(b.last);
    cmdNew->setEnabled(b.newTip);
    cmdDelete->setEnabled(b.remove);
}

void frmBuildTips::cmdFirst_Click()
{
    // The move is shown before the message, so with fewer than two tips the box is already current
    // when "There are no more tips." appears.
    const auto message = m_steps.first();
    ShowTip();
    if (message)
        ShowInformation(this, *message);
}

void frmBuildTips::cmdLast_Click()
{
    const auto message = m_steps.last();
    ShowTip();
    if (message)
        ShowInformation(this, *message);
}

void frmBuildTips::cmdNext_Click()
{
    m_steps.next();
    ShowTip();
}

void frmBuildTips::cmdPrevious_Click()
{
    m_steps.previous();
    ShowTip();
}

void frmBuildTips::cmdNew_Click()
{
    // Only the buttons are refreshed, not ShowTip, so the caption still names the tip shown before
    // New.
    m_steps.startNew();
    ShowButtons();
    m_showing = true;
    txtTip->clear();
    m_showing = false;
    txtTip->setFocus();
}

void frmBuildTips::cmdUpdate_Click()
{
    BusyPointer busy;
    const int n = m_steps.position();
    // The tip is added, not updated, after New or when the position points at no loaded tip, such
    // as 0 in an empty table.
    const bool isNew = m_steps.isNew() || n < 1 || n > m_tips.size();
    qint64 rowid = 0;
    if (!Guarded(this, QStringLiteral("An error occurred saving the tip."), [&] {
            if (isNew) {
                rowid = AddTip(Tables().database(), txtTip->toPlainText());
            } else {
                rowid = m_tips.at(n - 1).rowid;
                UpdateTip(Tables().database(), rowid, txtTip->toPlainText());
            }
        }))
        return;
    // The tips are read again and the saved row is found by its rowid, since its place in the new
    // order can differ; if it is not found, the last position is used, for example 25 with 25
    // tips.
    ReadTips();
    int position = static_cast<int>(m_tips.size());
    for (int i = 0; i < m_tips.size(); ++i)
        if (m_tips.at(i).rowid == rowid)
            position = i + 1;
    m_steps.saved(position, static_cast<int>(m_tips.size()));
    ShowTip();
    cmdUpdate->setEnabled(false);
}

void frmBuildTips::cmdDelete_Click()
{
    const int n = m_steps.position();
    // At position 0 or past the loaded tips no tip is shown, so there is nothing to delete.
    if (n < 1 || n > m_tips.size())
        return;
    BusyPointer busy;
    if (!Guarded(this, QStringLiteral("An error occurred deleting the tip."),
                 [&] { DeleteTip(Tables().database(), m_tips.at(n - 1).rowid); }))
        return;
    ReadTips();
    // deleted() runs after the reread and steps to the tip before the removed one, so ShowTip
    // reads the shorter m_tips.
    m_steps.deleted();
    ShowTip();
    // The box now shows a stored tip, so Update goes off until the next edit.
    cmdUpdate->setEnabled(false);
}

bool frmBuildTips::eventFilter(QObject* watched, QEvent* event)
{
    // Selects the whole tip after the focus event has been handled, so a click that places the
    // cursor does not undo it.
    if (watched == txtTip && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtTip, [box = txtTip] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}
