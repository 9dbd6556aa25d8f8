#pragma once
// Qt's default TLS configuration trusting a test CA beside the system's
// roots, for everything in the test process that talks to the stand-ins
// through Qt; certificates are still checked.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "tests/standins/test_ca.h"

namespace corvane::standins {

inline void trust(const TestCa& ca) {
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca.certificate_pem())));
    QSslConfiguration::setDefaultConfiguration(tls);
}

}  // namespace corvane::standins
