/*
 * Builds and reads the six pages of an exercise wizard: four single-choice lists and two text
 * boxes, each placed in a page content widget that WizardFrame supplies. List changes and text
 * edits ask the wizard to refresh its buttons, but only while it is visible. isPageIncomplete
 * tells it which page still lacks a choice or text. The specific-muscle list depends on the
 * major-muscle choice, and m_musclesGroup records which group it was loaded for, so
 * FollowMajorMuscle reloads only after a change. showExercise puts a record into the pages;
 * fillRecord and entries read them back.
 */
#include "ui/catalogue/ExercisePages.h"

#include "app/NoneItem.h"
#include "data/ExerciseQueries.h"
#include "ui/wizard/WizardFrame.h"

#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace ExerciseRules;

void FillSortedList(QListWidget* list, const QStringList& names)
{
    // The blocker keeps clear, addItems and setCurrentRow from emitting currentRowChanged, so no
    // button refresh runs on a half-filled list.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(SortedWithNone(names));
    // Row 0 becomes current; if that row is the none item, NothingChosen treats the page as
    // incomplete.
    list->setCurrentRow(0);
}

void SelectEntry(QListWidget* list, const QString& text)
{
    // A null text, such as an absent record field, leaves the current row unchanged; an empty but
    // non-null text is still searched. The first exact match wins, and no match changes nothing.
    if (text.isNull())
        return;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            list->setCurrentRow(i);
            return;
        }
    }
}

QString SelectedEntry(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->text() : QString();
}

bool NothingChosen(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // No current item and the none item both count as no choice.
    return !item || IsNoneItem(item->text());
}

void ShowRows(QListWidget* list, int rows)
{
    // sizeHintForRow needs a row to measure, so an empty list gets a temporary item that is
    // cleared again. Height = rows × row height + both frame widths; for example 8 rows of 20 px
    // with a 1 px frame give 162 px.
    const bool empty = list->count() == 0;
    if (empty)
        list->addItem(QStringLiteral("x"));
    const int rowHeight = list->sizeHintForRow(0);
    if (empty)
        list->clear();
    list->setFixedHeight(rows * rowHeight + 2 * list->frameWidth());
}

namespace {

// Selects the whole text of a multi-line box when it gets the focus; later, so
// that the click that brought the focus does not undo it.
class SelectAllOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The zero-delay timer runs selectAll after the mouse press that gave the focus has been
        // handled; run at once, that press would place the cursor and drop the selection. The
        // event then continues to the box.
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QPlainTextEdit*>(watched))
                QTimer::singleShot(0, box, &QPlainTextEdit::selectAll);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QPlainTextEdit* MakeWizardTextBox(WizardFrame* wizard, QWidget* parent, const QString& name,
                                  const QString& accessibleName)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    // Tab moves the focus instead of typing a tab character.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter is parented to the box, so it is deleted with it.
    box->installEventFilter(new SelectAllOnFocus(box));
    QObject::connect(box, &QPlainTextEdit::textChanged, wizard, [wizard] {
        // Edits made while the wizard is hidden, such as filling a record in before showing it,
        // skip the button refresh.
        if (wizard->isVisible())
            wizard->UpdateWizardButtons();
    });
    return box;
}

// Parented to the wizard, so it is deleted with it. The page numbers come from ExerciseRules.
ExercisePages::ExercisePages(WizardFrame* wizard) : QObject(wizard), m_wizard(wizard)
{
    lstMajorMuscle = makeList(MajorMuscle, QStringLiteral("lstMajorMuscle"),
                              QStringLiteral("Major muscle group"));
    lstSpecificMuscle = makeList(SpecificMuscle, QStringLiteral("lstSpecificMuscle"),
                                 QStringLiteral("Specific muscle"));
    lstEquipment = makeList(Equipment, QStringLiteral("lstEquipment"), QStringLiteral("Equipment"));
    lstPosition =
        makeList(Position, QStringLiteral("lstPosition"), QStringLiteral("Body position"));
    txtBenefit = makeTextBox(Benefit, QStringLiteral("txtBenefit"), QStringLiteral("Benefit"));
    txtDescription = makeTextBox(Description, QStringLiteral("txtDescription"),
                                 QStringLiteral("How to do the exercise"));
}

QListWidget* ExercisePages::makeList(int page, const QString& name, const QString& accessibleName)
{
    // The layout is created on the content widget, which sets it as that widget's layout; a page
    // that already has a layout would not take this one.
    QWidget* content = m_wizard->pageContent(page);
    auto* list = new QListWidget(content);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    // Uniform sizes make the one row that ShowRows measures stand for every row.
    list->setUniformItemSizes(true);
    ShowRows(list, 8);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    // The stretch keeps the fixed-height list at the top of the page.
    layout->addStretch();
    connect(list, &QListWidget::currentRowChanged, this, &ExercisePages::updateButtons);
    return list;
}

