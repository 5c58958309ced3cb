#pragma once

#include <QDate>
#include <QList>

#include <utility>

// The insertion rule of the newest-first files (the calorie journals and the
// aerobic logs): a new record goes before the first record dated on or
// before its own, so before the records of its own date and after every
// later one; at the end when there is none. Records have a `date` member.
namespace NewestFirst {

// Whether a new record of `date` goes before a record of `recordDate`, the
// first one it does not go after.
inline bool goesBefore(const QDate &recordDate, const QDate &date)
{
    return recordDate <= date;
}

template <typename Record>
qsizetype insertionIndex(const QList<Record> &records, const QDate &date)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (goesBefore(records[i].date, date))
            return i;
    }
    return records.size();
}

// The place of a new record of `date` in one pass over the old records in
// file order: before() says, for each old record before it is written,
// whether the new one goes there; atEnd(), after the last, whether it is
// still to be written. Each says yes once at most.
class Placement
{
public:
    explicit Placement(const QDate &date) : m_date(date) {}
    bool before(const QDate &recordDate)
    {
        if (m_placed || !goesBefore(recordDate, m_date))
            return false;
        m_placed = true;
        return true;
    }
    bool atEnd() { return !std::exchange(m_placed, true); }

private:
    QDate m_date;
    bool m_placed = false;
};

} // namespace NewestFirst
