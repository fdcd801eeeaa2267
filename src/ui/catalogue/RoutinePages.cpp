/*
 * Builds the pages that the routine wizards share: an overview page with a two-column tree of
 * programs, and seven day pages, each with an icon list of programs, two arrow buttons and a day
 * list. There are eight program models, one per list view (index 0 is the overview, 1 to 7 are the
 * days), and LoadPrograms fills them all together. The DayList objects in m_days hold each day's
 * entries and selection, and showDay copies one of them into its widget after every change.
 * Clicks, the arrow buttons and drops go through the named handler methods, which edit m_days and
 * then redraw that day. m_clickedProgram is the shared choice that "-->" adds.
 */
#include "ui/catalogue/RoutinePages.h"

#include "app/ElidedNames.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/DbError.h"
#include "data/RoutineQueries.h"
#include "data/SharedTables.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace {

// The design's measures, in twips.
constexpr int kArrowWidth = 390;
constexpr int kArrowHeight = 360;
// The program list and day list widths are also the stretch factors of the day page's grid
// columns, so the two lists keep the 2550:1560 ratio when resized.
constexpr int kProgramsWidth = 2550;
constexpr int kDayListWidth = 1560;
constexpr int kListHeight = 1425;
constexpr int kOverviewHeight = 2025;

// A program list's items: a drag carries the program's name.
class ProgramModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QStringList mimeTypes() const override
    {
        // The custom type comes first so that day lists recognise the drag; the plain text copy of
        // the name lets text targets take it too.
        return {RoutineWizard::programMimeType(), QStringLiteral("text/plain")};
    }

    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        if (indexes.isEmpty())
            return nullptr;
        // Only the first index's row is used, and always its column 0, so a drag started on any
        // column carries the program's name.
        const QString program = item(indexes.constFirst().row(), 0)->text();
        // The returned object belongs to the drag that asked for it.
        auto* data = new QMimeData;
        data->setData(RoutineWizard::programMimeType(), program.toUtf8());
        data->setText(program);
        return data;
    }
};

