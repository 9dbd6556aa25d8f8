#include "client/platform/base/module_exports.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

#include <QString>

#include <mutex>
#include <string>
#include <vector>

namespace corvane {

struct LoadedModule {
    std::wstring name;
};

namespace {

constexpr std::uint32_t kErrorProcNotFound = 127;

bool guid_from_string(const wchar_t* text, Guid* guid) {
    if (text == nullptr || guid == nullptr) {
        return false;
    }
    const auto parsed = parse_braced_guid(text);
    if (!parsed) {
        return false;
    }
    *guid = *parsed;
    return true;
}

struct Export {
    std::wstring library;
    std::uint16_t ordinal;
    void* function;
};

std::vector<Export> default_exports() {
    auto* guid_parser = reinterpret_cast<void*>(&guid_from_string);
    return {{L"shell32.dll", 704, guid_parser}, {L"shlwapi.dll", 270, guid_parser}};
}

struct Table {
    std::mutex mutex;
    std::vector<Export> exports = default_exports();
};

Table& table() {
    static Table instance;
    return instance;
}

bool same_name(const std::wstring& a, const std::wstring& b) {
    return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) == 0;
}

bool known_library(const std::wstring& name) {
    for (const auto& entry : default_exports()) {
        if (same_name(entry.library, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ModuleHandle load_library(const wchar_t* name) {
    if (name == nullptr || !known_library(name)) {
        set_last_error(win::kErrorFileNotFound);
        return nullptr;
    }
    return new LoadedModule{name};
}

void free_library(ModuleHandle module) {
    delete module;
}

void* get_proc_address(ModuleHandle module, std::uint16_t ordinal) {
    if (module != nullptr) {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        for (const auto& entry : t.exports) {
            if (entry.ordinal == ordinal && same_name(entry.library, module->name)) {
                return entry.function;
            }
        }
    }
    set_last_error(kErrorProcNotFound);
    return nullptr;
}

void remove_export_for_tests(const wchar_t* library, std::uint16_t ordinal) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    std::erase_if(t.exports, [&](const Export& entry) {
        return entry.ordinal == ordinal && same_name(entry.library, library);
    });
}

void restore_exports_for_tests() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.exports = default_exports();
}

}  // namespace corvane
