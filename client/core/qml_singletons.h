#pragma once
// The instances behind the QML module's C++ singletons. Each singleton class
// (QML_SINGLETON) has a static create() that answers the instance provided
// here for its class, with C++ ownership, so the engine never deletes it.
// The program provides the real instances before its engine loads the first
// file; a QML test provides fakes the same way (a fake derives from the real
// class), so that a test file reaches the fake under the real name.
//
// Threads: GUI thread.

#include <QObject>

namespace corvane {

class QmlSingletons {
public:
    template <typename T>
    static void provide(T* instance) {
        set(T::staticMetaObject, instance);
    }

    // For T::create: the provided instance, or null (with an error in the
    // log) when none was provided.
    template <typename T>
    static T* take() {
        return static_cast<T*>(get(T::staticMetaObject));
    }

    // Forgets every instance provided.
    static void clear();

private:
    static void set(const QMetaObject& type, QObject* instance);
    static QObject* get(const QMetaObject& type);
};

}  // namespace corvane