// A day's list: it takes programs dropped from a program list, and leaves what
// a drop does to the wizard.
class DayListWidget : public QListWidget
{
public:
    using QListWidget::QListWidget;
    // Set by buildDayPage; while it is empty, drops are still accepted but have no effect.
    std::function<void(const QString&)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Both enter and move must accept the custom type, or the cursor shows no-drop and
        // dropEvent is never delivered.
        if (event->mimeData()->hasFormat(RoutineWizard::programMimeType()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (event->mimeData()->hasFormat(RoutineWizard::programMimeType()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dropEvent(QDropEvent* event) override
    {
        if (!event->mimeData()->hasFormat(RoutineWizard::programMimeType())) {
            event->ignore();
            return;
        }
        const QString program =
            QString::fromUtf8(event->mimeData()->data(RoutineWizard::programMimeType()));
        event->acceptProposedAction();
        // After the drag has ended: the drop may ask a question.
        QTimer::singleShot(0, this, [this, program] {
            if (onDrop)
                onDrop(program);
        });
    }
};

QIcon programIcon()
{
    return ProgramIcon(QStringLiteral("icons/program.svg"));
}

// Works on the copy it is given: the button's own font made bold at 8.25 points.
QFont arrowFont(QFont font)
{
    font.setBold(true);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

QString RoutineWizard::programMimeType()
{
    return QStringLiteral("application/x-liftwise-program");
}

RoutineWizard::RoutineWizard(const QString& name, const QString& title, int pageCount,
                             const Pages& pages, QWidget* parent)
    : WizardFrame(name, title, pageCount, parent), m_pages(pages)
{
    // One DayList per day, at index d - 1, all built with the pages' order.
    for (int d = 0; d < kDays; ++d)
        m_days.append(DayList(pages.order));
    // kDays + 1 models: 0 for the overview and 1 to 7 for the day pages, so sorting the overview
    // never reorders a day's list; each model is parented to the wizard.
    for (int i = 0; i <= kDays; ++i)
        m_programModels.append(new ProgramModel(0, 2, this));
    // The overview must be built first so that m_programViews holds it at index 0 and day d's view
    // at index d, which is what lvPrograms(index) relies on.
    buildOverviewPage();
    for (int d = 1; d <= kDays; ++d)
        buildDayPage(d);
}

QList<QStringList> RoutineWizard::dayEntries() const
{
    QList<QStringList> days;
    for (const DayList& day : m_days)
        days << day.entries();
    return days;
}

void RoutineWizard::buildOverviewPage()
{
    auto* view = new QTreeView(pageContent(m_pages.overview));
    view->setObjectName(QStringLiteral("lvPrograms0"));
    view->setAccessibleName(QStringLiteral("Available programs"));
    view->setModel(m_programModels.at(0));
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // 4590 twips is about 3.2 inches wide; the height uses the shared overview measure.
    view->setMinimumSize(TwipsToPixels(4590, logicalDpiX()),
                         TwipsToPixels(kOverviewHeight, logicalDpiY()));
    // Each column half the list's width; a click on a header sorts by it.
    view->header()->setSectionResizeMode(QHeaderView::Stretch);
    view->header()->setSectionsClickable(true);
    // The sort indicator stays hidden until the first header click, when lvPrograms_ColumnClick
    // shows it.
    view->header()->setSortIndicatorShown(false);
    // The model is sorted by hand rather than through the view's own sorting, so the single
    // m_sortOrder toggle decides the direction.
    connect(view->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvPrograms_ColumnClick(0, column); });
    m_programViews.append(view);

    setPageColumn(m_pages.overview, {view}, false);
}

void RoutineWizard::buildDayPage(int d)
{
    // index is zero-based and picks m_days, the day list, the buttons and the object names; d is
    // one-based and picks the program model and its view.
    const int index = d - 1;
    QWidget* content = pageContent(m_pages.firstDay + index);
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();

    auto* frame = new QGroupBox(QStringLiteral("Move the programs to this day's list"), content);
    frame->setObjectName(QStringLiteral("Frame1%1").arg(index));

    auto* view = new QListView(frame);
    view->setObjectName(QStringLiteral("lvPrograms%1").arg(d));
    view->setAccessibleName(QStringLiteral("Available programs"));
    view->setModel(m_programModels.at(d));
    view->setViewMode(QListView::IconMode);
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setWordWrap(true);
    view->setIconSize(QSize(32, 32));
    // Each grid cell is 14 average characters wide and tall enough for a 32-pixel icon plus three
    // lines of text, so wrapped names fit under their icons.
    view->setGridSize(QSize(view->fontMetrics().averageCharWidth() * 14,
                            32 + view->fontMetrics().lineSpacing() * 3));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setDragEnabled(true);
    // Programs can only be dragged out of this list; nothing can be dropped on it or moved within
    // it.
    view->setDragDropMode(QAbstractItemView::DragOnly);
    view->setMinimumSize(TwipsToPixels(kProgramsWidth, dpiX), TwipsToPixels(kListHeight, dpiY));
    m_programViews.append(view);

    auto* programsLabel = new QLabel(QStringLiteral("&Available programs..."), frame);
    programsLabel->setObjectName(QStringLiteral("lblPrograms%1").arg(index));
    programsLabel->setBuddy(view);

    auto* add = new QPushButton(QStringLiteral("-->"), frame);
    add->setObjectName(QStringLiteral("cmdAdd%1").arg(index));
    add->setAccessibleName(QStringLiteral("Add the program to the day"));
    add->setToolTip(QStringLiteral("Add the program you clicked to this day"));
    auto* move = new QPushButton(QStringLiteral("<--"), frame);
    move->setObjectName(QStringLiteral("cmdMove%1").arg(index));
    move->setAccessibleName(QStringLiteral("Remove the program from the day"));
    move->setToolTip(QStringLiteral("Remove the selected entry from this day"));
    // Each arrow button gets at least the design size but grows to its size hint, so the bold text
    // is not clipped at larger fonts.
    for (QPushButton* button : {add, move}) {
        button->setFont(arrowFont(button->font()));
        button->setFixedSize(
            std::max(TwipsToPixels(kArrowWidth, dpiX), button->sizeHint().width()),
            std::max(TwipsToPixels(kArrowHeight, dpiY), button->sizeHint().height()));
    }
    m_addButtons.append(add);
    m_moveButtons.append(move);

    auto* list = new DayListWidget(frame);
    list->setObjectName(QStringLiteral("lstDays%1").arg(index));
    list->setAccessibleName(QStringLiteral("Day %1").arg(d));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Drops are handled by DayListWidget::dropEvent rather than by the list inserting items
    // itself, so the list's rows come only from showDay.
    list->setDragDropMode(QAbstractItemView::DropOnly);
    list->viewport()->setAcceptDrops(true);
    list->setDropIndicatorShown(false);
    list->setMinimumSize(TwipsToPixels(kDayListWidth, dpiX), TwipsToPixels(kListHeight, dpiY));
    // index is captured so that the drop edits m_days[index].
    list->onDrop = [this, index](const QString& program) { lstDays_DragDrop(index, program); };
    ElideLongNames(list);
    m_dayLists.append(list);

    auto* listLabel =
        new QLabel(m_pages.numberedDayLabels ? QStringLiteral("Day %1 &programs...").arg(d)
                                             : QStringLiteral("This day's &list"),
                   frame);
    listLabel->setObjectName(QStringLiteral("lblDay%1").arg(index));
    listLabel->setBuddy(list);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(add);
    arrows->addWidget(move);
    arrows->addStretch();

    auto* grid = new QGridLayout(frame);
    grid->addWidget(programsLabel, 0, 0);
    grid->addWidget(listLabel, 0, 2);
    grid->addWidget(view, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(list, 1, 2);
    // The arrow column 1 has no stretch, so only the two lists share the extra width.
    grid->setColumnStretch(0, kProgramsWidth);
    grid->setColumnStretch(2, kDayListWidth);
    grid->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // The program last clicked, by mouse or by the arrow keys.
    connect(view, &QListView::clicked, this, [this, view](const QModelIndex& at) {
        // Column 0 of the clicked row, so a click anywhere on the item gives the program's name.
        lvPrograms_ItemClick(view->model()->index(at.row(), 0).data().toString());
    });
    // Also catches selection moved by the arrow keys, which emit no clicked signal.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
        // The list shows the first column only: its item is the one selected.
        // With nothing selected there is no program for "-->" to add.
        const QModelIndexList items = view->selectionModel()->selectedIndexes();
        if (items.isEmpty())
            m_clickedProgram.clear();
        else
            lvPrograms_ItemClick(
                view->model()->index(items.constFirst().row(), 0).data().toString());
    });
    connect(add, &QPushButton::clicked, this, [this, index] { cmdAdd_Click(index); });
    connect(move, &QPushButton::clicked, this, [this, index] { cmdMove_Click(index); });
    // The DayList keeps the selected row itself (-1 for none) so that showDay can restore it after
    // rebuilding the widget.
    connect(list, &QListWidget::itemSelectionChanged, this, [this, index, list] {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        m_days[index].select(chosen.isEmpty() ? -1 : list->row(chosen.constFirst()));
    });
    InstallWhatsThis(view);
}

void RoutineWizard::LoadPrograms()
{
    BusyPointer busy;
    const QIcon icon = programIcon();
    for (QStandardItemModel* model : m_programModels) {
        // Emptying every model first keeps a second load from doubling the rows.
        model->setRowCount(0);
        model->setHorizontalHeaderLabels(
            {QStringLiteral("Programs"), QStringLiteral("Description")});
    }
    // An error reading the list goes to the second callable, which shows a message.
    Guarded(
        [&] {
            for (const ProgramListEntry& program : ProgramList(Tables().database())) {
                // A null description becomes an empty string, so the tooltip is then just the
                // name.
                const QString description =
                    program.description.isNull() ? QString() : program.description.toString();
                for (QStandardItemModel* model : m_programModels) {
                    // New items for every model: a QStandardItem can belong to only one model, so
                    // each program's row is created eight times.
                    auto* name = new QStandardItem(icon, program.name);
                    // The whole name first: a long one is cut short in the view.
                    name->setToolTip(description.isEmpty()
                                         ? program.name
                                         : program.name + QLatin1Char('\n') + description);
                    // Only the name item can be dragged; the drag data is taken from column 0
                    // anyway.
                    name->setDragEnabled(true);
                    name->setDropEnabled(false);
                    name->setEditable(false);
                    auto* text = new QStandardItem(description);
                    text->setToolTip(description);
                    text->setEditable(false);
                    model->appendRow({name, text});
                }
            }
        },
        [this](const DbError& error) {
            // The lists keep what was read; the wizard stays usable with it.
            ShowError(this, GuardMessage(QStringLiteral("An error occurred building the list of "
                                                        "programs."),
                                         error) +
                                QStringLiteral("\n\nPlease report this."));
        });
}

void RoutineWizard::NewRoutine()
{
    for (int d = 1; d <= kDays; ++d) {
        // Days 1 to 6 (d < kDays) start as off and day 7 as repeat.
        m_days[d - 1].setMarker(d < kDays ? DayList::off() : DayList::repeat());
        showDay(d);
    }
}

void RoutineWizard::loadDays(const QList<QStringList>& days)
{
    for (int d = 1; d <= kDays; ++d) {
        // value() gives an empty list for any day beyond the end of `days`.
        m_days[d - 1].load(days.value(d - 1));
        showDay(d);
    }
}

int RoutineWizard::dayOfPage(int n) const
{
    // With firstDay 3, page 5 gives day 3; page 2 gives -0 and page 10 gives 8, both outside 1 to
    // 7, so 0.
    const int d = n - m_pages.firstDay + 1;
    return d >= 1 && d <= kDays ? d : 0;
}

QStringList RoutineWizard::dayPageText(int d, bool markerNote)
{
    // The empty QString is the blank line between the heading and the instruction.
    QStringList lines{QStringLiteral("Day %1").arg(d), QString(),
                      QStringLiteral("Select the program(s) to be included in Day %1.").arg(d)};
    if (markerNote)
        lines << QStringLiteral("(Use 'off' to indicate that there is no workout. Use 'repeat' "
                                "to indicate")
              << QStringLiteral("the end of workout.)");
    return lines;
}

QPlainTextEdit* RoutineWizard::makeDescriptionBox(QWidget* page)
{
    auto* box = new QPlainTextEdit(page);
    box->setObjectName(QStringLiteral("txtDescription"));
    box->setAccessibleName(QStringLiteral("Description"));
    // Tab moves the focus rather than inserting a tab character.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(box, &QPlainTextEdit::textChanged, this, [this] {
        // Text set while the pages are built or loaded, before the wizard is shown, does not touch
        // the buttons.
        if (isVisible())
            UpdateWizardButtons();
    });
    // eventFilter finds the boxes to select through this list.
    m_descriptionBoxes.append(box);
    return box;
}

QPlainTextEdit* RoutineWizard::buildDescriptionPage(int n)
{
    QPlainTextEdit* box = makeDescriptionBox(pageContent(n));
    auto* label = new QLabel(QStringLiteral("&Description:"), pageContent(n));
    label->setBuddy(box);
    setPageColumn(n, {label, box}, false);
    return box;
}

bool RoutineWizard::eventFilter(QObject* watched, QEvent* event)
{
    // The frame sees every event of the program first (key preview).
    if (event->type() == QEvent::FocusIn) {
        // as_const keeps the loop from detaching the shared list.
        for (QPlainTextEdit* box : std::as_const(m_descriptionBoxes))
            if (watched == box)
                // Later, so that the click that brought the focus does not undo it.
                QTimer::singleShot(0, box, &QPlainTextEdit::selectAll);
    }
    // The event is always passed on; this filter never consumes it.
    return WizardFrame::eventFilter(watched, event);
}

void RoutineWizard::EnterWizardPage(int)
{
    // Entering any page forgets the choice, so "-->" on one day cannot add a program picked on
    // another page.
    m_clickedProgram.clear();
}

void RoutineWizard::lvPrograms_ItemClick(const QString& program)
{
    m_clickedProgram = program;
}

void RoutineWizard::lvPrograms_ColumnClick(int index, int column)
{
    // qobject_cast gives null for the day pages' QListViews, so only the overview's header gets an
    // indicator; its model is sorted either way.
    auto* view = qobject_cast<QTreeView*>(lvPrograms(index));
    // One toggle for all columns, starting from descending so the first click sorts ascending;
    // clicking Programs and then Description sorts Programs ascending and then Description
    // descending.
    m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_programModels.at(index)->sort(column, m_sortOrder);
    if (view) {
        view->header()->setSortIndicator(column, m_sortOrder);
        view->header()->setSortIndicatorShown(true);
    }
}

void RoutineWizard::cmdAdd_Click(int index)
{
    // An empty choice is passed on as it is; what an add accepts is DayList's rule.
    m_days[index].add(m_clickedProgram);
    m_clickedProgram.clear();
    showDay(index + 1);
    // Clearing the selection also fires selectionChanged, which clears m_clickedProgram again, so
    // the added program is not chosen a second time.
    lvPrograms(index + 1)->clearSelection();
}

void RoutineWizard::cmdMove_Click(int index)
{
    // A non-empty result is the reason the removal was refused.
    const QString refusal = m_days[index].removeSelected();
    if (!refusal.isEmpty())
        ShowInformation(this, refusal);
    showDay(index + 1);
}

void RoutineWizard::lstDays_DragDrop(int index, const QString& program)
{
    DayList& day = m_days[index];
    // The question is asked only when the day says it is needed; otherwise removeRepeat is false
    // and no dialog appears.
    const bool removeRepeat =
        day.askRemoveRepeat() &&
        AskYesNo(this, DayList::removeRepeatQuestion(), DayList::removeRepeatTitle());
    const QString message = day.drop(program, removeRepeat);
    if (!message.isEmpty())
        ShowInformation(this, message);
    showDay(index + 1);
    // The drag has used up the choice: "-->" adds only a program clicked after it.
    m_clickedProgram.clear();
    lvPrograms(index + 1)->clearSelection();
}

void RoutineWizard::showDay(int d)
{
    QListWidget* list = m_dayLists.at(d - 1);
    const DayList& day = m_days.at(d - 1);
    // Signals are blocked so that clearing and refilling the list does not fire
    // itemSelectionChanged, which would overwrite the DayList's selection with -1.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(day.entries());
    // With a negative selection no row is made current.
    if (day.selected() >= 0)
        list->setCurrentRow(day.selected());
}
