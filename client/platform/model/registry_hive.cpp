/*
 * Holds two registry trees in memory and mirrors each to its own JSON file. The constructor loads
 * both; after that each public call takes the one mutex, walks from a root to the key by name and
 * works on the key it finds. Handles carry a path and no pointer, so they stay harmless when
 * another caller deletes the key. A call that changes persisted data saves the whole root before
 * it releases the lock. The private helpers find and save take no lock themselves and rely on the
 * caller holding it.
 */
#include "client/platform/model/registry_hive.h"

#include "client/log/log.h"
#include "client/platform/base/win_constants.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

#include <cstring>

namespace corvane {

struct RegistryHive::Value {
    std::wstring name;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// Subkeys are held by pointer, so a key keeps its address when its parent's list grows; open_key
// relies on this while it descends. The two root keys have an empty name.
struct RegistryHive::Key {
    std::wstring name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> subkeys;
    // Value writes and new subkeys are refused (not persisted).
    bool refuses_writes = false;

    // The direct subkey of that name (case-insensitive), or null.
    Key* subkey(std::wstring_view subkey_name) const;
};

namespace {

// Passes lengths explicitly because a string view need not end in a null character.
bool same_name(std::wstring_view a, std::wstring_view b) {
    return QString::fromWCharArray(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromWCharArray(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

// Splits a subkey path; false for an empty component ("a\\b", "\a", "a\").
bool split_path(std::wstring_view subkey, std::vector<std::wstring>* parts) {
    parts->clear();
    // An empty path is valid and names the root itself, with no parts.
    if (subkey.empty()) {
        return true;
    }
    std::size_t start = 0;
    while (true) {
        const auto end = subkey.find(L'\\', start);
        const auto part = subkey.substr(start, end == std::wstring_view::npos ? end : end - start);
        if (part.empty()) {
            return false;
        }
        parts->emplace_back(part);
        if (end == std::wstring_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

// Redirects a 32-bit open by inserting one component: "Software\Foo" becomes
// "Software\WOW6432Node\Foo", and "Software" alone becomes "Software\WOW6432Node". A path that
// already names WOW6432Node second is left as it is, or it would be redirected twice.
// HKEY_CURRENT_USER has no separate view here.
void apply_view(RegistryHiveRoot root, bool view32, std::vector<std::wstring>* parts) {
    if (!view32 || root != RegistryHiveRoot::LocalMachine || parts->empty() ||
        !same_name((*parts)[0], L"SOFTWARE")) {
        return;
    }
    if (parts->size() > 1 && same_name((*parts)[1], L"WOW6432Node")) {
        return;
    }
    parts->insert(parts->begin() + 1, L"WOW6432Node");
}

const char* root_name(RegistryHiveRoot root) {
    return root == RegistryHiveRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

}  // namespace

RegistryHive::Key* RegistryHive::Key::subkey(std::wstring_view subkey_name) const {
    for (const auto& child : subkeys) {
        if (same_name(child->name, subkey_name)) {
            return child.get();
        }
    }
    return nullptr;
}

// Serialisation needs the private types; these helpers live in the class's
// translation unit only.
namespace registry_json {

// Takes the lists as auto because a free function cannot name the hive's private types. Data goes
// out as Base64, since JSON has no form for raw bytes. The refuses_writes flag is left out, so it
// ends with the process.
QJsonObject write(const std::wstring& name, const auto& values, const auto& subkeys) {
    QJsonObject object;
    object["name"] = QString::fromStdWString(name);
    QJsonArray value_array;
    for (const auto& value : values) {
        QJsonObject v;
        v["name"] = QString::fromStdWString(value.name);
        v["type"] = static_cast<qint64>(value.type);
        v["data"] = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(value.data.data()),
                       static_cast<qsizetype>(value.data.size()))
                .toBase64());
        value_array.append(v);
    }
    object["values"] = value_array;
    QJsonArray key_array;
    for (const auto& subkey : subkeys) {
        key_array.append(write(subkey->name, subkey->values, subkey->subkeys));
    }
    object["keys"] = key_array;
    return object;
}

}  // namespace registry_json

// Both roots must exist before load, which assigns into them or leaves them empty. No lock is
// needed, as no other thread can have the object yet.
RegistryHive::RegistryHive(std::filesystem::path folder)
    : folder_(std::move(folder)),
      local_machine_(std::make_unique<Key>()),
      current_user_(std::make_unique<Key>()) {
    load(RegistryHiveRoot::LocalMachine);
    load(RegistryHiveRoot::CurrentUser);
}

// Defined here, where Key is complete; the header only declares it, and a unique_ptr cannot
// destroy an incomplete type.
RegistryHive::~RegistryHive() = default;

std::filesystem::path RegistryHive::file_of(RegistryHiveRoot root) const {
    return folder_ / (std::string(root_name(root)) + ".json");
}

RegistryHive::Key& RegistryHive::root_key(RegistryHiveRoot root) const {
    return root == RegistryHiveRoot::LocalMachine ? *local_machine_ : *current_user_;
}

// Call with mutex_ held, and drop the pointer before releasing it: a deletion by another thread
// would leave it dangling. An empty path gives the root; null means that some part of the path is
// gone.
RegistryHive::Key* RegistryHive::find(const RegistryHandle& handle) const {
    Key* key = &root_key(handle.root);
    for (const auto& part : handle.path) {
        Key* next = key->subkey(part);
        if (next == nullptr) {
            return nullptr;
        }
        key = next;
    }
    return key;
}

// Walks down one part at a time and makes the missing ones if asked. The caller's handle is
// written only on success. The writable flag is merely recorded here; set_value and delete_value
// test it later.
std::uint32_t RegistryHive::open_key(RegistryHiveRoot root, std::wstring_view subkey, bool view32,
                                     bool writable, bool create, RegistryHandle* handle) {
    std::vector<std::wstring> parts;
    if (!split_path(subkey, &parts)) {
        return win::kErrorBadPathname;
    }
    apply_view(root, view32, &parts);

    std::lock_guard lock(mutex_);
    Key* key = &root_key(root);
    RegistryHandle result{root, {}, writable};
    bool changed = false;
    for (const auto& part : parts) {
        Key* next = key->subkey(part);
        if (next == nullptr) {
            if (!create) {
                return win::kErrorFileNotFound;
            }
            // Can only trigger at the first missing part, because a key made in this loop starts
            // with the flag off. So a refusal never leaves new keys in memory that were not saved.
            if (key->refuses_writes) {
                return win::kErrorAccessDenied;
            }
            auto made = std::make_unique<Key>();
            made->name = part;
            next = made.get();
            key->subkeys.push_back(std::move(made));
            changed = true;
        }
        // Records the stored spelling, not the caller's: opening "software" where "SOFTWARE"
        // exists puts "SOFTWARE" in the handle.
        result.path.push_back(next->name);
        key = next;
    }
    // One save covers the whole path, however many keys were made; a plain open writes nothing.
    if (changed) {
        save(root);
    }
    *handle = std::move(result);
    return win::kErrorSuccess;
}

std::uint32_t RegistryHive::query_value(const RegistryHandle& handle, std::wstring_view name,
                                        std::uint32_t* type, std::uint8_t* data,
                                        std::uint32_t* size) const {
    std::lock_guard lock(mutex_);
    const Key* key = find(handle);
    if (key == nullptr) {
        return win::kErrorKeyDeleted;
    }
    for (const auto& value : key->values) {
        if (!same_name(value.name, name)) {
            continue;
        }
        if (type != nullptr) {
            *type = value.type;
        }
        // For an 8-byte value, a null buffer gives success and size 8; a 4-byte buffer gives
        // kErrorMoreData and size 8 with nothing copied, so the caller can retry with enough room.
        // The type is already filled in both cases.
        const auto needed = static_cast<std::uint32_t>(value.data.size());
        if (data != nullptr) {
            if (size == nullptr) {
                return win::kErrorInvalidParameter;
            }
            if (*size < needed) {
                *size = needed;
                return win::kErrorMoreData;
            }
            // The data pointer of an empty vector may be null, which memcpy does not allow even
            // for zero bytes.
            if (needed > 0) {
                std::memcpy(data, value.data.data(), needed);
            }
        }
        if (size != nullptr) {
            *size = needed;
        }
        return win::kErrorSuccess;
    }
    return win::kErrorFileNotFound;
}

std::uint32_t RegistryHive::set_value(const RegistryHandle& handle, std::wstring_view name,
                                      std::uint32_t type, const void* data, std::uint32_t size) {
    if (!handle.writable) {
        return win::kErrorAccessDenied;
    }
    std::lock_guard lock(mutex_);
    Key* key = find(handle);
    if (key == nullptr) {
        return win::kErrorKeyDeleted;
    }
    // Separate from the handle's flag: the refusal belongs to the key, so it also stops handles
    // that were opened as writable before it was set.
    if (key->refuses_writes) {
        return win::kErrorAccessDenied;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::vector<std::uint8_t> copy(bytes, bytes + size);
    bool replaced = false;
    for (auto& value : key->values) {
        if (same_name(value.name, name)) {
            // The name is left alone, so a value keeps the spelling and the position of its first
            // write.
            value.type = type;
            value.data = std::move(copy);
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        key->values.push_back(Value{std::wstring(name), type, std::move(copy)});
    }
    save(handle.root);
    return win::kErrorSuccess;
}

std::uint32_t RegistryHive::refuse_writes(RegistryHiveRoot root, std::wstring_view subkey, bool refuse) {
    RegistryHandle handle;
    // open_key locks mutex_ itself and the mutex is not recursive, so the lock here comes only
    // afterwards. The key may be deleted between the two, hence the second check below. Nothing is
    // created, so a missing key gives kErrorFileNotFound.
    const auto result = open_key(root, subkey, false, false, false, &handle);
    if (result != win::kErrorSuccess) {
        return result;
    }
    std::lock_guard lock(mutex_);
    Key* key = find(handle);
    if (key == nullptr) {
        return win::kErrorKeyDeleted;
    }
    key->refuses_writes = refuse;
    return win::kErrorSuccess;
}

std::uint32_t RegistryHive::delete_value(const RegistryHandle& handle, std::wstring_view name) {
    if (!handle.writable) {
        return win::kErrorAccessDenied;
    }
    std::lock_guard lock(mutex_);
    Key* key = find(handle);
    if (key == nullptr) {
        return win::kErrorKeyDeleted;
    }
    for (auto it = key->values.begin(); it != key->values.end(); ++it) {
        if (same_name(it->name, name)) {
            // The erase invalidates the iterator, so the loop must be left at once.
            key->values.erase(it);
            save(handle.root);
            return win::kErrorSuccess;
        }
    }
    return win::kErrorFileNotFound;
}

std::uint32_t RegistryHive::delete_tree(RegistryHiveRoot root, std::wstring_view subkey, bool view32) {
    std::vector<std::wstring> parts;
    // An empty path is refused here, unlike in open_key, because a root has no parent to be erased
    // from and must always exist.
    if (!split_path(subkey, &parts) || parts.empty()) {
        return win::kErrorBadPathname;
    }
    apply_view(root, view32, &parts);
    std::lock_guard lock(mutex_);
    // Splits off the last part so that find yields the parent, which owns the key to erase. With
    // view32, "SOFTWARE" has become "SOFTWARE\WOW6432Node" by now, so only the 32-bit subtree
    // goes.
    const auto leaf = parts.back();
    parts.pop_back();
    Key* parent = find(RegistryHandle{root, parts, true});
    if (parent == nullptr) {
        return win::kErrorFileNotFound;
    }
    for (auto it = parent->subkeys.begin(); it != parent->subkeys.end(); ++it) {
        if (same_name((*it)->name, leaf)) {
            parent->subkeys.erase(it);
            save(root);
            return win::kErrorSuccess;
        }
    }
    return win::kErrorFileNotFound;
}

std::uint32_t RegistryHive::subkey_names(const RegistryHandle& handle,
                                         std::vector<std::wstring>* names) const {
    std::lock_guard lock(mutex_);
    const Key* key = find(handle);
    if (key == nullptr) {
        return win::kErrorKeyDeleted;
    }
    // Cleared only once the key is found; on kErrorKeyDeleted the caller's list is unchanged.
    names->clear();
    for (const auto& subkey : key->subkeys) {
        names->push_back(subkey->name);
    }
    return win::kErrorSuccess;
}

namespace {

// Rebuilds a key and its subtree from what registry_json::write produced. make_key supplies new
// nodes because this function cannot name the private Key type. One malformed entry at any depth
// fails the whole read and may leave the output half filled, so the caller must discard it.
bool read_key(const QJsonObject& object, std::wstring* name, auto* values, auto* subkeys, auto make_key) {
    if (!object.value("name").isString() || !object.value("values").isArray() ||
        !object.value("keys").isArray()) {
        return false;
    }
    *name = object.value("name").toString().toStdWString();
    for (const auto& item : object.value("values").toArray()) {
        const auto v = item.toObject();
        if (!v.value("name").isString() || !v.value("type").isDouble() || !v.value("data").isString()) {
            return false;
        }
        const auto bytes = QByteArray::fromBase64(v.value("data").toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
        auto& value = values->emplace_back();
        value.name = v.value("name").toString().toStdWString();
        value.type = static_cast<std::uint32_t>(v.value("type").toInteger());
        value.data.assign(bytes.begin(), bytes.end());
    }
    for (const auto& item : object.value("keys").toArray()) {
        auto child = make_key();
        if (!read_key(item.toObject(), &child->name, &child->values, &child->subkeys, make_key)) {
            return false;
        }
        subkeys->push_back(std::move(child));
    }
    return true;
}

}  // namespace

void RegistryHive::load(RegistryHiveRoot root) {
    const auto path = file_of(root);
    QFile file(QString::fromStdString(path.string()));
    // No file is the normal first start, not an error: the root stays empty and its file appears
    // with the first save.
    if (!file.exists()) {
        return;
    }
    bool ok = file.open(QIODevice::ReadOnly);
    // Parsed into a separate key and moved into place only when all of it was read, so a broken
    // file cannot leave half a tree.
    auto key = std::make_unique<Key>();
    if (ok) {
        QJsonParseError error{};
        const auto document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        // Only "key" is read back; "format" and "root" are not checked. A document without "key"
        // yields an empty object, which read_key rejects.
        ok = error.error == QJsonParseError::NoError && document.isObject() &&
             read_key(document.object().value("key").toObject(), &key->name, &key->values,
                      &key->subkeys, [] { return std::make_unique<Key>(); });
    }
    if (!ok) {
        // Keep the unreadable file for inspection and start this root afresh.
        const auto aside = path.string() + ".corrupt-" +
                           QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss").toStdString();
        std::error_code ec;
        // Has to happen before the next save, which writes to this same path and would replace the
        // old content.
        std::filesystem::rename(path, aside, ec);
        if (Log::enabled()) {
            Log::error(boost::format("[Registry] Cannot read %1%; moved it to %2% and started empty") %
                       path.string() % aside);
        }
        return;
    }
    root_key(root) = std::move(*key);
}

// Rewrites the whole root, so the cost grows with the tree and not with the change. Apart from the
// log entry a failure is not reported: the change stays in memory, and the next successful save
// includes it.
void RegistryHive::save(RegistryHiveRoot root) {
    const Key& key = root_key(root);
    QJsonObject document;
    document["format"] = 1;
    document["root"] = root_name(root);
    document["key"] = registry_json::write(key.name, key.values, key.subkeys);

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failure on
    // the way leaves the previous file intact.
    QSaveFile file(QString::fromStdString(file_of(root).string()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(document).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        if (Log::enabled()) {
            Log::error(boost::format("[Registry] Cannot save %1%: %2%") % file_of(root).string() %
                       file.errorString().toStdString());
        }
    }
}

}  // namespace corvane
