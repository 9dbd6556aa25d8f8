// App: the optimization session. It starts with the first connection of an
// enabled app, pauses when the last one closes and ends kSessionPauseMs later
// or when the app is disabled. Its packets are what each connection carried
// while it ran, read from the connection's tunnel counts.

#include "client/apps/app.h"

#include <boost/format.hpp>

#include <algorithm>

#include "client/apps/apps_host.h"
#include "client/log/log.h"

namespace corvane {

void App::on_connection_opened(libcorvane::CommunityServerID cs_id, std::uint64_t connection,
                               PacketCountsReader counts) {
    if (open_connections_.empty()) {
        start_session(cs_id);
    }
    OpenConnection opened{std::move(counts), {}};
    opened.counted_from = opened.read();
    open_connections_.insert_or_assign(connection, std::move(opened));
}

void App::on_connection_closed(std::uint64_t connection) {
    const auto found = open_connections_.find(connection);
    if (found == open_connections_.end()) {
        return;
    }
    const PacketCounts carried = found->second.carried();
    open_connections_.erase(found);
    if (session_active_) {
        session_packets_ += carried;
    } else if (awaited_connections_.erase(connection) != 0) {
        // Its final counts, in place of what it had carried at the end.
        finished_session_->packets += carried;
        if (awaited_connections_.empty()) {
            hand_over_finished_session();
        }
    }
    if (open_connections_.empty()) {
        pause_session();
        if (Log::enabled()) {
            Log::debug(boost::format("App %1%: no more active connections") % id.value);
        }
    }
}

bool App::start_session(libcorvane::CommunityServerID cs_id) {
    if (!is_enabled() || !has_fs() || session_segment_start) {
        return false;
    }
    const bool resumed = pause_timer->isActive();
    pause_timer->stop();
    if (!session_active_) {
        // The previous session waits no longer: a connection of it that is
        // still open gave what it carried up to its end.
        hand_over_finished_session();
        session_seconds = 0;
        session_packets_ = {};
        for (auto& [key, open] : open_connections_) {
            open.counted_from = open.read();
        }
        session_active_ = true;
    }
    const auto start = now();
    session_segment_start = start;
    emit session_started(start, cs_id);
    if (Log::enabled()) {
        Log::debug(boost::format("[App session] %1%: %2% (#%3%)") % (resumed ? "resume" : "start") %
                   name.toStdString() % id.value);
    }
    return true;
}

void App::pause_session() {
    if (!session_segment_start) {
        return;
    }
    session_seconds += std::chrono::duration_cast<std::chrono::seconds>(now() - *session_segment_start).count();
    session_segment_start.reset();
    pause_timer->start(kSessionPauseMs);
    if (Log::enabled()) {
        Log::debug(boost::format("[App session] pause: %1% (#%2%)") % name.toStdString() % id.value);
    }
}

void App::stop_session() {
    if (!session_active_) {
        return;
    }
    std::int64_t duration = 0;
    if (session_data_) {
        duration = session_duration();
        session_data_->duration = duration;
        session_data_->packets = session_packets_;
        hand_over_finished_session();
        finished_session_ = std::move(session_data_);
        session_data_.reset();
        for (const auto& [key, open] : open_connections_) {
            awaited_connections_[key] = open.carried();
        }
        if (awaited_connections_.empty()) {
            hand_over_finished_session();
        }
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[App session] stop: %1% (#%2%) - duration: %3% sec") % name.toStdString() %
                   id.value % duration);
    }
    session_segment_start.reset();
    session_active_ = false;
    pause_timer->stop();
    if (finished_session_) {
        session_end_timer->start(kSessionEndWaitMs);
        if (Log::enabled()) {
            Log::debug(boost::format("[App session] %1% (#%2%) waits for %3% connection(s) to close") %
                       name.toStdString() % id.value % awaited_connections_.size());
        }
    }
    emit session_stopped();
}

void App::hand_over_finished_session() {
    if (!finished_session_) {
        return;
    }
    session_end_timer->stop();
    // Those that did not close in time give what they carried up to the end.
    for (const auto& [key, carried] : awaited_connections_) {
        finished_session_->packets += carried;
    }
    awaited_connections_.clear();
    const AppSessionData record = std::move(*finished_session_);
    finished_session_.reset();
    if (auto* host = AppsHost::instance()) {
        host->set_last_session_data(record);
    }
}

void App::add_connection_stats(const ConnectionPingStats& stats, const std::optional<QString>& connection_id) {
    // A round trip under a millisecond reads 0 ms: still a figure.
    if (!session_segment_start || (stats.max_ping == 0 && !stats.measured)) {
        return;
    }
    if (!session_data_) {
        session_data_.emplace();
        session_data_->app_id = id;
    }
    auto& data = *session_data_;
    if (connection_id) {
        data.connection_id = *connection_id;
    }
    data.min_ping = data.min_ping == 0 ? stats.min_ping : std::min(data.min_ping, stats.min_ping);
    data.max_ping = std::max(data.max_ping, stats.max_ping);
    ++data.ping.count;
    data.ping.sum += stats.mean_ping;
    ++data.jitter.count;
    data.jitter.sum += stats.mean_jitter;
}

std::int64_t App::session_duration() const {
    if (!session_active_) {
        return 0;
    }
    std::int64_t seconds = session_seconds;
    if (session_segment_start) {
        seconds += std::chrono::duration_cast<std::chrono::seconds>(now() - *session_segment_start).count();
    }
    return seconds;
}

}  // namespace corvane
