// The rules of a routine day's list: "off" and "repeat", "-->", dropping a
// program, "<--", and the order of the entries.
#include "ui/catalogue/DayList.h"

#include <QtTest>

namespace {

// The two markers a day can hold in place of programs.
const QString kOff = QStringLiteral("off");
const QString kRepeat = QStringLiteral("repeat");

// A one-entry list of "off" or "repeat" is set as the marker, because adding "off" replaces the
// whole list. Any other list is added entry by entry, so Alphabetical order sorts it as it goes.
// The selection is applied last, so its index refers to the final order; -1 means nothing is
// selected.
DayList dayWith(DayList::Order order, const QStringList& entries, int selected)
{
    DayList day(order);
    if (entries.size() == 1 && (entries.constFirst() == kOff || entries.constFirst() == kRepeat))
        day.setMarker(entries.constFirst());
    else
        for (const QString& entry : entries)
            day.add(entry);
    day.select(selected);
    return day;
}

} // namespace

class tst_DayList : public QObject
{
    Q_OBJECT

private slots:
    // One action on a day: "add X" ("-->"), "drop X" (the answer to the
    // repeat question is yes), "drop X, keep repeat" (answered no), "remove"
    // ("<--" on the selected entry).
    void action_data()
    {
        // For each row, selected and selectedAfter are list indexes (-1 for none), asked says
        // whether the repeat question was put, and message is the text returned to show, empty for
        // none.
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message");

        // The expected messages are read from DayList itself, so the rows check which message is
        // returned rather than its wording.
        const QString duplicate = DayList::duplicateProgram();
        const QString notAdded = DayList::programNotAdded();
        const QString selectFirst = DayList::selectBeforeRemoving();
        const QString cantRemoveOff = DayList::cannotRemoveOff();
        const QStringList off{kOff};
        const QStringList repeat{kRepeat};
        const QStringList chest{"Chest"};
        const QStringList chestBack{"Chest", "Back"};
        // clang-format off
        QTest::newRow("--> replaces off") << false << off << 0 << "add Chest" << chest << -1 << false << "";
        QTest::newRow("--> replaces repeat unasked") << false << repeat << 0 << "add Chest" << chest << -1 << false << "";
        QTest::newRow("--> appends") << false << chest << 0 << "add Back" << chestBack << 0 << false << "";
        QTest::newRow("--> adds a program twice") << false << chest << -1 << "add Chest" << QStringList{"Chest", "Chest"} << -1 << false << "";
        QTest::newRow("--> with nothing clicked") << false << off << 0 << "add " << off << 0 << false << "";
        QTest::newRow("--> of a program named off") << false << chestBack << 1 << "add off" << off << 0 << false << "";
        // The selection follows its entry: Legs is at index 1, Chest sorts in before it, and Legs
        // and the selection move to index 2.
        QTest::newRow("--> sorted, keeps the selection") << true << QStringList{"Back", "Legs"} << 1 << "add Chest" << QStringList{"Back", "Chest", "Legs"} << 2 << false << "";
        // Sorting ignores letter case, so "arms" < "Back" < "Legs".
        QTest::newRow("--> sorted, letter case aside") << true << QStringList{"arms", "Legs"} << -1 << "add Back" << QStringList{"arms", "Back", "Legs"} << -1 << false << "";
        QTest::newRow("drop on off") << false << off << 0 << "drop Chest" << chest << -1 << false << "";
        QTest::newRow("drop on repeat, yes") << false << repeat << 0 << "drop Chest" << chest << -1 << true << "";
        QTest::newRow("drop on repeat, no") << false << repeat << 0 << "drop Chest, keep repeat" << repeat << 0 << true << notAdded;
        QTest::newRow("drop repeat on repeat asks too") << false << repeat << 0 << "drop repeat, keep repeat" << repeat << 0 << true << notAdded;
        // Unlike "-->", dropping refuses a program already on the day and leaves the list and
        // selection untouched.
        QTest::newRow("drop a duplicate") << false << chestBack << -1 << "drop Back" << chestBack << -1 << false << duplicate;
        // The duplicate check is case-sensitive: "chest" is not "Chest", so it is appended.
        QTest::newRow("drop letter case counts") << false << chest << -1 << "drop chest" << QStringList{"Chest", "chest"} << -1 << false << "";
        QTest::newRow("drop off empties the day") << false << chestBack << 0 << "drop off" << off << 0 << false << "";
        QTest::newRow("drop repeat empties the day") << false << chestBack << 0 << "drop repeat" << repeat << 0 << false << "";
        QTest::newRow("drop appends in added order") << false << QStringList{"Legs"} << -1 << "drop Arms" << QStringList{"Legs", "Arms"} << -1 << false << "";
        QTest::newRow("drop sorted") << true << QStringList{"Legs"} << -1 << "drop Arms" << QStringList{"Arms", "Legs"} << -1 << false << "";
        QTest::newRow("<-- nothing selected") << false << chestBack << -1 << "remove" << chestBack << -1 << false << selectFirst;
        QTest::newRow("<-- off") << false << off << 0 << "remove" << off << 0 << false << cantRemoveOff;
        // Removing the last program leaves "off" with nothing selected.
        QTest::newRow("<-- the only program") << false << chest << 0 << "remove" << off << -1 << false << "";
        QTest::newRow("<-- repeat") << false << repeat << 0 << "remove" << off << -1 << false << "";
        QTest::newRow("<-- one of two") << false << chestBack << 0 << "remove" << QStringList{"Back"} << -1 << false << "";
        // clang-format on
    }

