#include "common/FileBatch.h"
#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QtTest>

#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The files of one action are written all or none, and a batch stopped by
// a crash is finished, or cleared, by recover().
class TestFileBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commitWritesEveryChangedFile();
    void failingFileLeavesEveryFileAsItWas_data();
    void failingFileLeavesEveryFileAsItWas();
    void recoverFinishesOrClears_data();
    void recoverFinishesOrClears();
    void recoverOfNoFolderIsDone();
    void folderWithoutLockIsReadAsAnyOther();
    void lockFileThatIsNoFileRefusesTheSave_data();
    void lockFileThatIsNoFileRefusesTheSave();
    void noteThatIsNoFileIsNamedOrGoes_data();
    void noteThatIsNoFileIsNamedOrGoes();
    void unfinishedBatchStopsTheNextUntilTheStartGivesItUp();
    void batchTriesAgainOnceTheWayIsClear();
    void batchStartsFromTheFinishedOne_data();
    void batchStartsFromTheFinishedOne();
    void noteInPlaceOfALinkReplacesTheLink_data();
    void noteInPlaceOfALinkReplacesTheLink();
    void newFilesKeepWhatTheOldOnesWere();
    void newFilesTakeTheUmaskOldOnesKeepTheirMode_data();
    void newFilesTakeTheUmaskOldOnesKeepTheirMode();
    void nameTooLongIsRefusedBeforeAnyFileIsTouched_data();
    void nameTooLongIsRefusedBeforeAnyFileIsTouched();
    void appendDropsAByteOrderMark_data();
    void appendDropsAByteOrderMark();
    void removeGoesWithTheBatch_data();
    void removeGoesWithTheBatch();
    void removalIsNeverMadeAgain();
    void removalThatCannotBeFinishedIsGivenUp_data();
    void removalThatCannotBeFinishedIsGivenUp();

private:
    using Files = QMap<QString, QByteArray>;
    // Every file of the folder, hidden ones too, but the folder's lock file
    // (empty, and there for good once a batch has saved there).
    static Files files(const QString &folder);
    // A commit note as a batch writes it: hidden name, file name, and so on,
    // each ended by a NUL.
    static QByteArray noteOf(const QList<QByteArray> &names);
    // The same under the heading a batch writes today: the names' length
    // and digest.
    static QByteArray headedNoteOf(const QList<QByteArray> &names);
    // A committed save of Log.txt ("new log") that cannot be finished: a
    // folder stands where the file should go.
    static void leaveUnfinishableSave(const QString &folder);
};

QByteArray TestFileBatch::noteOf(const QList<QByteArray> &names)
{
    QByteArray note;
    for (const QByteArray &name : names)
        note += name + '\0';
    return note;
}

QByteArray TestFileBatch::headedNoteOf(const QList<QByteArray> &names)
{
    const QByteArray body = noteOf(names);
    return "pulsar-commit 2 " + QByteArray::number(body.size()) + ' '
           + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + QByteArray("\0\0", 2) + body;
}

void TestFileBatch::leaveUnfinishableSave(const QString &folder)
{
    TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-commit"), noteOf({".pulsar-k1-0.saving", "Log.txt"}));
    TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-k1-0.saving"), "new log");
    QVERIFY(QDir(folder).mkpath(QStringLiteral("Log.txt/in the way")));
}

TestFileBatch::Files TestFileBatch::files(const QString &folder)
{
    Files out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name != FileBatch::kLockFileName)
            out.insert(name, TestEnvironment::readFile(folder, name));
    }
    return out;
}

void TestFileBatch::commitWritesEveryChangedFile()
{
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "\"01-Dec-26\",5\r\n");
    TestEnvironment::writeFile(folder, QStringLiteral("Same.txt"), "same\r\n");
    auto batch = std::make_unique<FileBatch>();
    const QString log = RecordFile::path(folder, QStringLiteral("Log.txt"));
    batch->write(log, "\"02-Dec-26\",6\r\n" + batch->read(log));
    batch->write(log, batch->read(log) + "\"30-Nov-26\",4\r\n");
    batch->append(RecordFile::path(folder, QStringLiteral("New.txt")), "\"x\"\r\n");
    batch->write(RecordFile::path(folder, QStringLiteral("Same.txt")), "same\r\n");
    // What the batch will leave is readable before the commit.
    QCOMPARE(batch->read(RecordFile::path(folder, QStringLiteral("New.txt"))), QByteArray("\"x\"\r\n"));
    batch->commit();
    batch.reset();
    const Files want{{QStringLiteral("Log.txt"), "\"02-Dec-26\",6\r\n\"01-Dec-26\",5\r\n\"30-Nov-26\",4\r\n"},
               {QStringLiteral("New.txt"), "\"x\"\r\n"},
               {QStringLiteral("Same.txt"), "same\r\n"}};
    // The note of the batch stays beside them, naming no file that is left.
    Files got = files(folder);
    QVERIFY(got.remove(FileBatch::kCommitFileName) == 1);
    QCOMPARE(got, want);
    FileBatch::recover(folder);
    QCOMPARE(files(folder), want);
}

