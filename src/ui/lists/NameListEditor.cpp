/*
 * Builds one dialog shared by the equipment, location and course lists; the Words passed in set
 * its captions and control names, and confirms(), true only for equipment, picks between two ways
 * of working. The constructor lays out the name box, list and buttons, wires the buttons to the
 * cmd*_Click handlers and fills the list through LoadList. Add enables the name box and sets
 * m_adding, Apply stores the typed name, and Delete removes the selected entry; setTyping moves
 * the default button between Apply and OK. The equipment path asks before writing and reloads the
 * whole list afterwards, while locations and courses check the name with ListRules and change the
 * shown list in place.
 */
#include "ui/lists/NameListEditor.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "ui/lists/ListRules.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Auto-default is off so that Enter goes only to the button given setDefault (OK, or Apply through
// setTyping), not to whichever button last had focus.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

NameListEditor::NameListEditor(const Words& words, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_words(words)
{
    setObjectName(words.windowName);
    setWindowTitle(words.caption);
    SetWindowHelp(this, words.helpTopic);

    // Read once for the layout choices below; the handlers call confirms() again each time.
    const bool equipment = confirms();
    m_prompt = new QLabel(words.prompt, this);
    m_prompt->setObjectName(words.promptName);
    m_name = new QLineEdit(words.boxText, this);
    m_name->setObjectName(words.boxName);
    // The accessible name is the prompt without its & marks, so a screen reader speaks the caption
    // and not the mnemonic sign.
    m_name->setAccessibleName(ListRules::WithoutMnemonic(words.prompt));
    // The box stays disabled until Add; until then it shows the start text from Words, which is
    // empty for locations and courses.
    m_name->setEnabled(false);
    // The filter selects the whole text each time the box gains focus; see eventFilter.
    m_name->installEventFilter(this);
    m_prompt->setBuddy(m_name);

    m_listLabel = new QLabel(words.listCaption, this);
    m_listLabel->setObjectName(words.listLabelName);
    m_list = new QListWidget(this);
    m_list->setObjectName(words.listName);
    m_list->setAccessibleName(ListRules::WithoutMnemonic(words.listCaption));
    m_listLabel->setBuddy(m_list);

    // Equipment keeps its own button names, and the other two windows name them cmdActions0 to
    // cmdActions3 in column order.
    m_add = makeButton(this, equipment ? QStringLiteral("cmdAdd") : QStringLiteral("cmdActions0"),
                       QStringLiteral("&Add"));
    m_delete =
        makeButton(this, equipment ? QStringLiteral("cmdDelete") : QStringLiteral("cmdActions1"),
                   QStringLiteral("&Delete"));
    m_apply =
        makeButton(this, equipment ? QStringLiteral("cmdUpdate") : QStringLiteral("cmdActions2"),
                   QStringLiteral("A&pply"));
    m_ok = makeButton(this, equipment ? QStringLiteral("Command1") : QStringLiteral("cmdActions3"),
                      QStringLiteral("&OK"));
    m_ok->setDefault(true);
    m_delete->setEnabled(false);
    // Apply starts enabled only for equipment; locations and courses enable it in cmdAdd_Click.
    m_apply->setEnabled(equipment);

    auto* actions = new QVBoxLayout;
    actions->addWidget(m_add);
    actions->addWidget(m_delete);
    actions->addWidget(m_apply);
    QWidget* actionColumn = nullptr;
    // Equipment frames its buttons in a titled group box, and the other windows use a plain widget
    // with zero margins, so their buttons line up with the list.
    if (equipment) {
        auto* Frame3 = new QGroupBox(QStringLiteral("Actions"), this);
        Frame3->setObjectName(QStringLiteral("Frame3"));
        Frame3->setLayout(actions);
        actionColumn = Frame3;
        InstallWhatsThis(Frame3);
    } else {
        actionColumn = new QWidget(this);
        actions->setContentsMargins(0, 0, 0, 0);
        actionColumn->setLayout(actions);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(actionColumn);
    side->addStretch();
    side->addWidget(m_ok);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_listLabel);
    listColumn->addWidget(m_list, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(listColumn, 1);
    middle->addSpacing(8);
    middle->addLayout(side);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_prompt);
    column->addWidget(m_name);
    column->addSpacing(6);
    column->addLayout(middle, 1);

    // The list's minimum size follows the font: 24 widths of "M" across and ten text lines down.
    const int width = m_name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24;
    m_list->setMinimumWidth(width);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 10);

    for (QWidget* control : std::initializer_list<QWidget*>{m_prompt, m_name, m_listLabel, m_list,
                                                            m_add, m_delete, m_apply, m_ok})
        InstallWhatsThis(control);

    connect(m_add, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // A click, or the arrow keys in the list, choose an entry.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // The selection also changes when it is cleared, for example by clearSelection after a
        // delete; only a non-empty selection counts as a choice.
        if (!m_list->selectedItems().isEmpty())
            lstNames_Click();
    });

    // A failed load is reported here only for locations and courses, with their own message; the
    // equipment window opens with an empty list and no message.
    if (!LoadList() && !confirms())
        ShowError(this, ListRules::LoadErrorMessage(m_words.list));
    m_add->setFocus();
    CentreOverMainWindow(this);
}

