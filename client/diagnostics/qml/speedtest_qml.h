#pragma once
// The speed test in its QML module "Speedtest" 1.0: uncreatable, there for
// the values of Speedtest.State that the scanner pages compare the
// scanner's speedtestState with.

#include <QtQml/qqml.h>

#include "client/diagnostics/speedtest.h"

struct SpeedtestQmlType {
    Q_GADGET
    QML_FOREIGN(corvane::Speedtest)
    QML_NAMED_ELEMENT(Speedtest)
    QML_UNCREATABLE("This component cannot be created by QML")
};