void TestFileBatch::failingFileLeavesEveryFileAsItWas_data()
{
    QTest::addColumn<QString>("failing"); // how the second file, or the note, fails
    QTest::addColumn<QString>("named");   // the file the refusal names
    QTest::newRow("a folder in its place") << "folder" << "B.txt";
    QTest::newRow("a FIFO in its place") << "fifo" << "B.txt";
    QTest::newRow("no room on the disk") << "full" << "B.txt";
    QTest::newRow("no room for the note") << "note" << "A.txt";
}

void TestFileBatch::failingFileLeavesEveryFileAsItWas()
{
    QFETCH(QString, failing);
    QFETCH(QString, named);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("A.txt"), "a\r\n");
    TestEnvironment::writeFile(folder, QStringLiteral("C.txt"), "c\r\n");
    if (failing == QLatin1String("folder"))
        QVERIFY(QDir(folder).mkdir(QStringLiteral("B.txt")));
    else if (failing != QLatin1String("fifo"))
        TestEnvironment::writeFile(folder, QStringLiteral("B.txt"), "b\r\n");
    const Files before = files(folder);
    // A FIFO is never opened, here neither: it goes before the files are
    // looked at again.
    if (failing == QLatin1String("fifo")) {
        TestEnvironment::writeFile(folder, QStringLiteral("B.txt"), "b\r\n");
        QVERIFY(TestEnvironment::putFifo(folder, QStringLiteral("B.txt")));
    }
    auto batch = std::make_unique<FileBatch>();
    QString message;
    try {
        batch->write(RecordFile::path(folder, QStringLiteral("A.txt")), "new a\r\n");
        // A file-size limit makes the write of the large new B fail, which
        // permissions can not do for root.
        batch->write(RecordFile::path(folder, QStringLiteral("B.txt")),
                     failing == QLatin1String("full") ? QByteArray(4096, 'b') : QByteArray("new b\r\n"));
        batch->write(RecordFile::path(folder, QStringLiteral("C.txt")), "new c\r\n");
    } catch (const RecordFileError &e) {
        message = e.message();
    }
    {
        // The note, longer than the new files, is the one not written whole.
        std::optional<FileSizeLimit> limit;
        if (failing.startsWith(QLatin1String("full")) || failing == QLatin1String("note")) {
            limit.emplace(64);
            QVERIFY(limit->set());
        }
        try {
            if (message.isEmpty())
                batch->commit();
        } catch (const RecordFileError &e) {
            message = e.message();
        }
        batch.reset();
    }
    QVERIFY2(message.contains(named), qPrintable(message));
    if (failing == QLatin1String("fifo"))
        QVERIFY(QFile::remove(RecordFile::path(folder, QStringLiteral("B.txt"))));
    QCOMPARE(files(folder), before);
    QVERIFY(FileBatch::recover(folder));
    QCOMPARE(files(folder), before);
}

