#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// The data files one action writes, written together, all or none. The
// action reads every file it changes through the batch, makes its new
// contents and stages them; commit() then writes them.
//
// Each new file is written beside its file under a hidden name and flushed
// to the disk. A batch of one file then renames it over the old one and
// flushes the folder. A batch of several files (or of removals) first puts
// a note naming every hidden file and its target in place (written under a
// hidden name, flushed and renamed, so that a note is whole or absent):
// that is the commit. Then the files are renamed and the removals made. A
// crash before the commit leaves every file as it was; after it, the next
// batch or the next start (recoverFolder()) carries the note out.
//
// While a batch lives it holds the folder's lock, so two copies of the
// program never save into one folder at once. Everything runs on the
// caller's thread, and nothing is kept from one batch to the next.
class FileBatch
{
public:
    // The note of a committed batch, in the folder of its first file.
    static const QString kCommitFileName; // ".pulsar-commit"
    // The file a folder is locked through while a batch saves there.
    static const QString kLockFileName; // ".pulsar-lock"
    // A file an earlier version kept beside its data; removed at the start.
    static const QString kEarlierFormsFileName; // ".pulsar-forms"

    FileBatch();
    ~FileBatch();
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // The file's contents as the batch will leave it: what was staged for
    // it, else every byte of it now (a missing file reads as empty). Throws
    // RecordFileError when it cannot be read.
    QByteArray read(const QString &path);
    // Stages the whole new contents of the file.
    void write(const QString &path, const QByteArray &bytes);
    // Stages `lines` after the file's records, as withRecordsAppended()
    // (RecordList.h) puts them: on a line of their own, after the last
    // record, whatever blank lines or missing line end a hand edit left.
    void append(const QString &path, const QByteArray &lines);
    // Stages an empty file where none exists; an existing file keeps its
    // contents.
    void create(const QString &path);
    // Stages the file's removal: a file that is not there is no error, and a
    // symbolic link is removed itself, never the file it names. The file
    // reads as empty in the batch from then on; a later write stages new
    // contents instead.
    void remove(const QString &path);
    // Each of the above first takes the folder's lock and finishes a batch
    // an earlier run committed there, so that this one starts from the
    // files as that one left them; it throws RecordFileError when it cannot.

    // Writes every staged file whose contents change and makes the staged
    // removals, all or none. Throws RecordFileError when a file cannot be
    // written or replaced, or a name is longer than its file system takes;
    // the files are then as they were. Every name and target is checked and
    // every new file written before the commit. Only when a file still
    // cannot be replaced or removed after the commit is it the Unfinished
    // error: the save is kept, and the next batch or start finishes it or
    // gives it up. A new file gets the permissions the umask gives; a file
    // that exists keeps its own.
    void commit();

    // What recoverFolder() found in a folder.
    struct Recovery
    {
        // A committed batch could not be finished, so it was given up: the
        // note is gone and the folder takes new batches again.
        bool givenUp = false;
        // A committed batch could not be finished nor given up (its folder
        // could not be locked or written): the next start tries again.
        bool kept = false;
        // Something other than a file stands where every save keeps its
        // note (kCommitFileName): no save there can go on until it goes.
        bool notAFile = false;
        // The same where every save takes its lock (kLockFileName).
        bool lockNotAFile = false;
        QStringList saved;   // files of the given-up batch that hold its new contents (or are removed)
        QStringList unsaved; // files of it that kept their old contents (or were not removed)
        QString why;         // why they could not be replaced
        bool ok() const { return !givenUp && !kept && !notAFile && !lockNotAFile; }
    };
    // Finishes a batch of `folder` that was committed but not carried out
    // to its end, clears what an uncommitted one left, and removes what an
    // earlier version kept there. Run at the start, before any file of the
    // folder is read. A committed batch whose files still cannot be
    // replaced is given up, so that it never stops the saves after it.
    static Recovery recoverFolder(const QString &folder);
    // The same; false when the folder does not take saves as it should.
    static bool recover(const QString &folder) { return recoverFolder(folder).ok(); }

private:
    struct Change
    {
        QString path;          // as the caller names it, for messages
        QString target;        // the file itself, a symbolic link followed
        QByteArray targetName; // `target` as the system names it
        QString folder;        // the folder of `target`
        bool loaded = false;
        bool existed = false;
        QByteArray before;
        QByteArray after;
        bool staged = false;
        bool removed = false;
    };
    Change &changeOf(const QString &path);
    // Reads `c`'s file, when it has not been read.
    static void load(Change &c);

    QList<Change> m_changes;
    // The folders of the files the folder's last note names: their renames
    // reach the disk before a new note takes its place.
    QSet<QString> m_noteFolders;
    class FolderLock;
    std::unique_ptr<FolderLock> m_lock;
};
