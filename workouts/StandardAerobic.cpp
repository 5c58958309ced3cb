/*
 * Holds the fixed list of standard aerobic activities and installs the ticked ones into the
 * aerobic catalogue. install works through one FileBatch: it reads the catalogue, then for each
 * new activity appends a catalogue line and stages its log. It writes and commits only when at
 * least one line was added. A RecordFileError raised anywhere in that work clears the result and
 * keeps only its message.
 */
#include "StandardAerobic.h"

#include "ExerciseLogName.h"
#include "common/FileBatch.h"
#include "common/RecordList.h"

#include "common/RecordFile.h"
#include "common/RecordFileError.h"

#include <algorithm>

namespace {

AerobicActivity activity(const QString &code, const char *name, bool distance, bool terrain)
{
    // Every standard activity gets true in the third field; only distance and terrain differ
    // between entries.
    return AerobicActivity{code, QString::fromLatin1(name), true, distance, terrain};
}

} // namespace

const QList<AerobicActivity> &StandardAerobic::activities()
{
    using namespace AerobicClass;
    // The list is built once, on first use. Ticks are positions in this list, so reordering it
    // changes which activity a tick installs.
    static const QList<AerobicActivity> list = {
        activity(kOutdoor, "Running", true, true),
        activity(kOutdoor, "Biking", true, true),
        activity(kOutdoor, "Walking", true, true),
        activity(kOutdoor, "Golf", false, false),
        activity(kOutdoor, "Horesback riding", false, false),
        activity(kOutdoor, "Gardening", false, false),
        activity(kOutdoor, "Tennis", false, false),
        activity(kOutdoor, "Football ", false, false),
        activity(kOutdoor, "Skiing", false, true),
        activity(kOutdoor, "Cross Country Skiing", true, true),
        activity(kOutdoor, "Jogging", true, true),
        activity(kIndoor, "Squash ", false, false),
        activity(kIndoor, "Handball ", false, false),
        activity(kIndoor, "Badminton", false, false),
        activity(kIndoor, "Bowling", false, false),
        activity(kIndoor, "Volleyball ", false, false),
        activity(kIndoor, "Table Tennis", false, false),
        activity(kIndoor, "Ice Skating", false, false),
        activity(kIndoor, "Aerobics", false, false),
        activity(kIndoor, "Racquetball ", false, false),
        activity(kIndoor, "Basketball ", false, false),
        activity(kIndoor, "Rollerskating", true, true),
        activity(kAquatic, "Swimming", true, true),
        activity(kAquatic, "Canoeing", true, true),
        activity(kAquatic, "Scull rowing (race)", true, true),
        activity(kAquatic, "Water Sking", false, true),
    };
    return list;
}

StandardAerobic::InstallResult StandardAerobic::install(const QString &dataFolder,
                                                        const QList<int> &ticked)
{
    InstallResult result;
    // Sorting and then dropping repeats installs activities in list order and each at most once:
    // ticks {5, 0, 5} become {0, 5}.
    QList<int> order = ticked;
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());

    try {
        // Read under the folder's lock, as it is written.
        FileBatch batch;
        const QString cataloguePath = AerobicCatalogue::path(dataFolder);
        QList<AerobicActivity> catalogue = AerobicCatalogue::parse(batch.read(cataloguePath), cataloguePath);
        // The activities before the first name the catalogue holds already,
        // in any class, go in; that name ends the install.
        QByteArray lines;
        for (int index : order) {
            // Indexes out of range are skipped without a message.
            if (index < 0 || index >= kCount)
                continue;
            const AerobicActivity &a = activities().at(index);
            // The check also sees activities appended earlier in this loop, whatever their class.
            if (AerobicCatalogue::containsName(catalogue, a.name)) {
                result.duplicateName = a.name;
                // Activities before the duplicate stay installed; those after it are not tried.
                break;
            }
            catalogue.append(a);
            lines += AerobicCatalogue::line(a);
            // A log that exists already keeps its entries.
            batch.create(ExerciseLogName::path(dataFolder, a.code, a.name));
            result.installed.append(index);
        }
        if (!lines.isEmpty()) {
            // The new lines are added to the catalogue bytes as the batch holds them, and
            // readRecord is passed so appendRecords can read those records.
            batch.write(cataloguePath,
                        appendRecords(batch.read(cataloguePath), lines, cataloguePath, AerobicCatalogue::readRecord));
            batch.commit();
        }
    } catch (const RecordFileError &e) {
        // The result is reset, so the caller sees only the error and no installed indexes or
        // duplicate name.
        result = InstallResult();
        result.error = e.message();
    }
    return result;
}