void TestFileBatch::recoverFinishesOrClears_data()
{
    // The folder as a crash left it: A.txt and B.txt hold "old", each new
    // version stands under its hidden name; the note commits them or not.
    QTest::addColumn<Files>("left");
    QTest::addColumn<Files>("want");
    const QByteArray note = noteOf({".pulsar-k1-0.saving", "A.txt", ".pulsar-k1-1.saving", "B.txt"});
    QTest::newRow("committed, nothing replaced yet")
        << Files{{".pulsar-commit", note}, {".pulsar-k1-0.saving", "new a"}, {".pulsar-k1-1.saving", "new b"},
                 {"A.txt", "old"}, {"B.txt", "old"}}
        << Files{{"A.txt", "new a"}, {"B.txt", "new b"}};
    QTest::newRow("committed, one replaced")
        << Files{{".pulsar-commit", note}, {".pulsar-k1-1.saving", "new b"}, {"A.txt", "new a"}, {"B.txt", "old"}}
        << Files{{"A.txt", "new a"}, {"B.txt", "new b"}};
    QTest::newRow("never committed")
        << Files{{".pulsar-k2-note.saving", "half a no"}, {".pulsar-k2-0.saving", "new a"}, {"A.txt", "old"},
                 {"B.txt", "old"}}
        << Files{{"A.txt", "old"}, {"B.txt", "old"}};
    QTest::newRow("note of a finished batch beside a later uncommitted one")
        << Files{{".pulsar-commit", note}, {".pulsar-k2-0.saving", "newer a"}, {"A.txt", "new a"}, {"B.txt", "new b"}}
        << Files{{"A.txt", "new a"}, {"B.txt", "new b"}};
    const QByteArray oddNames =
        noteOf({".pulsar-k3-0.saving", "Bench\tPress.txt", ".pulsar-k3-1.saving", "Two\r\nLines.txt"});
    QTest::newRow("names with a tab and a line end")
        << Files{{".pulsar-commit", oddNames}, {".pulsar-k3-0.saving", "new bench"}, {".pulsar-k3-1.saving", "new two"},
                 {"Bench\tPress.txt", "old"}, {"Two\r\nLines.txt", "old"}}
        << Files{{"Bench\tPress.txt", "new bench"}, {"Two\r\nLines.txt", "new two"}};
    // A file the batch removes has no hidden name; a committed note removes
    // it once every file is replaced, an uncommitted one removes nothing.
    const QByteArray removing = noteOf({".pulsar-k4-0.saving", "A.txt", "", "Log.txt", "", "Gone.txt"});
    QTest::newRow("committed with removals, nothing done yet")
        << Files{{".pulsar-commit", removing}, {".pulsar-k4-0.saving", "new a"}, {"A.txt", "old"},
                 {"Log.txt", "log"}}
        << Files{{"A.txt", "new a"}};
    QTest::newRow("committed with removals, all done but the note")
        << Files{{".pulsar-commit", removing}, {"A.txt", "new a"}} << Files{{"A.txt", "new a"}};
    QTest::newRow("committed removals alone")
        << Files{{".pulsar-commit", noteOf({"", "Log.txt", "", "B.txt"})}, {"A.txt", "old"}, {"Log.txt", "log"},
                 {"B.txt", "old"}}
        << Files{{"A.txt", "old"}};
    QTest::newRow("never committed, with a removal")
        << Files{{".pulsar-k5-note.saving", removing}, {".pulsar-k5-0.saving", "new a"}, {"A.txt", "old"},
                 {"Log.txt", "log"}}
        << Files{{"A.txt", "old"}, {"Log.txt", "log"}};
    // The note of the version before this one was written over the last one
    // in place: one a power cut left cut short, or mixed with the last,
    // commits nothing.
    const QByteArray headed = headedNoteOf({".pulsar-k6-0.saving", "A.txt", ".pulsar-k6-1.saving", "B.txt"});
    const auto headedLeft = [](const QByteArray &note) {
        return Files{{".pulsar-commit", note}, {".pulsar-k6-0.saving", "new a"}, {".pulsar-k6-1.saving", "new b"},
                     {"A.txt", "old"}, {"B.txt", "old"}};
    };
    const Files old{{"A.txt", "old"}, {"B.txt", "old"}};
    QTest::newRow("committed under a heading")
        << headedLeft(headed) << Files{{"A.txt", "new a"}, {"B.txt", "new b"}};
    // The version before this one kept the forms of its files beside them:
    // they go, whatever they hold.
    Files earlierFolder = headedLeft(headed);
    earlierFolder.insert(".pulsar-forms", "pulsar-forms 1 anything");
    QTest::newRow("the earlier version's folder, mid-save, with its kept forms")
        << earlierFolder << Files{{"A.txt", "new a"}, {"B.txt", "new b"}};
    QTest::newRow("heading, names cut short")
        << headedLeft(headed.chopped(4)) << old;
    QByteArray mixed = headed;
    mixed.replace("k6-1", "k1-1"); // the tail of the last note
    QTest::newRow("heading, names mixed with the last note's")
        << headedLeft(mixed) << old;
    QTest::newRow("heading cut short") << headedLeft(headed.left(20)) << old;
    QTest::newRow("note made, nothing written yet") << headedLeft("") << old;
    QTest::newRow("note made, its beginning not written")
        << headedLeft(QByteArray(24, '\0') + headed.mid(24)) << old;
    // An earlier version's note is taken only in the shape it wrote.
    QTest::newRow("earlier note naming the files of two batches")
        << (Files{{".pulsar-commit", noteOf({".pulsar-k6-0.saving", "A.txt", ".pulsar-k7-1.saving", "B.txt"})},
                  {".pulsar-k6-0.saving", "new a"}, {".pulsar-k7-1.saving", "new b"}, {"A.txt", "old"}, {"B.txt", "old"}})
        << old;
    QTest::newRow("earlier note naming a data file as a new one")
        << (Files{{".pulsar-commit", noteOf({"A.txt", "B.txt"})}, {"A.txt", "old"}, {"B.txt", "old"}}) << old;
    QTest::newRow("hidden files of the user's own")
        << Files{{".notes.saving", "mine"}, {".A.txt.saving", "mine too"}, {"A.txt", "old"}}
        << Files{{".notes.saving", "mine"}, {".A.txt.saving", "mine too"}, {"A.txt", "old"}};
}

void TestFileBatch::recoverFinishesOrClears()
{
    QFETCH(Files, left);
    QFETCH(Files, want);
    const QString folder = TestEnvironment::freshFolder();
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        TestEnvironment::writeFile(folder, it.key(), it.value());
    QVERIFY(FileBatch::recover(folder));
    QCOMPARE(files(folder), want);
}

// A folder where no lock file can be made (here: none at all) is read as
// any other; writing there fails on its own.
void TestFileBatch::folderWithoutLockIsReadAsAnyOther()
{
    const QString missing = TestEnvironment::freshFolder() + QStringLiteral("/not there");
    FileBatch batch;
    QCOMPARE(batch.read(RecordFile::path(missing, QStringLiteral("Log.txt"))), QByteArray());
    batch.write(RecordFile::path(missing, QStringLiteral("Log.txt")), "new");
    QVERIFY_THROWS_EXCEPTION(RecordFileError, batch.commit());
    QVERIFY(!QFileInfo::exists(missing));
}

// Where something else stands in the lock file's place of a folder that can
// be written, a save without the lock could lose another copy's records:
// the start names it, and every save is refused, naming it, with nothing
// written. What stands there is never opened.
void TestFileBatch::lockFileThatIsNoFileRefusesTheSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
}

