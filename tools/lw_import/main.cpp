// lw_import: imports the workout history another app exported (Strong, Hevy,
// FitNotes) into a trainee's log, as the import window does, without windows.
//
//   lw_import FILE --trainee NAME [--data DIR] [--include-warmups]
//             [--skip-unknown] [--dry-run] [--json]
//
// Exercise names are matched exactly, then without regard to case, blanks and
// punctuation (choices remembered by the import window come first); names still
// unmatched become new exercises, or are left out with --skip-unknown. It
// prints what the import does and writes it in one transaction unless
// --dry-run. Exit status 0 on success, 1 when the file or the import is
// refused (nothing is written), 2 for a wrong command line.
#include "app/DataFolder.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "data/Database.h"
#include "data/ExerciseLogQueries.h"
#include "data/TraineeQueries.h"
#include "import/HistoryImport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace HistoryImport;

namespace {

// Printed to standard output for --help (exit 0), and to standard error with exit 2 for a wrong
// command line.
const char kUsage[] = "usage: lw_import FILE --trainee NAME [--data DIR] [--include-warmups]\n"
                      "                 [--skip-unknown] [--dry-run] [--json]\n";

// Questions and messages of the program's shared code go to standard error.
class ConsolePrompt : public DecliningPrompt
{
protected:
    // Each message becomes one line on standard error, prefixed "lw_import: "; questions are left
    // to the DecliningPrompt base.
    void told(const Message& message) override
    {
        std::fprintf(stderr, "lw_import: %s\n", qUtf8Printable(message.text));
    }
};

// Writes the UTF-8 bytes to standard output as they are, adding no newline.
void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

// In JSON mode it first prints one compact object with "error", and with "format" only when one is
// known; the reason always goes to standard error as well, and the 1 returned is the exit status.
int refuse(bool json, const QString& format, const QString& why)
{
    if (json) {
        QJsonObject out;
        if (!format.isEmpty())
            out.insert(QStringLiteral("format"), format);
        out.insert(QStringLiteral("error"), why);
        print(QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact)) + u'\n');
    }
    std::fprintf(stderr, "lw_import: %s\n", qUtf8Printable(why));
    return 1;
}

// The file name without its folder heads the preview, and dates are printed as ISO dates; the last
// line depends on the case, with dry run taking precedence over an empty plan, e.g. 12 rows for
// Ann end with "12 entries were added to the log of Ann."
QString preview(const QString& file, const QString& trainee, const HistoryFile& history,
                const Prepared& prepared, bool dryRun)
{
    QStringList lines = PreviewLines(QFileInfo(file).fileName(), history, prepared,
                                     [](const QDate& date) { return date.toString(Qt::ISODate); });
    if (dryRun)
        lines << QStringLiteral("Dry run: nothing was written.");
    else if (prepared.plan.toAdd.isEmpty())
        lines << QStringLiteral("Nothing was written.");
    else
        lines << QStringLiteral("%1 entries were added to the log of %2.")
                     .arg(prepared.plan.toAdd.size())
                     .arg(trainee);
    return lines.join(u'\n') + u'\n';
}

