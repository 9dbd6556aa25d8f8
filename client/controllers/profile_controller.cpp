#include "client/controllers/profile_controller.h"

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/core/qml_singletons.h"

namespace corvane {

ProfileController::ProfileController(QObject* parent) : QObject(parent) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    account_ = app->account();
    connect(app, &CorvaneApp::loggedIn, this, &ProfileController::refresh);
}

ProfileController* ProfileController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<ProfileController>();
}

void ProfileController::refresh() {
    auto* app = CorvaneApp::instance();
    account_ = app != nullptr ? app->account() : nullptr;
    if (!account_) {
        return;
    }
    emit sessionIdChanged(sessionId());
    emit authTokenChanged(authToken());
    emit emailChanged(email());
    emit passwordChangeRequiredChanged(passwordChangeRequired());
    emit userIdChanged(userId());
    emit affiliateIdChanged(affiliateId());
    emit clientIdChanged(clientId());
    emit ispContractUpdatedChanged(ispContractUpdated());
    emit ispContractNameChanged(ispContractName());
    emit ispContractImageUrlChanged(ispContractImageUrl());
    emit ipAddressChanged(ipAddress());
}

QString ProfileController::sessionId() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->sessionId() : QString();
}

QString ProfileController::authToken() const {
    return account_ ? account_->authentication_token : QString();
}

QString ProfileController::country() const {
    return account_ ? account_->country_code : QString();
}

QString ProfileController::countryName() const {
    return account_ ? account_->country_name : QString();
}

QString ProfileController::internetProvider() const {
    return account_ ? account_->isp : QString();
}

QString ProfileController::ipAddress() const {
    return account_ ? account_->ip_address : QString();
}

QString ProfileController::email() const {
    return account_ ? account_->email : QString();
}

bool ProfileController::passwordChangeRequired() const {
    return account_ && account_->password_change_required;
}

QString ProfileController::userId() const {
    return account_ ? QString::number(service_user_id(*account_)) : QString();
}

bool ProfileController::ispContractUpdated() const {
    return account_ && account_->isp_contract && account_->isp_contract->updated;
}

QString ProfileController::ispContractName() const {
    return account_ && account_->isp_contract ? account_->isp_contract->name : QString();
}

QString ProfileController::ispContractImageUrl() const {
    return account_ && account_->isp_contract ? account_->isp_contract->image_url : QString();
}

QString ProfileController::affiliateId() const {
    return QString::number(account_ ? account_->affiliate_id : 0);
}

QString ProfileController::clientId() const {
    return QString::number(account_ ? account_->client_id : 0);
}

void ProfileController::setIspContractUpdated(bool val) {
    if (!account_ || !account_->isp_contract || account_->isp_contract->updated == val) {
        return;
    }
    account_->isp_contract->updated = val;
    emit ispContractUpdatedChanged(val);
}

}  // namespace corvane