void TestFileBatch::lockFileThatIsNoFileRefusesTheSave()
{
    QFETCH(QString, kind);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "old");
    if (kind == QLatin1String("fifo")) {
        TestEnvironment::writeFile(folder, FileBatch::kLockFileName, QByteArray());
        QVERIFY(TestEnvironment::putFifo(folder, FileBatch::kLockFileName));
    }
    else
        QVERIFY(QDir(folder).mkdir(FileBatch::kLockFileName));
    const FileBatch::Recovery recovery = FileBatch::recoverFolder(folder);
    QVERIFY(recovery.lockNotAFile);
    QVERIFY(!recovery.ok());
    const Files before = files(folder);
    for (int save = 0; save < 2; ++save) {
        try {
            FileBatch batch;
            batch.write(RecordFile::path(folder, QStringLiteral("Log.txt")), "new");
            batch.commit();
            QFAIL("saved without the folder's lock");
        } catch (const RecordFileError &e) {
            QCOMPARE(e.message(), QStringLiteral("The file Log.txt could not be saved: something other than a file "
                                                 "stands at .pulsar-lock in its folder, where every save takes its "
                                                 "lock, and it must go first. Nothing was changed."));
        }
        QCOMPARE(files(folder), before);
    }
    QVERIFY(!QFileInfo(RecordFile::path(folder, FileBatch::kLockFileName)).isFile());
}

// No save makes anything but a file where it keeps its note: an empty
// folder there goes, at a save or at the start; anything else stops the
// saves, both naming it, without a word of an earlier save to finish.
void TestFileBatch::noteThatIsNoFileIsNamedOrGoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("locked"); // the folder's lock held by another copy at the start
    for (const bool atStart : {false, true}) {
        const char *when = atStart ? "at the start" : "at a save";
        QTest::addRow("an empty folder, %s", when) << "empty folder" << atStart << false;
        QTest::addRow("a folder holding a file, %s", when) << "folder" << atStart << false;
        QTest::addRow("a FIFO, %s", when) << "fifo" << atStart << false;
    }
    // The start waits its ten seconds for the lock first.
    QTest::addRow("a folder holding a file, at the start beside another copy") << "folder" << true << true;
}

void TestFileBatch::noteThatIsNoFileIsNamedOrGoes()
{
    QFETCH(QString, kind);
    QFETCH(bool, atStart);
    QFETCH(bool, locked);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "old");
    const QString note = QDir(folder).filePath(FileBatch::kCommitFileName);
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(note).constData(), 0600) == 0);
    } else {
        QVERIFY(QDir(folder).mkdir(FileBatch::kCommitFileName));
        if (kind == QLatin1String("folder"))
            TestEnvironment::writeFile(note, QStringLiteral("Mine.txt"), "mine");
    }
    const bool goes = kind == QLatin1String("empty folder");
    if (atStart) {
        // Another copy's lock: one of its own on the lock file.
        const int other = locked ? ::open(QFile::encodeName(QDir(folder).filePath(FileBatch::kLockFileName)).constData(),
                                          O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                                 : -1;
        QVERIFY(!locked || (other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0));
        const FileBatch::Recovery recovery = FileBatch::recoverFolder(folder);
        if (other >= 0)
            ::close(other);
        QCOMPARE(recovery.ok(), goes);
        QCOMPARE(recovery.notAFile, !goes);
        QVERIFY(!recovery.kept && !recovery.givenUp);
    }
    // Besides the folder's lock, which stays.
    const auto names = [&folder] {
        QStringList out = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        out.removeAll(FileBatch::kLockFileName);
        return out;
    };
    const QStringList before = names();
    try {
        RecordFile::write(RecordFile::path(folder, QStringLiteral("Log.txt")), "new");
        QVERIFY(goes);
        QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(note));
    } catch (const RecordFileError &e) {
        QVERIFY2(!goes, qPrintable(e.message()));
        QCOMPARE(e.message(), QStringLiteral("The file Log.txt could not be saved: something other than a file "
                                             "stands at .pulsar-commit in its folder, where every save keeps its "
                                             "note, and it must go first. Nothing was changed."));
        QCOMPARE(names(), before);
        QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("old"));
        QVERIFY(!QFileInfo(note).isFile() && QFileInfo::exists(note));
    }
}

// The first start: the data folder is not there yet.
void TestFileBatch::recoverOfNoFolderIsDone()
{
    const QString folder = TestEnvironment::freshFolder() + QStringLiteral("/not yet");
    QVERIFY(FileBatch::recover(folder));
    QVERIFY(!QFileInfo::exists(folder));
}

// A committed batch that cannot be finished (here a folder stands where its
// file should go) stops every later batch before it reads a file: a later
// save must not be undone by the earlier one. The start tries it once more
// and gives it up, naming its files, and the folder takes saves again.
void TestFileBatch::unfinishedBatchStopsTheNextUntilTheStartGivesItUp()
{
    const QString folder = TestEnvironment::freshFolder();
    leaveUnfinishableSave(folder);
    TestEnvironment::writeFile(folder, QStringLiteral("Done.txt"), "done");
    // The note names a second file, replaced before the save stopped.
    TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-commit"),
                               noteOf({".pulsar-k1-0.saving", "Log.txt", ".pulsar-k1-1.saving", "Done.txt"}));
    const Files before = files(folder);
    const QString journal = RecordFile::path(folder, QStringLiteral("Journal.txt"));
    QString message;
    try {
        FileBatch batch;
        batch.write(journal, "journal");
        batch.commit();
    } catch (const RecordFileError &e) {
        message = e.message();
    }
    QVERIFY2(message.contains(QLatin1String("could not be finished")), qPrintable(message));
    QCOMPARE(files(folder), before);

    const FileBatch::Recovery recovery = FileBatch::recoverFolder(folder);
    QVERIFY(recovery.givenUp);
    QVERIFY(!recovery.ok());
    QCOMPARE(recovery.saved, QStringList{QStringLiteral("Done.txt")});
    QCOMPARE(recovery.unsaved, QStringList{QStringLiteral("Log.txt")});
    QVERIFY2(!recovery.why.isEmpty(), "no reason given");
    QCOMPARE(files(folder), (Files{{QStringLiteral("Done.txt"), "done"}}));

    // Free again: the next save goes through, and the next start has
    // nothing to say.
    {
        FileBatch batch;
        batch.write(journal, "journal");
        batch.write(RecordFile::path(folder, QStringLiteral("Done.txt")), "done again");
        batch.commit();
    }
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Journal.txt")), QByteArray("journal"));
    QVERIFY(FileBatch::recoverFolder(folder).ok());
}

