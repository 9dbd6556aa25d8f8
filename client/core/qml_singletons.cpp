/*
 * Keeps one map from a class's meta-object address to its provided instance, which the map does
 * not own; providing again replaces the entry.
 */
#include "client/core/qml_singletons.h"

#include <QQmlEngine>

#include <map>
#include <string>

#include "client/log/log.h"

namespace corvane {

namespace {

std::map<const QMetaObject*, QObject*>& instances() {
    static std::map<const QMetaObject*, QObject*> provided;
    return provided;
}

}  // namespace

void QmlSingletons::clear() {
    instances().clear();
}

void QmlSingletons::set(const QMetaObject& type, QObject* instance) {
    instances()[&type] = instance;
}

QObject* QmlSingletons::get(const QMetaObject& type) {
    const auto found = instances().find(&type);
    // A null instance that was provided counts as none: both cases log and answer null.
    if (found == instances().end() || found->second == nullptr) {
        Log::error(std::string("No instance provided for the QML singleton ") + type.className());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(found->second, QQmlEngine::CppOwnership);
    return found->second;
}

}  // namespace corvane
