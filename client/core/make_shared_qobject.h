#pragma once
// A QObject held by std::shared_ptr: the last owner schedules it with
// deleteLater() instead of deleting it, so it dies on its own thread's event
// loop even when the last reference goes elsewhere.

#include <QObject>

#include <memory>
#include <utility>

namespace corvane {

template <typename T, typename... Args>
std::shared_ptr<T> make_shared_qobject(Args&&... args) {
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* object) { object->deleteLater(); });
}

}  // namespace corvane