// A batch whose first file failed to start it (an earlier save could not be
// finished) takes the folder again once the way is clear.
void TestFileBatch::batchTriesAgainOnceTheWayIsClear()
{
    const QString folder = TestEnvironment::freshFolder();
    leaveUnfinishableSave(folder);
    FileBatch batch;
    const QString journal = RecordFile::path(folder, QStringLiteral("Journal.txt"));
    QVERIFY_THROWS_EXCEPTION(RecordFileError, batch.write(journal, "journal"));
    QVERIFY(QDir(RecordFile::path(folder, QStringLiteral("Log.txt"))).removeRecursively());
    batch.write(journal, "journal");
    batch.commit();
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("new log"));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Journal.txt")), QByteArray("journal"));
}

// A batch starts from the files as the committed batch before it left them,
// also when that batch is another copy's, noted over a note of this
// program's own.
void TestFileBatch::batchStartsFromTheFinishedOne_data()
{
    QTest::addColumn<bool>("afterOwn");
    QTest::newRow("first save") << false;
    QTest::newRow("after a save of its own") << true;
}

void TestFileBatch::batchStartsFromTheFinishedOne()
{
    QFETCH(bool, afterOwn);
    const QString folder = TestEnvironment::freshFolder();
    const QString log = RecordFile::path(folder, QStringLiteral("Log.txt"));
    const QString other = RecordFile::path(folder, QStringLiteral("Other.txt"));
    QByteArray note = noteOf({".pulsar-k1-0.saving", "Log.txt"});
    if (afterOwn) {
        FileBatch batch;
        batch.write(log, "own log\r\n");
        batch.write(other, "own other\r\n");
        batch.commit();
        note = headedNoteOf({".pulsar-zzzzzzzzzzzzz-0.saving", "Log.txt", ".pulsar-zzzzzzzzzzzzz-1.saving", "Other.txt"});
        TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-zzzzzzzzzzzzz-1.saving"), "new other\r\n");
    }
    TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-commit"), note);
    const QByteArray saving = afterOwn ? ".pulsar-zzzzzzzzzzzzz-0.saving" : ".pulsar-k1-0.saving";
    TestEnvironment::writeFile(folder, QString::fromLatin1(saving), "new log\r\n");
    TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "old log\r\n");
    {
        FileBatch batch;
        batch.append(log, "appended\r\n");
        batch.commit();
    }
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("new log\r\nappended\r\n"));
    if (afterOwn)
        QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Other.txt")), QByteArray("new other\r\n"));
}

// A symbolic link in the note's place, to a file elsewhere or to nothing,
// is replaced by the note: the save goes on, and nothing elsewhere is
// written.
void TestFileBatch::noteInPlaceOfALinkReplacesTheLink_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::newRow("a link to a file elsewhere") << "link";
    QTest::newRow("a link to nothing") << "dangling";
}

void TestFileBatch::noteInPlaceOfALinkReplacesTheLink()
{
    QFETCH(QString, inPlace);
    const QString folder = TestEnvironment::freshFolder();
    const QString elsewhere = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(elsewhere, QStringLiteral("Mine.txt"), "mine");
    const QByteArray note = QFile::encodeName(QDir(folder).filePath(FileBatch::kCommitFileName));
    QVERIFY(QFile::link(inPlace == QLatin1String("link") ? QDir(elsewhere).filePath(QStringLiteral("Mine.txt"))
                                                          : QDir(elsewhere).filePath(QStringLiteral("None.txt")),
                        QFile::decodeName(note)));
    {
        FileBatch batch;
        batch.write(RecordFile::path(folder, QStringLiteral("A.txt")), "new a");
        batch.write(RecordFile::path(folder, QStringLiteral("B.txt")), "new b");
        batch.commit();
    }
    const QFileInfo made(QFile::decodeName(note));
    QVERIFY(made.isFile() && !made.isSymLink());
    QVERIFY(TestEnvironment::readFile(folder, FileBatch::kCommitFileName).startsWith("pulsar-commit 2 "));
    QCOMPARE(files(elsewhere), (Files{{"Mine.txt", "mine"}}));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("A.txt")), QByteArray("new a"));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("B.txt")), QByteArray("new b"));
}