    // Each row builds its day through dayWith, runs one action and compares the list, the
    // selection, whether the repeat question was asked and the returned message.
    void action()
    {
        QFETCH(bool, alphabetical);
        QFETCH(QStringList, before);
        QFETCH(int, selected);
        QFETCH(QString, action);
        QFETCH(QStringList, after);
        QFETCH(int, selectedAfter);
        QFETCH(bool, asked);
        QFETCH(QString, message);

        DayList day = dayWith(alphabetical ? DayList::Order::Alphabetical : DayList::Order::Added,
                              before, selected);
        QString shown;
        bool wasAsked = false;
        // Only remove and drop return a message; an add leaves shown empty, which matches the
        // empty message of every "-->" row.
        if (action == QLatin1String("remove")) {
            shown = day.removeSelected();
        } else if (action.startsWith(QLatin1String("add "))) {
            // mid(4) skips "add "; "add " alone passes an empty name, as when nothing is clicked.
            day.add(action.mid(4));
        } else {
            // mid(5) skips "drop " and the suffix is cut off, so "drop Chest, keep repeat" drops
            // "Chest" with keep true.
            const bool keep = action.endsWith(QLatin1String(", keep repeat"));
            const QString program = action.mid(5).remove(QStringLiteral(", keep repeat"));
            // The repeat question is queried before the drop, as the window would ask it. drop's
            // second argument is the answer: true removes the repeat marker.
            wasAsked = day.askRemoveRepeat();
            shown = day.drop(program, !keep);
        }
        QCOMPARE(day.entries(), after);
        QCOMPARE(day.selected(), selectedAfter);
        QCOMPARE(wasAsked, asked);
        QCOMPARE(shown, message);
    }

    void loadingASavedDay_data()
    {
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no rows is off") << true << QStringList() << QStringList{kOff};
        QTest::newRow("sorted") << true << QStringList{"Legs", "Chest"}
                                << QStringList{"Chest", "Legs"};
        QTest::newRow("added order")
            << false << QStringList{"Legs", "Chest"} << QStringList{"Legs", "Chest"};
        QTest::newRow("a program twice")
            << true << QStringList{"Legs", "Chest", "Legs"} << QStringList{"Chest", "Legs", "Legs"};
        QTest::newRow("repeat") << true << QStringList{kRepeat} << QStringList{kRepeat};
    }

    // "Leftover" is added first so the test shows that load replaces earlier entries rather than
    // adding to them. Every row expects the first entry selected afterwards.
    void loadingASavedDay()
    {
        QFETCH(bool, alphabetical);
        QFETCH(QStringList, saved);
        QFETCH(QStringList, shown);
        DayList day(alphabetical ? DayList::Order::Alphabetical : DayList::Order::Added);
        day.add(QStringLiteral("Leftover"));
        day.load(saved);
        QCOMPARE(day.entries(), shown);
        QCOMPARE(day.selected(), 0);
    }
};

QTEST_APPLESS_MAIN(tst_DayList)
#include "tst_daylist.moc"
