#pragma once
// Registers the creatable model types with QML, each as version 1.0 of a
// module of its own name ("AppsModel", ...). Called once, before the engine
// loads the pages.

namespace corvane {

void register_model_qml_types();

}  // namespace corvane