// The new files keep what the old ones were: their permissions, a symbolic
// link to the file elsewhere, a long name.
void TestFileBatch::newFilesKeepWhatTheOldOnesWere()
{
    const QString folder = TestEnvironment::freshFolder();
    const QString elsewhere = TestEnvironment::freshFolder(QStringLiteral("elsewhere"));
    const QString longName = QString(240, u'x') + QStringLiteral(".txt");
    TestEnvironment::writeFile(folder, QStringLiteral("Private.txt"), "old");
    QVERIFY(QFile::setPermissions(RecordFile::path(folder, QStringLiteral("Private.txt")),
                                  QFile::ReadOwner | QFile::WriteOwner));
    TestEnvironment::writeFile(elsewhere, QStringLiteral("Real.txt"), "old");
    QVERIFY(QFile::link(RecordFile::path(elsewhere, QStringLiteral("Real.txt")),
                        RecordFile::path(folder, QStringLiteral("Linked.txt"))));
    {
        FileBatch batch;
        batch.write(RecordFile::path(folder, QStringLiteral("Private.txt")), "new private");
        batch.write(RecordFile::path(folder, QStringLiteral("Linked.txt")), "new real");
        batch.write(RecordFile::path(folder, longName), "new long");
        batch.commit();
    }
    QCOMPARE(QFile::permissions(RecordFile::path(folder, QStringLiteral("Private.txt")))
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Private.txt")), QByteArray("new private"));
    QVERIFY(QFileInfo(RecordFile::path(folder, QStringLiteral("Linked.txt"))).isSymLink());
    QCOMPARE(TestEnvironment::readFile(elsewhere, QStringLiteral("Real.txt")), QByteArray("new real"));
    QCOMPARE(TestEnvironment::readFile(folder, longName), QByteArray("new long"));
    // The note names each hidden file and its file from the note's folder:
    // those of the file the link names by the way to theirs.
    const QByteArray note = TestEnvironment::readFile(folder, FileBatch::kCommitFileName);
    const qsizetype headEnd = note.indexOf(QByteArray("\0\0", 2));
    QVERIFY(headEnd > 0);
    QList<QByteArray> names = note.sliced(headEnd + 2).split('\0');
    QVERIFY(names.size() == 7 && names.takeLast().isEmpty());
    QCOMPARE(headedNoteOf(names), note);
    const QByteArray there = QFile::encodeName(QDir(folder).relativeFilePath(elsewhere)) + '/';
    QCOMPARE(names[1], QByteArray("Private.txt"));
    QCOMPARE(names[3], there + "Real.txt");
    QCOMPARE(names[5], QFile::encodeName(longName));
    QVERIFY(names[0].startsWith(".pulsar-") && names[0].endsWith("-0.saving") && !names[0].contains('/'));
    QVERIFY2(names[2].startsWith(there + ".pulsar-") && names[2].endsWith("-1.saving"), names[2].constData());
    QVERIFY(names[4].startsWith(".pulsar-") && names[4].endsWith("-2.saving") && !names[4].contains('/'));
}

void TestFileBatch::newFilesTakeTheUmaskOldOnesKeepTheirMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("existing"); // the old file's mode; 0: no old file
    QTest::addColumn<int>("mode");
    QTest::newRow("new file, umask 022") << 022 << 0 << 0644;
    QTest::newRow("new file, umask 077") << 077 << 0 << 0600;
    QTest::newRow("new file, umask 002") << 002 << 0 << 0664;
    QTest::newRow("private file, umask 022") << 022 << 0600 << 0600;
    QTest::newRow("shared file, umask 077") << 077 << 0664 << 0664;
}

// A new file gets what the user's umask gives, as any program's; a file
// that exists keeps its own permissions, whatever the umask. Alone in its
// save or beside another file.
void TestFileBatch::newFilesTakeTheUmaskOldOnesKeepTheirMode()
{
    QFETCH(int, mask);
    QFETCH(int, existing);
    QFETCH(int, mode);
    const QString folder = TestEnvironment::freshFolder();
    const QString file = RecordFile::path(folder, QStringLiteral("File.txt"));
    const QString other = RecordFile::path(folder, QStringLiteral("Other.txt"));
    if (existing) {
        TestEnvironment::writeFile(folder, QStringLiteral("File.txt"), "old");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(existing)), 0);
    }
    const mode_t saved = ::umask(mode_t(mask));
    auto modeOf = [](const QString &path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    RecordFile::write(file, "alone");
    const int alone = modeOf(file);
    {
        FileBatch batch;
        batch.write(file, "beside another");
        batch.write(other, "other");
        batch.commit();
    }
    ::umask(saved);
    QCOMPARE(alone, mode);
    QCOMPARE(modeOf(file), mode);
    QCOMPARE(modeOf(other), 0666 & ~mask);
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("File.txt")), QByteArray("beside another"));
}

void TestFileBatch::nameTooLongIsRefusedBeforeAnyFileIsTouched_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    // The file system here takes names of up to 255 bytes.
    QTest::newRow("255 bytes") << QString(251, u'x') + QStringLiteral(".txt") << true;
    QTest::newRow("256 bytes") << QString(252, u'x') + QStringLiteral(".txt") << false;
    QTest::newRow("300 characters") << QString(296, u'x') + QStringLiteral(".txt") << false;
    // Counted in the bytes the name is written in, not in characters.
    QTest::newRow("130 characters, 256 bytes") << QString(126, QChar(0xE9)) + QStringLiteral(".txt") << false;
}

