#pragma once
// The signed-in user's account as the pages read it: a shared reference to
// the Account the login controller filled, its fields as properties,
// announced again at every sign-in. Its one write is the ISP contract's
// updated flag (memory only).
//
// Threads: GUI thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace corvane {

struct Account;

class ProfileController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(QString authToken READ authToken NOTIFY authTokenChanged)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString countryName READ countryName CONSTANT)
    Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(bool passwordChangeRequired READ passwordChangeRequired NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY
                   ispContractUpdatedChanged)
    Q_PROPERTY(QString ispContractName READ ispContractName NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString ispContractImageUrl READ ispContractImageUrl NOTIFY ispContractImageUrlChanged)
    Q_PROPERTY(QString affiliateId READ affiliateId NOTIFY affiliateIdChanged)
    Q_PROPERTY(QString clientId READ clientId NOTIFY clientIdChanged)

public:
    explicit ProfileController(QObject* parent = nullptr);
    // The instance QML gets once the class is a singleton of the module (QmlSingletons).
    static ProfileController* create(QQmlEngine*, QJSEngine*);

    QString sessionId() const;
    QString authToken() const;
    QString country() const;
    QString countryName() const;
    QString internetProvider() const;
    QString ipAddress() const;
    QString email() const;
    bool passwordChangeRequired() const;
    QString userId() const;
    bool ispContractUpdated() const;
    QString ispContractName() const;
    QString ispContractImageUrl() const;
    QString affiliateId() const;
    QString clientId() const;

    void setIspContractUpdated(bool val);

signals:
    void sessionIdChanged(QString value);
    void authTokenChanged(QString value);
    void emailChanged(QString value);
    void passwordChangeRequiredChanged(bool value);
    void userIdChanged(QString value);
    void affiliateIdChanged(QString value);
    void clientIdChanged(QString value);
    void ispContractUpdatedChanged(bool value);
    void ispContractNameChanged(QString value);
    void ispContractImageUrlChanged(QString value);
    void ipAddressChanged(QString ip);

private:
    void refresh();

    std::shared_ptr<Account> account_;
};

}  // namespace corvane
