#pragma once
// The route test in its QML module "Mtr" 1.0: uncreatable, there for the
// values of Mtr.Error that the results page compares hop errors with.

#include <QtQml/qqml.h>

#include "client/diagnostics/mtr.h"

struct MtrQmlType {
    Q_GADGET
    QML_FOREIGN(corvane::Mtr)
    QML_NAMED_ELEMENT(Mtr)
    QML_UNCREATABLE("This component cannot be created by QML")
};
