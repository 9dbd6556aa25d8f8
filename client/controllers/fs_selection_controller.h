#pragma once
// The final servers the user may pick by hand for the game page's app: the
// app's known final servers with an estimated ping each, the continents they
// lie on, and a view of them filtered by continent and name and sorted by
// ping. A child of the game page controller (its fsSelectionController);
// the page fills it when it loads an app and empties it when the app
// changes.
//
// Threads: GUI thread, except the pings loop: one worker thread at a time
// estimates the pings (each estimate waits for the core I/O thread) and
// posts its results back. clear() and destruction join the worker first.

#include <QJsonArray>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

class App;
class FsListModel;
class NetworkMap;

class FsSelectionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* servers READ servers CONSTANT)
    Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent RESET
                   resetSelectedContinent NOTIFY selectedContinentChanged)
    Q_PROPERTY(QString serversFilter READ serversFilter WRITE setServersFilter RESET resetServersFilter NOTIFY
                   serversFilterChanged)
    Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)

public:
    // The rows on the chosen continent whose name holds the filter text.
    class ServersFilterModel : public QSortFilterProxyModel {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;
        CORVANE_CONTINENT continentFilter() const { return continent_; }
        QString textFilter() const { return text_; }
        void setContinentFilter(CORVANE_CONTINENT continent);
        void setTextFilter(const QString& text);

    protected:
        bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

    private:
        CORVANE_CONTINENT continent_ = 0;
        QString text_;
    };

    explicit FsSelectionController(QObject* parent = nullptr);
    ~FsSelectionController() override;

    QObject* servers() const { return filter_; }
    QString selectedContinent() const;
    QString serversFilter() const { return filter_->textFilter(); }
    QJsonArray continents() const { return continents_; }

    // The app's final servers among `ids` that the network map knows; false
    // (and nothing changed) without an app or a network map.
    bool loadServers(App* app, const std::vector<std::uint32_t>& ids);
    // Ends the pings loop, then forgets the list, the text filter and the
    // continents. The continent filter stays.
    void clear();
    bool continentAvailable(const QString& region_code) const;
    // The current rows; null when none are loaded.
    FsListModel* listModel() const { return list_; }
    // A pings loop has been started for the current list.
    bool pingsLoopRunning() const { return loop_.load(); }

    // 0 NA, 1 SA, 2 EU, 3 AS, 4 AF, 5 OC; an unknown bit is logged and gives 0.
    static int continentIndex(CORVANE_CONTINENT continent);
    // The reverse; 0 for an index out of range.
    static CORVANE_CONTINENT continentFromIndex(int index);

    Q_INVOKABLE void loadMockedData();

public slots:
    void setSelectedContinent(const QString& val);
    void resetSelectedContinent();
    void setServersFilter(const QString& val);
    void resetServersFilter();

signals:
    void selectedContinentChanged(QString value);
    void serversFilterChanged(QString value);
    void continentsChanged(QJsonArray value);

private:
    void updateContinents();
    void startPingsLoop(App* app, const std::vector<std::uint32_t>& ids);
    void stopPingsLoop();
    void updatePingsLoop(App* app, const std::vector<std::uint32_t>& ids, const std::shared_ptr<const NetworkMap>& map,
                         std::uint64_t generation);
    void applyPings(const std::unordered_map<libcorvane::FinalServerID, std::int32_t>& results);

    ServersFilterModel* filter_;
    FsListModel* list_ = nullptr;
    std::array<bool, 6> available_{};
    QJsonArray continents_;
    std::atomic<bool> loop_{false};
    // Counts the lists: results of a loop over an older list are dropped.
    std::uint64_t generation_ = 0;
    std::thread worker_;
};

}  // namespace corvane
