// Where code may reach: the windows and rules under src/ui/ do not include
// QtSql or hold SQL text (their queries are named functions under src/data/);
// the data layer includes nothing of the program or its windows (so it asks
// the user nothing); the program's rules under src/app/ include no window,
// except where the program is put together (start-up and main); and the
// import of other apps' history under src/import/ includes neither.
#include <QDirIterator>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

// The files below `folder` of the source tree whose text matches `pattern`,
// each with the first line that does; the files named in `exempt` (paths from
// the top of the tree) are not read.
QStringList offenders(const QString& folder, const QRegularExpression& pattern,
                      const QStringList& exempt)
{
    const QString root = qEnvironmentVariable("LIFTWISE_SOURCE_DIR");
    QStringList found;
    QDirIterator it(root + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (std::any_of(exempt.cbegin(), exempt.cend(), [&](const QString& name) {
                return name.endsWith(u'/') ? relative.startsWith(name) : relative == name;
            }))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << path + QStringLiteral(": cannot be read");
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (pattern.match(lines.at(i)).hasMatch()) {
                found << QStringLiteral("%1:%2: %3")
                             .arg(path.mid(root.size() + 1))
                             .arg(i + 1)
                             .arg(lines.at(i).trimmed());
                break;
            }
        }
    }
    return found;
}

} // namespace

class tst_layering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString root = qEnvironmentVariable("LIFTWISE_SOURCE_DIR");
        if (root.isEmpty())
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
        QVERIFY2(QFileInfo(root + QStringLiteral("/src/ui")).isDir(), qPrintable(root));
    }

    void noReachPastTheLayer_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("exempt");
        QTest::newRow("windows include no QtSql")
            << "src/ui"
            << "^\\s*#\\s*include\\s*[<\"](QtSql/)?QSql" << QStringList();
        QTest::newRow("windows hold no SQL text")
            << "src/ui"
            << "\"\\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|PRAGMA)\\s" << QStringList();
        QTest::newRow("the data layer includes nothing of the program or its windows")
            << "src/data"
            << "^\\s*#\\s*include\\s*[<\"](app|ui)/" << QStringList();
        QTest::newRow("the program's rules include no window")
            << "src/app"
            << "^\\s*#\\s*include\\s*[<\"]ui/"
            << QStringList{"src/app/Startup.cpp", "src/app/main.cpp"};
        // Reading other apps' exports needs the data layer's named queries
        // and nothing of the program or its windows.
        QTest::newRow("the import rules include no window, no program code and no QtSql")
            << "src/import"
            << "^\\s*#\\s*include\\s*[<\"](app/|ui/|(QtSql/)?QSql|(QtWidgets/)?Q(Widget|Dialog))"
            << QStringList();
        QTest::newRow("the import rules hold no SQL text")
            << "src/import"
            << "\"\\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|PRAGMA)\\s" << QStringList();
        // Windows read and write rows through named functions of the data
        // layer; the shared cursors refresh themselves after a write.
        QTest::newRow("windows walk no record set")
            << "src/ui"
            << "\\bRecordSet\\b|[^A-Za-z_]Cursor\\(|\\brequery\\(" << QStringList();
        // Database errors reach the user through the one guard.
        QTest::newRow("windows catch no database error")
            << "src/ui"
            << "catch\\s*\\(\\s*(const\\s+)?DbError" << QStringList();
        QTest::newRow("feature windows know no main window")
            << "src/ui"
            << "#\\s*include\\s*\"ui/main/frmTrainees\\.h\"|MainWindow\\(\\)"
            << QStringList{"src/ui/main/"};
    }

    void noReachPastTheLayer()
    {
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QFETCH(QStringList, exempt);
        const QStringList found = offenders(folder, QRegularExpression(pattern), exempt);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(tst_layering)
#include "tst_layering.moc"
