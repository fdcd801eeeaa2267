// Deleting a trainee: the user, growth and setsAndReps rows go together or not
// at all, other trainees' rows stay; a deletion that went through is reported
// as done; the diary file's name and the question that names it.
#include "app/ProgramDirectory.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "support/TestEnv.h"
#include "ui/diary/DiaryFile.h"
#include "ui/main/TraineeDeletion.h"
#include "ui/main/frmTrainees.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The three tables that hold a trainee's rows, in the order census and the checks walk them;
// census skips any table the database lacks, so a dropped table only gives fewer lines.
const QStringList kTables = {QStringLiteral("user"), QStringLiteral("growth"),
                             QStringLiteral("setsAndReps")};

// Trainees whose names differ from "Bob" only in case or a trailing blank, an
// empty name and a Null one.
const QList<QVariant> kNames = {
    QStringLiteral("Bob"), QStringLiteral("bob"), QStringLiteral("Bob "),
    QStringLiteral("Ann"), QString(""),           QVariant()};

// Every trainee of kNames gets one user row and two growth and two setsAndReps
// rows, the trainees' rows interleaved.
void addRows(Database& db)
{
    // All 30 inserts (6 user rows, then 12 growth and 12 setsAndReps rows) run inside one
    // transaction and are committed together at the end.
    DbTransaction transaction(db);
    for (const QVariant& name : kNames)
        db.exec(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine]) VALUES (?, ?)"),
                {name, QStringLiteral("(none)")});
    // Each round writes one row per trainee before the next round starts, so a trainee's two
    // growth rows and two setsAndReps rows are never adjacent. The date suffix is round + 1 and
    // the weight is 80 + round.
    for (int round = 0; round < 2; ++round) {
        for (const QVariant& name : kNames) {
            db.exec(QStringLiteral("INSERT INTO [growth] ([LikesToBeCalled], [Date], [Weight]) "
                                   "VALUES (?, ?, ?)"),
                    {name, QStringLiteral("2024-01-0%1").arg(round + 1), 80 + round});
            db.exec(
                QStringLiteral("INSERT INTO [setsAndReps] ([LikesToBeCalled], [Date], "
                               "[ExerciseNickName], [Sets]) VALUES (?, ?, ?, ?)"),
                {name, QStringLiteral("2024-01-0%1").arg(round + 1), QStringLiteral("Squat"), 3});
        }
    }
    transaction.commit();
}

// Rows of `table` whose LikesToBeCalled is `name` (a null QVariant: Null).
int rowsOf(const Database& db, const QString& table, const QVariant& name)
{
    // A Null name needs IS NULL, because in SQL "= ?" bound to Null matches no row; in that case
    // no parameter is bound at all.
    const QString condition = name.isNull() ? QStringLiteral("[LikesToBeCalled] IS NULL")
                                            : QStringLiteral("[LikesToBeCalled] = ?");
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT count(*) From [%1] Where %2").arg(table, condition),
                name.isNull() ? QVariantList() : QVariantList{name});
    // count(*) always yields exactly one row, so next() lands on it without a check.
    q.next();
    return q.value(0).toInt();
}

// "table:name=count" for every table and name, to compare whole states.
QStringList census(const Database& db)
{
    // Lines look like "user:[Bob]=1" or "growth:<null>=2". The brackets keep "Bob", "Bob " and the
    // empty name apart in the text.
    QStringList lines;
    for (const QString& table : kTables)
        if (db.hasTable(table))
            for (const QVariant& name : kNames)
                lines << QStringLiteral("%1:%2=%3")
                             .arg(table, name.isNull() ? QStringLiteral("<null>")
                                                       : u'[' + name.toString() + u']')
                             .arg(rowsOf(db, table, name));
    return lines;
}

} // namespace

