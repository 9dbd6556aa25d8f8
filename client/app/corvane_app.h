#pragma once
// The application object, one per process, living on main's frame. This is
// the part start-up needs: the data directory, the settings store it hands
// on, the error dialog entry, the in-app console signal, the cross-thread
// post and the window handles. The per-login services, the status sequence
// and the core start come with the application-object subsystem.
//
// Threads: GUI thread only, except postToMainThread (any thread).

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <string>

class CommandLineInterface;
class DialogCallback;
class DiskStorage;

class CorvaneApp : public QApplication {
    Q_OBJECT
public:
    CorvaneApp(int& argc, char** argv, CommandLineInterface& cli);
    ~CorvaneApp() override;

    // The process-wide application object, or null outside its lifetime.
    static CorvaneApp* instance();
    static void set_instance(CorvaneApp* app);

    // "<generic configuration location>/Corvane"; not created here.
    static QDir dataDir();

    // Takes the opened settings store. A second call is a logic error.
    void init(DiskStorage* storage);
    DiskStorage* storage() const { return storage_; }
    CommandLineInterface& cli() const { return cli_; }

    // Logs "Error: <title> - <message>" and queues an error dialog.
    DialogCallback* showError(const QString& title, const QString& message);

    // Runs the task on the GUI thread later, unless context died by then.
    static bool postToMainThread(QObject* context, std::function<void()> task);

    // The core library's file version, "a.b.c" or "a.b.c.d" (a last ".0"
    // dropped); empty when it cannot be read.
    std::string libraryVersion();

    WId mainWindow = 0;
    WId hudWindow = 0;

signals:
    void newLogLine(QString msg);

private:
    CommandLineInterface& cli_;
    DiskStorage* storage_ = nullptr;
    bool initialized_ = false;
    std::string libraryVersionText_;
};