// "written" is whether Write actually ran; the per-exercise counts are copied key by key into a
// JSON object.
QJsonObject previewJson(const QString& trainee, const HistoryFile& history,
                        const Prepared& prepared, bool written)
{
    const Plan& plan = prepared.plan;
    const Conversion& c = prepared.conversion;
    QJsonObject out;
    out.insert(QStringLiteral("format"), FormatName(history.format));
    out.insert(QStringLiteral("trainee"), trainee);
    out.insert(QStringLiteral("rows_to_add"), plan.toAdd.size());
    out.insert(QStringLiteral("rows_skipped"), plan.alreadyInLog.size());
    QJsonArray refused;
    // Refusals from reading the file come first, then those from the conversion, each with its
    // line and reason.
    for (const Refusal& r : history.refused + c.refused)
        refused.append(
            QJsonObject{{QStringLiteral("line"), r.line}, {QStringLiteral("why"), r.why}});
    out.insert(QStringLiteral("rows_refused"), refused);
    out.insert(QStringLiteral("first_date"), plan.first.toString(Qt::ISODate));
    out.insert(QStringLiteral("last_date"), plan.last.toString(Qt::ISODate));
    QJsonObject perExercise;
    for (auto it = plan.perExercise.constBegin(); it != plan.perExercise.constEnd(); ++it)
        perExercise.insert(it.key(), it.value());
    out.insert(QStringLiteral("entries_per_exercise"), perExercise);
    QJsonArray created;
    for (const ExerciseRecord& e : prepared.newExercises)
        created.append(QJsonObject{{QStringLiteral("name"), e.exercise},
                                   {QStringLiteral("muscle_group"), e.muscleGroup},
                                   {QStringLiteral("equipment"), e.equipmentType}});
    out.insert(QStringLiteral("new_exercises"), created);
    out.insert(QStringLiteral("warmups_left_out"), c.warmupsLeftOut);
    out.insert(QStringLiteral("sets_left_out"), c.setsSkipped);
    out.insert(QStringLiteral("characters_dropped"), plan.droppedCharacters);
    out.insert(QStringLiteral("written"), written);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Installed first, so any message from the shared code below reaches standard error.
    Prompt::install(std::make_unique<ConsolePrompt>());
    QString file;
    QString trainee;
    QString data;
    bool includeWarmups = false;
    bool skipUnknown = false;
    bool dryRun = false;
    bool json = false;
    const QStringList args = app.arguments().mid(1);
    // --trainee and --data take the next argument only when there is one; without it they fall to
    // the final branch. A second bare argument is also an error. A repeated option keeps its last
    // value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // --help exits 0 at once, unless an earlier argument has already failed.
        if (a == u"--help" || a == u"-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == u"--trainee" && i + 1 < args.size()) {
            trainee = args[++i];
        } else if (a == u"--data" && i + 1 < args.size()) {
            data = args[++i];
        } else if (a == u"--include-warmups") {
            includeWarmups = true;
        } else if (a == u"--skip-unknown") {
            skipUnknown = true;
        } else if (a == u"--dry-run") {
            dryRun = true;
        } else if (a == u"--json") {
            json = true;
        } else if (!a.startsWith(u"--") && file.isEmpty()) {
            file = a;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (file.isEmpty() || trainee.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Set before the remembered-choices file is found through ProgramDirectory below.
    if (!data.isEmpty())
        ProgramDirectory::setPath(data);

    // The file is read and checked before the database is touched, so a bad file is refused even
    // when there is no log; its format is reported only if it was detected.
    const HistoryFile history = ReadHistory(file);
    if (!history.error.isEmpty())
        return refuse(json, history.detected ? FormatName(history.format) : QString(),
                      QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), history.error));

    const QString database = DataFolder::databasePath();
    if (!QFileInfo::exists(database))
        return refuse(json, FormatName(history.format),
                      QStringLiteral("There is no log at %1.").arg(database));
    // A DbError from any step below, whether opening, the queries, Prepare or Write, ends with
    // exit status 1 and no preview.
    try {
        Database db = Database::open(database);
        if (!TraineeExists(db, trainee))
            return refuse(json, FormatName(history.format),
                          QStringLiteral("The log has no trainee named \"%1\".").arg(trainee));
        Options options;
        options.includeWarmups = includeWarmups;
        // The log's units come from the settings: "Y" means pounds and miles, and the setting's
        // default is used when it is not set.
        options.poundsInLog = ReadSettingValue(QStringLiteral("USWeights"),
                                               SettingDefault(QStringLiteral("USWeights"))) == u"Y";
        options.milesInLog = ReadSettingValue(QStringLiteral("USMeasures"),
                                              SettingDefault(QStringLiteral("USMeasures"))) == u"Y";
        const QList<ForeignExercise> exercises = ForeignExercises(history);
        const Catalogue catalogue(CatalogueExerciseNames(db));
        // Remembered choices are read for this file's format only.
        const QHash<QString, Choice> remembered = RememberedChoices(
            ProgramDirectory::dataFile(RememberedChoicesFileName()), history.format);
        const QHash<QString, Decision> decisions =
            FirstDecisions(exercises, catalogue, remembered, skipUnknown);
        const Prepared prepared = Prepare(db, trainee, history, decisions, options);
        // Nothing is written on a dry run or when no rows are to be added; in both cases "written"
        // is false in the JSON.
        const bool write = !dryRun && !prepared.plan.toAdd.isEmpty();
        if (write)
            Write(db, trainee, prepared);
        if (json)
            print(QString::fromUtf8(QJsonDocument(previewJson(trainee, history, prepared, write))
                                        .toJson(QJsonDocument::Compact)) +
                  u'\n');
        else
            print(preview(file, trainee, history, prepared, dryRun));
    } catch (const DbError& error) {
        return refuse(json, FormatName(history.format),
                      QStringLiteral("An error occurred importing the history. Nothing was "
                                     "added.\n%1")
                          .arg(error.text()));
    }
    // A dry run and an import with nothing to add also exit with 0.
    return 0;
}
