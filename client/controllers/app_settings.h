#pragma once
// The controllers' way to the application object's settings store. Each
// answers as if the store were empty (reads give an invalid QVariant,
// writes are dropped) before the application object exists or after it
// has gone.
//
// Threads: those the store allows (see client/core/disk_storage.h).

#include <QVariant>

#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"

namespace corvane {

inline DiskStorage* app_storage() {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->storage() : nullptr;
}

inline QVariant read_setting(Setting DiskStorage::*setting) {
    DiskStorage* store = app_storage();
    return store != nullptr ? (store->*setting).value() : QVariant();
}

inline void write_setting(Setting DiskStorage::*setting, const QVariant& value) {
    if (DiskStorage* store = app_storage()) {
        (store->*setting).set_value(value);
    }
}

}  // namespace corvane
