// The portal API stand-in as a program of its own, for running the client
// against loopback stand-ins: one account's bearer token and password for
// POST /auth/change-password, those of the first "temporary" account of a
// demo accounts file (as the web-service stand-in reads it:
// "<e-mail> <password> temporary <bearer token>"), so that no secret is on
// the command line. It prints "url <base address>" and "ca <PEM file>" and
// runs until its standard input closes.
//
//   portal_standin_server accounts=<file>
//
// The input line "mode <url|text|error|silent|ok200>" switches how it
// answers (see portal_standin.h) and is answered with "ok".

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/test_ca.h"

namespace {

// The password and token of the file's first temporary account; false when
// it cannot be read or has none.
bool read_temporary_account(const std::string& path, QString& token, QString& password) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        line.erase(std::min(line.find('#'), line.size()));
        std::istringstream fields(line);
        std::string email, secret, kind, bearer;
        if (fields >> email >> secret >> kind >> bearer && kind == "temporary") {
            token = QString::fromStdString(bearer);
            password = QString::fromStdString(secret);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString token;
    QString password;
    const std::string argument = argc == 2 ? argv[1] : "";
    if (argument.rfind("accounts=", 0) != 0) {
        std::fprintf(stderr, "usage: %s accounts=<file>\n", argv[0]);
        return 2;
    }
    if (!read_temporary_account(argument.substr(9), token, password)) {
        std::fprintf(stderr, "%s names no temporary account\n", argument.substr(9).c_str());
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