bool NameListEditor::LoadList()
{
    // Clearing before the read means that a failed read leaves the list empty instead of holding
    // old entries.
    m_list->clear();
    // The caller decides what a list that cannot be read tells the user. The
    // equipment list is alphabetical (case ignored), the others in table order.
    return Guarded(
        [&] {
            const QStringList names = ListNames(Tables().database(), m_words.list);
            m_list->addItems(confirms() ? ListRules::Alphabetical(names) : names);
        },
        {});
}

void NameListEditor::setTyping(bool typing)
{
    m_apply->setDefault(typing);
    m_ok->setDefault(!typing);
}

void NameListEditor::lstNames_Click()
{
    if (m_list->selectedItems().isEmpty())
        return;
    m_delete->setEnabled(true);
    // For equipment the box mirrors the chosen entry, except while a name is being typed after
    // Add, which a click in the list must not overwrite.
    if (confirms() && !m_adding)
        m_name->setText(m_list->selectedItems().constFirst()->text());
}

void NameListEditor::cmdAdd_Click()
{
    // Equipment locks Add and Delete until Apply has run and empties the box; the other windows
    // keep the box's text and leave Add and Delete as they are.
    if (confirms()) {
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
        m_apply->setEnabled(true);
        m_name->clear();
    }
    m_adding = true;
    m_name->setEnabled(true);
    m_apply->setEnabled(true);
    setTyping(true);
    m_name->setFocus();
}