class tst_TraineeDeletion : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and clears the requery hook set in
    // aDoneDeletionIsReportedDone, so a throwing hook never reaches a later test.
    void cleanup() { RecordSet::setRequeryFault(nullptr); }

    void deletesExactlyTheTraineesRows_data()
    {
        // Each row deletes one name from the database addRows fills. "bob" and "Bob " check that
        // matching is exact, with no folding of case or trailing blanks.
        QTest::addColumn<QString>("trainee");
        // clang-format off
        QTest::newRow("Bob") << "Bob";
        QTest::newRow("differs only in case") << "bob";
        QTest::newRow("trailing blank") << "Bob ";
        QTest::newRow("empty name matches no row") << "";
        // clang-format on
    }
    void deletesExactlyTheTraineesRows()
    {
        QFETCH(QString, trainee);
        TestEnv env;
        Database db = Database::open(env.dbPath());
        addRows(db);

        // This runs with all six trainees present, and their rows are interleaved.
        DeleteTraineeRows(db, trainee);

        for (const QString& table : kTables) {
            for (const QVariant& name : kNames) {
                // Only a non-null name exactly equal to the trainee loses its rows. An empty
                // trainee removes nothing, not even the row whose name is empty. For example,
                // deleting "bob" empties only "bob", while "Bob" and "Bob " keep all their rows.
                const bool gone =
                    !trainee.isEmpty() && !name.isNull() && name.toString() == trainee;
                // The counts addRows leaves are 1 user row and 2 rows in each other table.
                const int expected = gone ? 0 : (table == QLatin1String("user") ? 1 : 2);
                QVERIFY2(rowsOf(db, table, name) == expected,
                         qPrintable(table + QStringLiteral(" of [") + name.toString() + u']'));
            }
        }
    }

    void aFailureMidwayDeletesNothing_data()
    {
        // A trigger row aborts every delete on that table. The drop row removes growth altogether,
        // and the read-only row opens the database so that no write can succeed.
        QTest::addColumn<QString>("failure");
        // clang-format off
        QTest::newRow("growth refuses") << "trigger growth";
        // By the row's name, this refusal comes after the other two tables have been handled.
        // Their deletions must then be undone as well.
        QTest::newRow("setsAndReps refuses, the last step") << "trigger setsAndReps";
        QTest::newRow("growth table missing") << "drop growth";
        QTest::newRow("read-only database") << "read-only";
        // clang-format on
    }
    void aFailureMidwayDeletesNothing()
    {
        QFETCH(QString, failure);
        TestEnv env;
        {
            // setup lives only in this block and goes out of scope before the database is opened
            // again in the mode under test.
            Database setup = Database::open(env.dbPath());
            addRows(setup);
            // mid(8) strips the eight characters of "trigger ", which leaves the table name.
            // RAISE(ABORT) fires before any row of that table is deleted.
            if (failure.startsWith(QLatin1String("trigger ")))
                setup.exec(QStringLiteral("CREATE TRIGGER [refuse] BEFORE DELETE ON [%1] "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(failure.mid(8)));
            if (failure == QLatin1String("drop growth"))
                setup.exec(QStringLiteral("DROP TABLE [growth]"));
        }
        const bool readOnly = failure == QLatin1String("read-only");
        // In read-only mode the open itself is expected to work, and only the deletion should
        // throw.
        Database db = Database::open(env.dbPath(), readOnly ? Database::Mode::ReadOnly
                                                            : Database::Mode::ReadWrite);
        // This snapshot of every per-name count is the state the failed deletion must leave
        // unchanged.
        const QStringList before = census(db);

        // DbError must reach the caller, and the census must match the snapshot. Any table already
        // cleared of Bob before the failing step therefore has to get its rows back.
        QVERIFY_THROWS_EXCEPTION(DbError, DeleteTraineeRows(db, QStringLiteral("Bob")));
        QCOMPARE(census(db), before);

        // Nothing of the failed attempt stays open: once the cause is gone the
        // deletion goes through.
        if (failure.startsWith(QLatin1String("trigger "))) {
            // The retry uses the same connection, so it succeeds only if the failed attempt left
            // no transaction behind. "bob" keeping its 2 rows shows that the retry removed Bob
            // alone.
            db.exec(QStringLiteral("DROP TRIGGER [refuse]"));
            DeleteTraineeRows(db, QStringLiteral("Bob"));
            for (const QString& table : kTables)
                QCOMPARE(rowsOf(db, table, QStringLiteral("Bob")), 0);
            QCOMPARE(rowsOf(db, QStringLiteral("setsAndReps"), QStringLiteral("bob")), 2);
        }
    }

    // Edit > Delete in the main window: once the rows are gone, the deletion is
    // reported as done and the trainee leaves the list, even when a shared
    // cursor of the three tables then fails to read its rows again.
    void aDoneDeletionIsReportedDone_data()
    {
        // The table whose shared cursor throws when it reads its rows again after the deletion;
        // the no-failure row matches no table.
        QTest::addColumn<QString>("failingTable");
        // clang-format off
        QTest::newRow("no failure") << "";
        QTest::newRow("user cursor fails to read again") << "user";
        QTest::newRow("growth cursor fails to read again") << "growth";
        QTest::newRow("setsAndReps cursor fails to read again") << "setsAndReps";
        // clang-format on
    }
    void aDoneDeletionIsReportedDone()
    {
        QFETCH(QString, failingTable);
        TestEnv env;
        {
            Database setup = Database::open(env.dbPath());
            addRows(setup);
        }
        // The application starts hidden and on the database TestEnv prepared above, and it must
        // reach Ready before the main window is used.
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        auto* list = main->findChild<QComboBox*>(QStringLiteral("cboTrainee"));
        QVERIFY(list);
        // The selected trainee is the one mnuDelete_Click deletes.
        main->SelectTrainee(QStringLiteral("Bob"));
        QCOMPARE(main->currentTrainee(), QStringLiteral("Bob"));
        // Every shared cursor of the three tables is open, as after a while of use.
        for (const QString& table : kTables)
            Tables().cursor(table);
        // The hook receives the name of a table whose RecordSet reads its rows again. It throws
        // DbError only for this row's table, compared case-insensitively, and lets the others
        // pass.
        RecordSet::setRequeryFault([failingTable](const QString& table) {
            if (table.compare(failingTable, Qt::CaseInsensitive) == 0)
                throw DbError(DbErrorCode::GeneralEngine,
                              QStringLiteral("the rows cannot be read"));
        });

        // A Yes is queued for the confirmation question, so the deletion goes ahead without a
        // visible dialog.
        env.prompt().answer(Prompt::Answer::Yes); // "Are you sure you want to delete Bob?"
        main->mnuDelete_Click();

        // The rows must be gone even though reading a cursor again threw after the delete.
        for (const QString& table : kTables)
            QCOMPARE(rowsOf(Tables().database(), table, QStringLiteral("Bob")), 0);
        QCOMPARE(rowsOf(Tables().database(), QStringLiteral("user"), QStringLiteral("bob")), 1);
        // Exactly two prompts may appear, the question and then the done message, with no error
        // message shown for the failed read.
        QCOMPARE(env.prompt().texts(), (QStringList{DeleteTraineeQuestion(QStringLiteral("Bob")),
                                                    TraineeDeletedMessage(QStringLiteral("Bob"))}));
        // The exact, case-sensitive search keeps the remaining "bob" and "Bob " entries from
        // counting as Bob.
        QCOMPARE(list->findText(QStringLiteral("Bob"), Qt::MatchExactly | Qt::MatchCaseSensitive),
                 -1);
        QVERIFY(main->currentTrainee().isEmpty());
    }

    void diaryQuestionNamesTheDiaryFile()
    {
        QCOMPARE(DeleteDiaryQuestion(QStringLiteral("Bob")),
                 QStringLiteral("Do you want to delete the diary file? (Bob.rtf)"));
        // The question escapes "/" just as DiaryFileName does, so it names the file that would
        // actually be deleted.
        QCOMPARE(DeleteDiaryQuestion(QStringLiteral("a/b")),
                 QStringLiteral("Do you want to delete the diary file? (a%002Fb.rtf)"));
        QCOMPARE(DeleteTraineeQuestion(QStringLiteral("Bob")),
                 QStringLiteral("Are you sure you want to delete Bob?"));
        QCOMPARE(TraineeDeletedMessage(QStringLiteral("Bob")),
                 QStringLiteral("Bob successfully deleted."));
    }

    void diaryFileStaysInTheProgramDirectory_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("fileName");
        // 300 characters, more than the 255-byte limit checked in the test.
        const QString longName(300, u'x');
        // clang-format off
        QTest::newRow("plain") << "Bob" << "Bob.rtf";
        QTest::newRow("blanks and inner dots stay") << "Mr. Bob " << "Mr. Bob .rtf";
        QTest::newRow("underscore stays") << "a_b" << "a_b.rtf";
        // The expected names escape a character as "%" plus four hex digits of its code. A dot is
        // escaped only when it leads the name, so in "../x" the first dot and the slash are
        // escaped and the second dot stays.
        QTest::newRow("parent folder") << "../x" << "%002E.%002Fx.rtf";
        QTest::newRow("two dots") << ".." << "%002E..rtf";
        QTest::newRow("slash") << "a/b" << "a%002Fb.rtf";
        QTest::newRow("backslash") << "a\\b" << "a%005Cb.rtf";
        QTest::newRow("leading dot") << ".Sam" << "%002ESam.rtf";
        QTest::newRow("leading underscore") << "_Sam" << "_Sam.rtf";
        // "%" itself becomes %0025, which is why the typed escape "a%002Fb" cannot collide with
        // the escaped "a/b".
        QTest::newRow("percent sign") << "100%" << "100%0025.rtf";
        QTest::newRow("typed escape") << "a%002Fb" << "a%0025002Fb.rtf";
        QTest::newRow("drive colon") << "C:evil" << "C%003Aevil.rtf";
        QTest::newRow("reserved characters") << "*?\"<>|" << "%002A%003F%0022%003C%003E%007C.rtf";
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc\x7f") << "a%0009b%000Ac%007F.rtf";
        QTest::newRow("empty name") << "" << "%.rtf";
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Zoë Łukasz") << QStringLiteral("Zoë Łukasz.rtf");
        QTest::newRow("surrogate pair stays")
            << QString::fromUtf8("Flex \xF0\x9F\x92\xAA") << QString::fromUtf8("Flex \xF0\x9F\x92\xAA.rtf");
        // A lone high surrogate is escaped by its code unit, while a complete pair stays as it is.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + QStringLiteral("x") << "%D83Dx.rtf";
        // A null expected name skips the exact comparison and checks only the byte limit, the .rtf
        // ending and where the file lands.
        QTest::newRow("long name") << longName << QString();
        QTest::newRow("long name, one letter more") << longName + u'x' << QString();
        QTest::newRow("long name of escapes") << QString(100, u'/') << QString();
        // 200 characters of é are 400 bytes in UTF-8, so the limit must be counted in bytes and
        // not in characters.
        QTest::newRow("long name of wide letters") << QString(200, QChar(0x00E9)) << QString();
        // clang-format on
    }
    void diaryFileStaysInTheProgramDirectory()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, fileName);
        // No database file is created, so the directory listing at the end should hold the diary
        // alone.
        TestEnv env(TestEnv::Db::None);
        const QString name = DiaryFileName(trainee);
        if (!fileName.isEmpty())
            QCOMPARE(name, fileName);
        // 255 bytes of UTF-8 is the name length checked here, .rtf included.
        QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
        QVERIFY(name.endsWith(QLatin1String(".rtf")));

        const QString path = DiaryFilePath(trainee);
        QFile diary(path);
        QVERIFY2(diary.open(QIODevice::WriteOnly), qPrintable(path));
        diary.close();
        const QFileInfo info(path);
        // canonicalPath resolves ".." and links, so a name that escaped the directory would show a
        // different parent.
        QCOMPARE(info.canonicalPath(), QDir(ProgramDirectory::path()).canonicalPath());
        QCOMPARE(info.fileName(), name);
        // Hidden is included so that a file whose name begins with a dot would still appear in the
        // list.
        QCOMPARE(QDir(env.dir()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Names that an escape by substitution would merge, names that spell an
    // escape, and long names that differ only after the cut.
    void distinctNamesGiveDistinctDiaries()
    {
        // "a/b", "a\\b" and "a_b" would merge if both slashes turned into underscores. ".Sam" and
        // "%002ESam" check that a typed escape differs from a real one, and "a:b" and "a%003Ab"
        // check the same for the colon.
        QStringList names = {
            QStringLiteral("a/b"),  QStringLiteral("a\\b"), QStringLiteral("a_b"),
            QStringLiteral(".Sam"), QStringLiteral("_Sam"), QStringLiteral("%002ESam"),
            QStringLiteral(""),     QStringLiteral("%"),    QStringLiteral("_"),
            QStringLiteral(".."),   QStringLiteral("_."),   QStringLiteral("../x"),
            QStringLiteral("_._x"), QStringLiteral("a:b"),  QStringLiteral("a%003Ab")};
        const QString longName(300, u'x');
        // The 300-, 301- and 300+y-character names differ only beyond any cut. In 299 x followed
        // by "/", the last character grows to five when escaped, and the 100 and 101 slashes grow
        // to 500 and 505 characters.
        names << longName << longName + u'x' << longName + u'y' << QString(299, u'x') + u'/'
              << QString(100, u'/') << QString(101, u'/') << QString(200, QChar(0x00E9))
              << QString(201, QChar(0x00E9));
        // Maps each file name to the first trainee name that produced it, so the message can name
        // both colliding names.
        QHash<QString, QString> owner;
        for (const QString& name : names) {
            const QString file = DiaryFileName(name);
            QVERIFY2(!owner.contains(file),
                     qPrintable(QStringLiteral("%1 and %2 share %3")
                                    .arg(owner.value(file).left(40), name.left(40), file)));
            owner.insert(file, name);
        }
    }
};

// Supplies main(), which runs every private slot as a test with its data rows and calls cleanup
// after each one.
QTEST_MAIN(tst_TraineeDeletion)
#include "tst_traineedeletion.moc"
