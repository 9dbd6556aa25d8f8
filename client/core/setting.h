#pragma once
// One persistent value of the settings store: a row (name, value) in one
// table of storage.db, with a default and an in-memory copy.
//
// Threads: value, set_value and erase may be called from any thread. Every
// statement runs under the store's database mutex on the calling thread's own
// connection; the in-memory copy has its own lock. The two locks are never
// held together.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <mutex>
#include <string>

namespace corvane {

class DiskStorage;

class Setting {
public:
    enum ValueType : int { Text = 0, Binary = 1, Integer = 2 };

    explicit Setting(QVariant default_value);
    virtual ~Setting() = default;
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // Creates the table when needed and binds the setting to it. Throws
    // std::logic_error "Unknown SQLite data type" for a bad type and
    // std::runtime_error "Cannot init setting `table::key`: <error>".
    void attach(DiskStorage* storage, const QString& table, const QString& key, int type);

    // The stored value, else the default. Throws std::logic_error when the
    // setting is not attached.
    QVariant value();
    // Inserts or updates the row. False when the file did not take it: the
    // failure is logged and reported to the store (DiskStorage::
    // settingNotSaved), and the in-memory copy holds the new value all the
    // same, so that what the user chose stays on screen for this run.
    bool set_value(const QVariant& value);
    // Deletes the row; the next read gives the default.
    void erase();

    // Turning the copy off keeps it but stops reading and refreshing it.
    void set_cached(bool cached);
    void set_cached_value(const QVariant& value);

    // "`table::key`", for log lines.
    std::string full_name() const;

    // A stored value longer than this (bytes; characters for text) is not
    // loaded: the setting reads as its default and a warning is logged, while
    // the row is kept. Far above any value the client writes itself.
    static constexpr std::int64_t kDefaultMaxValueSize = std::int64_t{1} << 20;
    static std::int64_t max_value_size();
    static void set_max_value_size(std::int64_t size);

protected:
    // The value as the file holds it and as callers see it; the identity
    // unless a subclass transforms stored values.
    virtual QVariant stored_form(const QVariant& value) { return value; }
    virtual QVariant plain_form(const QVariant& stored) { return stored; }

    // The row's value; invalid when there is no row or the statement failed.
    QVariant read_row();
    // False when the row was not written (the count or the write failed).
    bool write_row(const QVariant& stored);
    DiskStorage* storage() const { return storage_; }

private:
    void throw_if_unattached() const;
    // Stores a value read from the file unless a write or an erase happened
    // since the read began, so a read never brings back an older value.
    void refresh_cache(const QVariant& value, std::uint64_t generation_at_start);

    const QVariant default_;
    DiskStorage* storage_ = nullptr;
    QString table_;
    QString key_;
    bool caching_ = true;
    mutable std::mutex lock_;
    QVariant cached_value_;
    std::uint64_t generation_ = 0;
};

// A setting whose value is a secret: stored sealed (SecretBox), kept plain in
// memory only. A plain value left by an older client is read once and then
// stored sealed.
class SecretSetting final : public Setting {
public:
    using Setting::Setting;

protected:
    QVariant stored_form(const QVariant& value) override;
    QVariant plain_form(const QVariant& stored) override;
};

}  // namespace corvane
