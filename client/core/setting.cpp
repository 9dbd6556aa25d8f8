/*
 * Keeps one named row of a SQLite table behind an in-memory copy. A read answers from the copy
 * when it can; otherwise it fetches the row, converts it to plain form, falls back to the default
 * and refreshes the copy. A write stores the row first and then replaces the copy. A generation
 * counter, raised by writes and erases, tells a slow read that its result is out of date. The
 * sealing subclass changes only the conversions between stored and plain form.
 */
#include "client/core/setting.h"

#include <QSqlError>
#include <QSqlQuery>

#include <boost/format.hpp>

#include <atomic>
#include <stdexcept>

#include "client/core/disk_storage.h"
#include "client/core/secret_box.h"
#include "client/log/log.h"

namespace corvane {

Setting::Setting(QVariant default_value) : default_(std::move(default_value)) {}

// Creates the table but no row, so a new setting reads as its default. The members are set last: a
// first attach that fails leaves the setting unattached.
void Setting::attach(DiskStorage* storage, const QString& table, const QString& key, int type) {
    const char* sql_type = nullptr;
    switch (type) {
    case Text: sql_type = "TEXT"; break;
    case Binary: sql_type = "BLOB"; break;
    case Integer: sql_type = "INTEGER"; break;
    default: throw std::logic_error("Unknown SQLite data type");
    }
    const QString sql =
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT, value %2)").arg(table, QLatin1String(sql_type));
    QString error;
    {
        std::lock_guard db_lock(storage->database_mutex());
        QSqlQuery query(storage->connection());
        if (!query.exec(sql)) {
            error = query.lastError().text();
        }
    }
    if (!error.isNull()) {
        throw std::runtime_error(
            (boost::format("Cannot init setting `%1%::%2%`: %3%") % table.toStdString() % key.toStdString() %
             error.toStdString())
                .str());
    }
    storage_ = storage;
    table_ = table;
    key_ = key;
}

void Setting::throw_if_unattached() const {
    if (storage_ == nullptr) {
        throw std::logic_error("The setting has not been attached to a storage");
    }
}

// Example: a read notes generation 4, a set_value() meanwhile raises it to 5, and the comparison
// drops the value read.
void Setting::refresh_cache(const QVariant& value, std::uint64_t generation_at_start) {
    std::lock_guard lock(lock_);
    if (caching_ && generation_ == generation_at_start) {
        cached_value_ = value;
    }
}

namespace {
// One limit for all settings. Relaxed order is enough, as no other data is published through this
// number.
std::atomic<std::int64_t> g_max_value_size{Setting::kDefaultMaxValueSize};
}  // namespace

std::int64_t Setting::max_value_size() {
    return g_max_value_size.load(std::memory_order_relaxed);
}

void Setting::set_max_value_size(std::int64_t size) {
    g_max_value_size.store(size, std::memory_order_relaxed);
}

// With the default limit of 1048576, a text of 1048576 characters is loaded; one of 1048577 comes
// back as NULL with its length and takes the warning branch.
QVariant Setting::read_row() {
    std::lock_guard db_lock(storage_->database_mutex());
    QSqlQuery query(storage_->connection());
    // The size is asked for first, so that an oversized value never reaches
    // this process's memory: SQLite measures it, we only get the number.
    query.prepare(QStringLiteral("SELECT CASE WHEN length(value) > :max THEN NULL ELSE value END, length(value) "
                                 "FROM %1 WHERE name=:name LIMIT 1")
                      .arg(table_));
    query.bindValue(QStringLiteral(":max"), QVariant::fromValue<qint64>(max_value_size()));
    query.bindValue(QStringLiteral(":name"), key_);
    if (!query.exec() || !query.next()) {
        return {};
    }
    const qint64 length = query.value(1).toLongLong();
    if (length > max_value_size()) {
        // The row stays as it is: a later client, or the user, may still want it.
        if (Log::enabled()) {
            Log::warning((boost::format("Ignore the stored value of %1%: its length %2% is above the limit of %3%") %
                          full_name() % length % max_value_size())
                             .str());
        }
        return {};
    }
    return query.value(0);
}

