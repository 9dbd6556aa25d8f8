// The portal API stand-in as a program of its own, for running the client
// against loopback stand-ins: one account's bearer token and password for
// POST /auth/change-password. It prints "url <base address>" and
// "ca <PEM file>" and runs until its standard input closes.
//
//   portal_standin_server token=<bearer token> password=<password>
//
// The input line "mode <url|text|error|silent|ok200>" switches how it
// answers (see portal_standin.h) and is answered with "ok".

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/test_ca.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString token;
    QString password;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("token="))) {
            token = argument.mid(6);
        } else if (argument.startsWith(QLatin1String("password="))) {
            password = argument.mid(9);
        } else {
            std::fprintf(stderr, "usage: %s token=<bearer token> password=<password>\n", argv[0]);
            return 2;
        }
    }
    if (token.isEmpty() || password.isEmpty()) {
        std::fprintf(stderr, "usage: %s token=<bearer token> password=<password>\n", argv[0]);
        return 2;
    }
    corvane::standins::TestCa ca("Corvane portal stand-in CA");
    const auto issued = ca.issue_localhost();
    corvane::standins::PortalStandin portal(QByteArray::fromStdString(issued.certificate_pem),
                                            QByteArray::fromStdString(issued.private_key_pem));
    portal.setProperty("accountToken", token);
    portal.setProperty("accountPassword", password);
    std::cout << "url " << portal.baseUrl().toStdString() << "\nca " << ca.certificate_file() << std::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("mode ", 0) == 0) {
                portal.setProperty("mode", QString::fromStdString(line.substr(5)));
                std::cout << "ok" << std::endl;
            }
        }
    });
    return app.exec();
}
