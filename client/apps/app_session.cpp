// App: the optimization session. It starts with the first connection of an
// enabled app, pauses when the last one closes and ends kSessionPauseMs later
// or when the app is disabled.

#include "client/apps/app.h"

#include <boost/format.hpp>

#include <algorithm>

#include "client/apps/apps_host.h"
#include "client/log/log.h"

namespace corvane {

void App::on_connection_opened(libcorvane::CommunityServerID cs_id) {
    if (active_connections == 0) {
        start_session(cs_id);
    }
    ++active_connections;
}

void App::on_connection_closed(std::uint64_t data_packets, std::uint64_t lost_packets) {
    if (active_connections == 0) {
        return;
    }
    // Outside a session this is dropped: the next session starts from none.
    session_data_packets_ += data_packets;
    session_lost_packets_ += lost_packets;
    if (--active_connections == 0) {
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
        session_seconds = 0;
        session_data_packets_ = 0;
        session_lost_packets_ = 0;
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
        session_data_->data_packets = session_data_packets_;
        session_data_->lost_packets = session_lost_packets_;
        if (auto* host = AppsHost::instance()) {
            host->set_last_session_data(*session_data_);
        }
        session_data_.reset();
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[App session] stop: %1% (#%2%) - duration: %3% sec") % name.toStdString() %
                   id.value % duration);
    }
    session_segment_start.reset();
    session_active_ = false;
    pause_timer->stop();
    emit session_stopped();
}

void App::add_connection_stats(const ConnectionPingStats& stats, const std::optional<QString>& connection_id) {
    if (!session_segment_start || stats.max_ping == 0) {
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
