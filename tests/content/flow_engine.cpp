/*
 * Prepares a QML engine so that pages loaded on it afterwards find their import paths, image
 * provider and controllers by name. Everything goes into the root context, which is returned so
 * that the caller can add more names. Warnings are hooked up before any controller is made.
 */
#include "flow_engine.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "client/app/error_interface.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/models/image_providers.h"
#include "harness.h"

namespace corvane::flow {

QQmlContext* prepare_engine(QQmlEngine* engine, LoginController* login) {
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    harness::Harness::logEngineWarnings(engine);
    // The sign-in page's background, as the program serves it.
    engine->addImageProvider(QStringLiteral("rounded"), new RoundedImageProvider);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    // Fallback and sibling controllers are children of the engine and go with it. A `login` passed
    // in keeps the parent it has, so its lifetime stays with the caller.
    context->setContextProperty(QStringLiteral("LoginController"),
                                login != nullptr ? login : new LoginController(engine));
    context->setContextProperty(QStringLiteral("AppController"), new AppController(engine));
    context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingController(engine));
    context->setContextProperty(QStringLiteral("ProfileController"), new ProfileController(engine));
    return context;
}

}  // namespace corvane::flow