// The file is read without holding lock_, which is why the generation is noted first. A default is
// cached like a stored value, so a missing row is not queried at each read.
QVariant Setting::value() {
    std::uint64_t generation_at_start = 0;
    {
        std::lock_guard lock(lock_);
        if (caching_ && cached_value_.isValid()) {
            return cached_value_;
        }
        generation_at_start = generation_;
    }
    throw_if_unattached();
    QVariant result = plain_form(read_row());
    if (!result.isValid()) {
        result = default_;
    }
    refresh_cache(result, generation_at_start);
    return result;
}

// Both statements run under one hold of the database mutex: name has no unique constraint, so two
// threads that each counted 0 rows could otherwise both insert.
bool Setting::write_row(const QVariant& value) {
    std::lock_guard db_lock(storage_->database_mutex());
    QSqlQuery count(storage_->connection());
    count.prepare(QStringLiteral("SELECT COUNT(name) FROM %1 WHERE name=:name").arg(table_));
    count.bindValue(QStringLiteral(":name"), key_);
    if (!count.exec()) {
        if (Log::enabled()) {
            Log::error("Cannot get quantity of " + full_name() + ": " + count.lastError().text().toStdString());
        }
        return false;
    }
    const bool exists = count.next() && count.value(0).toInt() != 0;
    QSqlQuery write(storage_->connection());
    write.prepare(exists ? QStringLiteral("UPDATE %1 SET value=:value WHERE name=:name").arg(table_)
                         : QStringLiteral("INSERT INTO %1 (name, value) VALUES (:name, :value)").arg(table_));
    write.bindValue(QStringLiteral(":name"), key_);
    write.bindValue(QStringLiteral(":value"), value);
    if (!write.exec()) {
        if (Log::enabled()) {
            Log::error("Cannot write " + full_name() + ": " + write.lastError().text().toStdString());
        }
        return false;
    }
    return true;
}

// The row is written before the generation goes up. The other way round, a read could start after
// the increase, fetch the old row and still pass the check in refresh_cache().
bool Setting::set_value(const QVariant& value) {
    throw_if_unattached();
    const bool written = write_row(stored_form(value));
    set_cached_value(value);
    if (!written) {
        storage_->report_unsaved(full_name());
    }
    return written;
}

void Setting::erase() {
    throw_if_unattached();
    {
        std::lock_guard db_lock(storage_->database_mutex());
        QSqlQuery query(storage_->connection());
        query.prepare(QStringLiteral("DELETE FROM '%1' WHERE name=:name").arg(table_));
        query.bindValue(QStringLiteral(":name"), key_);
        if (!query.exec() && Log::enabled()) {
            Log::error("Cannot erase " + full_name() + ": " + query.lastError().text().toStdString());
        }
    }
    std::lock_guard lock(lock_);
    // Cleared even while caching is off, so turning it on again cannot bring back the value held
    // before the erase.
    cached_value_ = QVariant();
    ++generation_;
}

void Setting::set_cached(bool cached) {
    std::lock_guard lock(lock_);
    caching_ = cached;
}

void Setting::set_cached_value(const QVariant& value) {
    std::lock_guard lock(lock_);
    ++generation_;
    if (caching_) {
        cached_value_ = value;
    }
}

// Also the associated data of sealed values: after a change to this format, the table or the key,
// existing sealed rows no longer open.
std::string Setting::full_name() const {
    return (boost::format("`%1%::%2%`") % table_.toStdString() % key_.toStdString()).str();
}

QVariant SecretSetting::stored_form(const QVariant& value) {
    const QByteArray context = QByteArray::fromStdString(full_name());
    return storage()->secret_box().seal(value.toString().toUtf8(), context);
}

// Runs after read_row() has released the database mutex, so write_row() can take it again. An
// invalid result makes value() use the default; a row that does not unseal stays in place.
QVariant SecretSetting::plain_form(const QVariant& stored) {
    if (!stored.isValid()) {
        return stored;
    }
    const QString text = stored.toString();
    if (SecretBox::is_sealed(text)) {
        const auto plain = storage()->secret_box().open(text, QByteArray::fromStdString(full_name()));
        if (!plain) {
            // Sealed under another key (the key file or the machine changed).
            if (Log::enabled()) {
                Log::error("Cannot unseal " + full_name());
            }
            return {};
        }
        return QString::fromUtf8(*plain);
    }
    // write_row() leaves the generation alone, so value() can still cache this text, which is
    // returned even if the write failed.
    if (!text.isEmpty()) {
        // A plain value from an older client: seal it now, once.
        write_row(stored_form(text));
    }
    return text;
}

}  // namespace corvane