// A name the file system does not take is refused when the batch commits,
// before any file is written or replaced: nothing is committed that could
// not be finished, and the next save goes through.
void TestFileBatch::nameTooLongIsRefusedBeforeAnyFileIsTouched()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("Catalogue.txt"), "old\r\n");
    const Files before = files(folder);
    QVERIFY(RecordFile::nameFits(RecordFile::path(folder, name)) == fits);
    QString message;
    try {
        FileBatch batch;
        batch.append(RecordFile::path(folder, QStringLiteral("Catalogue.txt")), "new\r\n");
        batch.create(RecordFile::path(folder, name));
        batch.write(RecordFile::path(folder, QStringLiteral("Factors.txt")), "new\r\n");
        batch.commit();
    } catch (const RecordFileError &e) {
        QCOMPARE(e.code(), RecordFileError::WriteFailed);
        message = e.message();
    }
    if (fits) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(QFileInfo::exists(RecordFile::path(folder, name)));
        return;
    }
    QCOMPARE(message, QStringLiteral("The file %1 could not be saved: its name is too long for a file name. "
                                     "Nothing was changed.")
                          .arg(name));
    QCOMPARE(files(folder), before);
    FileBatch batch;
    batch.append(RecordFile::path(folder, QStringLiteral("Catalogue.txt")), "new\r\n");
    batch.write(RecordFile::path(folder, QStringLiteral("Factors.txt")), "new\r\n");
    batch.commit();
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Catalogue.txt")), QByteArray("old\r\nnew\r\n"));
}

// A file another program began with a UTF-8 byte-order mark is written
// back without it: the record reader skips it anyway. One followed by the
// same bytes as text stays, so that the text keeps them.
void TestFileBatch::appendDropsAByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a mark") << QByteArray("\xEF\xBB\xBF\"a\"\r\n") << QByteArray("\"a\"\r\n\"b\"\r\n");
    QTest::newRow("a mark, then its bytes as text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF-a\",1\r\n")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF-a\",1\r\n\"b\"\r\n");
}

void TestFileBatch::appendDropsAByteOrderMark()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, QStringLiteral("List.txt"), before);
    RecordFile::append(RecordFile::path(folder, QStringLiteral("List.txt")), "\"b\"\r\n");
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("List.txt")), after);
}

void TestFileBatch::removeGoesWithTheBatch_data()
{
    // The folder holds A.txt, B.txt and Log.txt ("old", "old", "log"); the
    // batch writes A.txt, appends to B.txt when `writes`, and removes the
    // files `removed`.
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("inTheWay"); // what stands in Log.txt's place instead
    QTest::addColumn<QStringList>("left"); // files left but A.txt and B.txt; the link's target stays always
    QTest::addColumn<QString>("error");    // the message, or empty
    const QStringList log{QStringLiteral("Log.txt")};
    QTest::newRow("alone") << false << log << QString() << QStringList() << QString();
    QTest::newRow("with writes") << true << log << QString() << QStringList() << QString();
    QTest::newRow("missing file alone") << false << QStringList{QStringLiteral("Gone.txt")} << QString() << log
                                        << QString();
    QTest::newRow("missing file with writes")
        << true << QStringList{QStringLiteral("Gone.txt"), QStringLiteral("Log.txt")} << QString() << QStringList()
        << QString();
    QTest::newRow("symbolic link") << true << log << QStringLiteral("link") << QStringList() << QString();
    QTest::newRow("symbolic link to nothing") << true << log << QStringLiteral("dangling") << QStringList()
                                              << QString();
    QTest::newRow("FIFO") << true << log << QStringLiteral("fifo") << QStringList() << QString();
    QTest::newRow("folder") << true << log << QStringLiteral("folder") << log
                            << QStringLiteral("The file Log.txt could not be saved: it is a folder. Nothing was "
                                              "changed.");
}

// A file staged for removal goes in the same commit as the batch's writes,
// all or none; a symbolic link goes itself, never the file it names.
void TestFileBatch::removeGoesWithTheBatch()
{
    QFETCH(bool, writes);
    QFETCH(QStringList, removed);
    QFETCH(QString, inTheWay);
    QFETCH(QStringList, left);
    QFETCH(QString, error);
    const QString folder = TestEnvironment::freshFolder();
    const QString elsewhere = TestEnvironment::freshFolder(QStringLiteral("elsewhere"));
    const QString logPath = RecordFile::path(folder, QStringLiteral("Log.txt"));
    const QString real = RecordFile::path(elsewhere, QStringLiteral("Real.txt"));
    TestEnvironment::writeFile(folder, QStringLiteral("A.txt"), "old");
    TestEnvironment::writeFile(folder, QStringLiteral("B.txt"), "old");
    TestEnvironment::writeFile(elsewhere, QStringLiteral("Real.txt"), "real");
    if (inTheWay.isEmpty())
        TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "log");
    else if (inTheWay == QLatin1String("link"))
        QVERIFY(QFile::link(real, logPath));
    else if (inTheWay == QLatin1String("dangling"))
        QVERIFY(QFile::link(RecordFile::path(elsewhere, QStringLiteral("None.txt")), logPath));
    else if (inTheWay == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(logPath).constData(), 0644), 0);
    else
        QVERIFY(QDir(folder).mkpath(QStringLiteral("Log.txt/in the way")));
    const Files before = inTheWay == QLatin1String("fifo") ? Files() : files(folder); // a FIFO is not read

    QString message;
    try {
        FileBatch batch;
        if (writes) {
            batch.write(RecordFile::path(folder, QStringLiteral("A.txt")), "new a");
            batch.append(RecordFile::path(folder, QStringLiteral("B.txt")), "new b");
        }
        for (const QString &name : std::as_const(removed)) {
            batch.remove(RecordFile::path(folder, name));
            // As the batch will leave it.
            QCOMPARE(batch.read(RecordFile::path(folder, name)), QByteArray());
        }
        batch.commit();
    } catch (const RecordFileError &e) {
        message = e.message();
    }
    QCOMPARE(message, error);
    QCOMPARE(TestEnvironment::readFile(elsewhere, QStringLiteral("Real.txt")), QByteArray("real"));
    if (!error.isEmpty()) {
        QCOMPARE(files(folder), before);
        return;
    }
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne(FileBatch::kLockFileName);
    QStringList want = QStringList{QStringLiteral("A.txt"), QStringLiteral("B.txt")} + left;
    want.sort();
    // Nothing hidden is left: a batch that removes files drops its note.
    QCOMPARE(names, want);
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("A.txt")), QByteArray(writes ? "new a" : "old"));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("B.txt")), QByteArray(writes ? "old\r\nnew b" : "old"));
    QVERIFY(FileBatch::recoverFolder(folder).ok());
}