QPlainTextEdit* ExercisePages::makeTextBox(int page, const QString& name,
                                           const QString& accessibleName)
{
    QWidget* content = m_wizard->pageContent(page);
    QPlainTextEdit* box = MakeWizardTextBox(m_wizard, content, name, accessibleName);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return box;
}

void ExercisePages::updateButtons()
{
    if (m_wizard->isVisible())
        m_wizard->UpdateWizardButtons();
}

void ExercisePages::FillLists(Database& db)
{
    // The groups are fixed: they are there even when the database cannot be read.
    FillSortedList(lstMajorMuscle, MuscleGroups());
    // The specific list starts with every muscle. Resetting m_musclesGroup makes the next
    // FollowMajorMuscle reload, even for the group loaded before.
    FillSortedList(lstSpecificMuscle, MuscleNames(db));
    m_musclesGroup.reset();
    FillSortedList(lstEquipment, EquipmentNames(db));
    FillSortedList(lstPosition, PositionNames(db));
}

void ExercisePages::LoadMusclesOfGroup(Database& db, const QString& group)
{
    FillSortedList(lstSpecificMuscle, MusclesOfGroup(db, group));
    // The group recorded here is the one whose muscles the list now holds.
    m_musclesGroup = group;
    updateButtons();
}

void ExercisePages::FollowMajorMuscle(Database& db, const QString& muscle)
{
    // When the list already holds this group's muscles, the user's specific choice is kept.
    // Otherwise it reloads, then reselects `muscle` if one is given, or keeps row 0.
    if (m_musclesGroup == majorMuscle())
        return;
    LoadMusclesOfGroup(db, majorMuscle());
    if (!muscle.isEmpty())
        SelectEntry(lstSpecificMuscle, muscle);
    updateButtons();
}

bool ExercisePages::isPageIncomplete(int n) const
{
    switch (n) {
    case MajorMuscle:
        return NothingChosen(lstMajorMuscle);
    case SpecificMuscle:
        return NothingChosen(lstSpecificMuscle);
    case Equipment:
        return NothingChosen(lstEquipment);
    case Position:
        return NothingChosen(lstPosition);
    case Benefit:
        // A text page counts as done with any text, even spaces only. Unknown page numbers count
        // as complete.
        return txtBenefit->toPlainText().isEmpty();
    case Description:
        return txtDescription->toPlainText().isEmpty();
    default:
        return false;
    }
}

void ExercisePages::showExercise(Database& db, const ExerciseRecord& record)
{
    // Selecting the major muscle only refreshes buttons (that is all currentRowChanged is
    // connected to), so the specific list is reloaded explicitly below. This must happen after
    // this selection so the right group's muscles are listed.
    SelectEntry(lstMajorMuscle, record.muscleGroup);
    SelectEntry(lstEquipment, record.equipmentType);
    SelectEntry(lstPosition, record.position);
    // A null field leaves the box's current text as it is.
    if (!record.description.isNull())
        txtDescription->setPlainText(record.description);
    if (!record.benefit.isNull())
        txtBenefit->setPlainText(record.benefit);
    LoadMusclesOfGroup(db, majorMuscle());
    SelectEntry(lstSpecificMuscle, record.muscle);
}

QString ExercisePages::majorMuscle() const
{
    // Gives the none item's text when that is selected, and a null text when the list has no
    // current item.
    return SelectedEntry(lstMajorMuscle);
}

QString ExercisePages::specificMuscle() const
{
    return SelectedEntry(lstSpecificMuscle);
}

QString ExercisePages::equipment() const
{
    return SelectedEntry(lstEquipment);
}

QString ExercisePages::position() const
{
    return SelectedEntry(lstPosition);
}

QString ExercisePages::benefit() const
{
    return txtBenefit->toPlainText();
}

QString ExercisePages::description() const
{
    return txtDescription->toPlainText();
}

void ExercisePages::fillRecord(ExerciseRecord& record) const
{
    // Values are copied as shown, so a none item still selected is stored as its text.
    record.muscleGroup = majorMuscle();
    record.muscle = specificMuscle();
    record.equipmentType = equipment();
    record.position = position();
    record.description = description();
    record.benefit = benefit();
}

Entries ExercisePages::entries(const QString& name) const
{
    // The members are filled by position, so this order must match the order of Entries' members.
    return {name,       majorMuscle(), specificMuscle(), equipment(),
            position(), benefit(),     description()};
}
