// The help pages as shipped: every link leads to a page that exists, every page
// can be reached from the contents and leads back to it, and every topic of the
// table of help topics has a page of its own (a topic without one silently
// shows the contents); the windows take their topics from that table.
#include "app/HelpTopics.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>

namespace {

QString sourceRoot()
{
    return qEnvironmentVariable("LIFTWISE_SOURCE_DIR");
}

QString helpFolder()
{
    return sourceRoot() + QStringLiteral("/resources/help");
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList helpPages()
{
    return QDir(helpFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The local targets of a page's links and style sheets, without any #fragment.
QStringList localLinks(const QString& html)
{
    static const QRegularExpression link(QStringLiteral("\\bhref\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.contains(u':') || target.startsWith(u'#'))
            continue; // another site or mail address, or a place in the same page
        targets << target.section(u'#', 0, 0);
    }
    return targets;
}

// The texts of the program's sources, by path relative to src.
QHash<QString, QString> sources()
{
    QHash<QString, QString> texts;
    const QDir src(sourceRoot() + QStringLiteral("/src"));
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        texts.insert(src.relativeFilePath(path), readText(path));
    }
    return texts;
}

} // namespace

class tst_HelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFileInfo(helpFolder()).isDir())
            QSKIP("LIFTWISE_SOURCE_DIR names no source tree (ctest sets it)");
    }

    void linksLeadToExistingPages()
    {
        QStringList broken;
        for (const QString& page : helpPages()) {
            for (const QString& target : localLinks(readText(helpFolder() + u'/' + page))) {
                if (!QFileInfo(QDir(helpFolder()).filePath(target)).isFile())
                    broken << page + QStringLiteral(" -> ") + target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(", "))));
    }

    void everyPageIsInTheContentsAndLeadsBack()
    {
        const QStringList pages = helpPages();
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        const QStringList contents =
            localLinks(readText(helpFolder() + QStringLiteral("/index.html")));
        QStringList missing;
        for (const QString& page : pages) {
            if (page == QLatin1String("index.html"))
                continue;
            if (!contents.contains(page))
                missing << page + QStringLiteral(" is not in the contents");
            const QString html = readText(helpFolder() + u'/' + page);
            if (!localLinks(html).contains(QStringLiteral("index.html")))
                missing << page + QStringLiteral(" has no link to the contents");
            if (!html.contains(QStringLiteral("<title>")) || !html.contains(QStringLiteral("<h1>")))
                missing << page + QStringLiteral(" has no title or heading");
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    void everyTopicOfTheTableHasItsPage()
    {
        QStringList missing;
        for (int topic : HelpTopic::All) {
            const QString page =
                topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(topic);
            if (!QFileInfo(QDir(helpFolder()).filePath(page)).isFile())
                missing << QString::number(topic);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("topics without a page: ") + missing.join(u' ')));
    }

    // The table names each topic once, and its list holds every topic it names.
    void theTableListsEachTopicOnce()
    {
        const QString table = readText(sourceRoot() + QStringLiteral("/src/app/HelpTopics.h"));
        QVERIFY(!table.isEmpty());
        static const QRegularExpression constant(
            QStringLiteral(R"(\bint\s+(\w+)\s*=\s*(\d+)\s*;)"));
        QList<int> named;
        for (auto match = constant.globalMatch(table); match.hasNext();)
            named << match.next().captured(2).toInt();
        QList<int> listed(std::begin(HelpTopic::All), std::end(HelpTopic::All));
        std::sort(named.begin(), named.end());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, named);
        QVERIFY(std::adjacent_find(named.begin(), named.end()) == named.end());
        // The main window's own topics at least: the routine tree, Save, the toolbar.
        QVERIFY(named.contains(160) && named.contains(12) && named.contains(61));
    }

    // Windows and controls take their topics from the table through one call:
    // no topic number or topic constant elsewhere, no F1 key of a window's own.
    void topicsComeFromTheTable()
    {
        static const QRegularExpression call(QStringLiteral(
            R"(\b(SetWindowHelp|SetHelpTopic|setWindowHelpTopic|ShowHelpTopic)\(([^;]*)\))"));
        static const QRegularExpression number(QStringLiteral(R"(^\s*\d+\s*$|,\s*\d+\s*$)"));
        static const QRegularExpression ownConstant(QStringLiteral(
            R"(\bconstexpr\s+int\s+\w*(Help|Topic)\w*\s*=|namespace\s+HelpTopic\b)"));
        static const QRegularExpression f1(QStringLiteral(R"(\bKey_F1\b)"));
        QStringList wrong;
        const QHash<QString, QString> texts = sources();
        QVERIFY(!texts.isEmpty());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QString& path = it.key();
            const QString& text = it.value();
            for (auto match = call.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                if (number.match(m.captured(2)).hasMatch())
                    wrong << path + QStringLiteral(": ") + m.captured(0);
            }
            if (path != QLatin1String("app/HelpTopics.h") && ownConstant.match(text).hasMatch())
                wrong << path + QStringLiteral(": a help topic defined outside the table");
            // F1 is the help's own key (SetWindowHelp), and the main window's Help > Contents.
            if (path != QLatin1String("app/WhatsThis.cpp") &&
                path != QLatin1String("ui/main/frmTrainees.cpp") && f1.match(text).hasMatch())
                wrong << path + QStringLiteral(": F1 handled by hand");
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(tst_HelpPages)
#include "tst_helppages.moc"