void NameListEditor::cmdApply_Click()
{
    BusyPointer busy;
    if (confirms()) {
        // Only a name typed after Add is added: the box otherwise shows the
        // entry chosen in the list.
        const QString name = m_adding ? m_name->text() : QString();
        // The question comes before the empty-name check, so answering No is reported even when
        // the box is empty.
        if (!AskYesNo(this, ListRules::UpdateQuestion(), QStringLiteral("Update?"))) {
            ShowInformation(this, ListRules::NotUpdatedMessage());
        } else if (name.isEmpty()) {
            ShowInformation(this, ListRules::EmptyEquipmentMessage());
        } else {
            // Add comes back on and Apply goes off only after a successful write.
            if (Guarded(this, QStringLiteral("There was an error with the data files."),
                        [&] { AddListName(Tables().database(), m_words.list, name); })) {
                m_add->setEnabled(true);
                m_apply->setEnabled(false);
            }
        }
        // Every outcome (No, empty name, success or failure) reloads the list and ends adding
        // mode: the box is emptied and disabled, and Enter goes back to OK.
        LoadList();
        m_name->clear();
        m_name->setEnabled(false);
        m_adding = false;
        setTyping(false);
        return;
    }

    const QString name = m_name->text();
    // The length rule is checked first, and only a name that passes it is tested for being blank;
    // for example "   " is 3 characters, passes NewNameRefusal and then gets the Enter-a-name
    // message.
    std::optional<QString> refusal = ListRules::NewNameRefusal(m_words.list, name);
    if (!refusal && name.trimmed().isEmpty())
        refusal = ListRules::EnterNameMessage(m_words.list);
    // On a refusal the text is selected, so the next keystroke replaces it.
    if (refusal) {
        ShowInformation(this, *refusal);
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    // The name is written as typed, and the list gains it only after the write succeeds.
    if (!Guarded(this, QStringLiteral("An error occurred adding ") + name + u'.',
                 [&] { AddListName(Tables().database(), m_words.list, name); }))
        return;
    // The entry is appended at the end of the shown list, which is not reloaded; Apply then stays
    // off until the next Add.
    m_list->addItem(name);
    m_apply->setEnabled(false);
    setTyping(false);
}

void NameListEditor::cmdDelete_Click()
{
    // Only the first selected entry is used; with no selection, item is null and selected is
    // false.
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    QListWidgetItem* item = chosen.isEmpty() ? nullptr : chosen.constFirst();
    const bool selected = item != nullptr;
    if (confirms()) {
        // For equipment, Delete with nothing chosen only beeps and shows no message.
        if (!selected) {
            QApplication::beep();
            return;
        }
        if (AskYesNo(this, ListRules::DeleteEquipmentQuestion(), QStringLiteral("Delete?"))) {
            BusyPointer busy;
            Guarded(this, QStringLiteral("There was an error with the data files."),
                    [&] { DeleteAllListNames(Tables().database(), m_words.list, item->text()); });
        }
        // Equipment reloads the list whatever the answer or the result, then disables Delete and
        // enables Add until a new entry is chosen.
        LoadList();
        m_delete->setEnabled(false);
        m_add->setEnabled(true);
        m_name->clear();
        return;
    }

    // DeleteRefusal decides from both the selection and the number of entries, so whether an entry
    // may go can depend on how many remain.
    if (const auto refusal = ListRules::DeleteRefusal(selected, m_list->count())) {
        ShowInformation(this, *refusal);
        return;
    }
    BusyPointer busy;
    // The item's text is read for the message and the write before the item is freed; if the write
    // fails, the entry stays in the list.
    if (!Guarded(this, QStringLiteral("An error occurred deleting ") + item->text() + u'.',
                 [&] { DeleteFirstListName(Tables().database(), m_words.list, item->text()); }))
        return;
    // takeItem detaches the item from the list, which then no longer owns it, so it is deleted
    // here.
    delete m_list->takeItem(m_list->row(item));
    // With the selection cleared no neighbour becomes chosen, and Delete stays disabled until the
    // next click.
    m_list->clearSelection();
    m_delete->setEnabled(false);
}

bool NameListEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The select-all is posted with a zero timer so it runs after the focus event has been
    // handled, and a mouse click that places the cursor does not undo it; the box as the timer's
    // context drops the call if the box is gone.
    if (watched == m_name && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_name, [box = m_name] { box->selectAll(); });
    // The event is still passed on, so the box takes focus as usual.
    return QDialog::eventFilter(watched, event);
}

// Words in order: list, window name, caption, prompt, prompt label name, box name, box start text,
// list caption, list label name, list name, help topic.
frmEquipment::frmEquipment(QWidget* parent)
    : NameListEditor({NameList::Equipment, QStringLiteral("frmEquipment"),
                      QStringLiteral("Equipment"), QStringLiteral("&Name of the new equipment"),
                      QStringLiteral("lblName"), QStringLiteral("txtNewEquipment"),
                      QStringLiteral("Name of new equipment"),
                      QStringLiteral("Available &equipment"), QStringLiteral("Label1"),
                      QStringLiteral("lstEquipment"), HelpTopic::Equipment},
                     parent)
{
}

frmLocations::frmLocations(QWidget* parent)
    : NameListEditor(
          {NameList::Locations, QStringLiteral("frmLocations"), QStringLiteral("Workout locations"),
           QStringLiteral("&Enter the name of the new workout location"), QStringLiteral("Label1"),
           QStringLiteral("txtNewLocation"), QString(), QStringLiteral("Workout &locations"),
           QStringLiteral("Label2"), QStringLiteral("lstLocations"), HelpTopic::Locations},
          parent)
{
}

frmCourses::frmCourses(QWidget* parent)
    : NameListEditor(
          {NameList::Courses, QStringLiteral("frmCourses"), QStringLiteral("Training courses"),
           QStringLiteral("&Enter the name of the new training course"), QStringLiteral("Label1"),
           QStringLiteral("txtNewCourse"), QString(), QStringLiteral("Training &courses"),
           QStringLiteral("Label2"), QStringLiteral("lstCourses"), HelpTopic::Courses},
          parent)
{
}
