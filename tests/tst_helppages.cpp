// The help pages as shipped: every link leads to a page that exists, every page
// can be reached from the contents and leads back to it, and every help topic
// the windows use has a page of its own (a topic without one silently shows
// the contents).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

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

// The help topic numbers the code gives windows and controls: the constants
// of the HelpTopic namespaces, and the arguments of SetHelpTopic,
// setWindowHelpTopic and ShowHelpTopic, a named constant looked up where it
// is defined.
QSet<int> topicsInCode()
{
    QStringList texts;
    QDirIterator it(sourceRoot() + QStringLiteral("/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        texts << readText(it.next());
    const QString all = texts.join(u'\n');

    static const QRegularExpression call(
        QStringLiteral(R"(\b(?:SetHelpTopic\([^;()]*,|setWindowHelpTopic\(|ShowHelpTopic\()\s*)"
                       R"(([A-Za-z_][\w:]*|\d+)\s*\))"));
    QSet<int> topics;
    static const QRegularExpression block(QStringLiteral(R"(namespace\s+HelpTopic\s*\{([^}]*)\})"));
    static const QRegularExpression constant(QStringLiteral(R"(\bint\s+\w+\s*=\s*(\d+)\s*;)"));
    for (auto match = block.globalMatch(all); match.hasNext();) {
        const QString body = match.next().captured(1);
        for (auto c = constant.globalMatch(body); c.hasNext();)
            topics << c.next().captured(1).toInt();
    }
    for (auto match = call.globalMatch(all); match.hasNext();) {
        const QString argument = match.next().captured(1);
        bool isNumber = false;
        const int number = argument.toInt(&isNumber);
        if (isNumber) {
            topics << number;
            continue;
        }
        const QString name = argument.section(QStringLiteral("::"), -1);
        const QRegularExpression definition(
            QStringLiteral(R"(\bint\s+%1\s*=\s*(\d+)\s*;)").arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch defined = definition.match(all);
        if (defined.hasMatch())
            topics << defined.captured(1).toInt();
    }
    return topics;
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

    void everyTopicInUseHasItsPage()
    {
        const QSet<int> topics = topicsInCode();
        // The main window's own topics at least: the routine tree, Save, the toolbar.
        QVERIFY(topics.contains(160) && topics.contains(12) && topics.contains(61));
        QStringList missing;
        for (int topic : topics) {
            const QString page =
                topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(topic);
            if (!QFileInfo(QDir(helpFolder()).filePath(page)).isFile())
                missing << QString::number(topic);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("topics without a page: ") + missing.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(tst_HelpPages)
#include "tst_helppages.moc"
