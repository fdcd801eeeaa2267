// The guard between database errors and the windows, and the last resort in
// the event loop: an error shows in the one message form, and an error that
// escapes a slot is reported while the program goes on.
#include "app/Guard.h"
#include "data/DbError.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

class tst_guard : public QObject
{
    Q_OBJECT

private slots:
    void guardedShowsTheOneForm_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("runs to its end") << false << true << QStringList();
        QTest::newRow("engine error")
            << true << false
            << QStringList{QStringLiteral("An error occurred loading the routines.\n\n") +
                           DbError(DbErrorCode::Damaged).text()};
    }

    void guardedShowsTheOneForm()
    {
        QFETCH(bool, fails);
        QFETCH(bool, result);
        QFETCH(QStringList, shown);
        ScopedScriptedPrompt prompt;
        bool finished = false;
        const bool ran =
            Guarded(nullptr, QStringLiteral("An error occurred loading the routines."), [&] {
                if (fails)
                    throw DbError(DbErrorCode::Damaged);
                finished = true;
            });
        QCOMPARE(ran, result);
        QCOMPARE(finished, result);
        QCOMPARE(prompt->texts(), shown);
        if (!shown.isEmpty())
            QCOMPARE(prompt->last().icon, Prompt::Icon::Critical);
    }

    void guardedHandsTheErrorToTheWindow()
    {
        ScopedScriptedPrompt prompt;
        int number = 0;
        QVERIFY(!Guarded([] { throw DbError(DbErrorCode::Overflow); },
                         [&](const DbError& error) { number = error.number(); }));
        QCOMPARE(number, static_cast<int>(DbErrorCode::Overflow));
        QVERIFY(prompt->texts().isEmpty());
        // Other errors are not the guard's: they go on to the last resort.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, Guarded(nullptr, QString(), [] { throw std::runtime_error("x"); }));
    }

    // An error out of a menu item's slot or a timer is reported, asks to be
    // reported, and the event loop goes on with the next event.
    void lastResortKeepsTheProgramGoing_data()
    {
        QTest::addColumn<bool>("engine");
        QTest::newRow("engine error") << true;
        QTest::newRow("other exception") << false;
    }

    void lastResortKeepsTheProgramGoing()
    {
        QFETCH(bool, engine);
        ScopedScriptedPrompt prompt;
        QWidget window;
        auto* item = new QAction(QStringLiteral("Restore"), &window);
        window.addAction(item);
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        connect(item, &QAction::triggered, &window, [engine] {
            if (engine)
                throw DbError(DbErrorCode::ItemNotFound, QStringLiteral("user"));
            throw std::runtime_error("out of order");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bool timerRan = false;
        QTimer::singleShot(0, &window, [&] {
            timerRan = true;
            item->trigger(); // the slot's error passes the timer's event
        });
        QTRY_VERIFY(timerRan);
        QTRY_COMPARE(prompt->asked.size(), 1);
        const QString text = prompt->last().text;
        QVERIFY2(text.startsWith(QStringLiteral("An unexpected error occurred.")),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Please report this.")));
        QVERIFY(text.contains(engine ? QStringLiteral("user") : QStringLiteral("out of order")));

        // The program goes on: the next event is handled.
        bool next = false;
        QTimer::singleShot(0, &window, [&] { next = true; });
        QTRY_VERIFY(next);
    }
};

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    tst_guard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guard.moc"