// A removal is carried out once: a file made anew under its name after the
// batch, whether the batch finished or a crash stopped it after its commit,
// stays through later saves and starts.
void TestFileBatch::removalIsNeverMadeAgain()
{
    const QString folder = TestEnvironment::freshFolder();
    const QString log = RecordFile::path(folder, QStringLiteral("Log.txt"));
    TestEnvironment::writeFile(folder, QStringLiteral("A.txt"), "old");
    TestEnvironment::writeFile(folder, QStringLiteral("Log.txt"), "old log");
    {
        FileBatch batch;
        batch.write(RecordFile::path(folder, QStringLiteral("A.txt")), "new a");
        batch.remove(log);
        batch.commit();
    }
    QVERIFY(!QFileInfo::exists(log));
    RecordFile::write(log, "new log");
    QVERIFY(FileBatch::recover(folder));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("new log"));

    // Stopped after the removal, before the note was dropped: the next save
    // finishes the batch first.
    TestEnvironment::writeFile(folder, FileBatch::kCommitFileName,
                               noteOf({".pulsar-k1-0.saving", "A.txt", "", "Log.txt"}));
    QVERIFY(QFile::remove(log));
    RecordFile::write(log, "newer log");
    QVERIFY(FileBatch::recover(folder));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("newer log"));
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("A.txt")), QByteArray("new a"));

    // Removed, then written in the same batch: the new contents stand.
    {
        FileBatch batch;
        batch.remove(log);
        batch.append(log, "again\r\n");
        QCOMPARE(batch.read(log), QByteArray("again\r\n"));
        batch.commit();
    }
    QCOMPARE(TestEnvironment::readFile(folder, QStringLiteral("Log.txt")), QByteArray("again\r\n"));
}

void TestFileBatch::removalThatCannotBeFinishedIsGivenUp_data()
{
    // A committed batch that writes A.txt and removes Log.txt, with a
    // folder in the way of one of them.
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("unsaved");
    QTest::addColumn<Files>("want");
    // The removal waits for every file to be replaced: given up, it keeps
    // the log.
    QTest::newRow("a file cannot be replaced")
        << "A.txt" << QStringList() << QStringList{QStringLiteral("A.txt"), QStringLiteral("Log.txt")}
        << Files{{QStringLiteral("Log.txt"), "log"}};
    QTest::newRow("the file cannot be removed")
        << "Log.txt" << QStringList{QStringLiteral("A.txt")} << QStringList{QStringLiteral("Log.txt")}
        << Files{{QStringLiteral("A.txt"), "new a"}};
}

void TestFileBatch::removalThatCannotBeFinishedIsGivenUp()
{
    QFETCH(QString, blocked);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, unsaved);
    QFETCH(Files, want);
    const QString folder = TestEnvironment::freshFolder();
    TestEnvironment::writeFile(folder, FileBatch::kCommitFileName,
                               noteOf({".pulsar-k1-0.saving", "A.txt", "", "Log.txt"}));
    TestEnvironment::writeFile(folder, QStringLiteral(".pulsar-k1-0.saving"), "new a");
    for (const QString &name : {QStringLiteral("A.txt"), QStringLiteral("Log.txt")}) {
        if (name == blocked)
            QVERIFY(QDir(folder).mkpath(name + QStringLiteral("/in the way")));
        else if (name == QLatin1String("Log.txt"))
            TestEnvironment::writeFile(folder, name, "log");
    }
    // Every save waits for it.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, RecordFile::write(RecordFile::path(folder, QStringLiteral("B.txt")), "b"));
    const FileBatch::Recovery recovery = FileBatch::recoverFolder(folder);
    QVERIFY(recovery.givenUp);
    QCOMPARE(recovery.saved, saved);
    QCOMPARE(recovery.unsaved, unsaved);
    QVERIFY2(!recovery.why.isEmpty(), "no reason given");
    QCOMPARE(files(folder), want);
    QVERIFY(QFileInfo(RecordFile::path(folder, blocked)).isDir());
}

PULSAR_TEST_MAIN_CORE(TestFileBatch)
#include "tst_filebatch.moc"
